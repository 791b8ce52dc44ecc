#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Surface.h"
#include "toolkit/TooltipWindow.h"
#include "widgets/lumobutton/AccessKey.h"
#include "widgets/lumobutton/ButtonColors.h"
#include "widgets/lumobutton/StyleColors.h"

#include <algorithm>

namespace rewrix {

lumobutton::lumobutton(ControlSite& site) : site_(site) {
    site_.SetAcceptsFocus(true);
}

lumobutton::~lumobutton() {
    UnsetPopupMenu();
}

void lumobutton::Changed(const char* name) {
    site_.PropertyChanged(QString::fromLatin1(name));
}

std::uintptr_t lumobutton::hwnd() const {
    return site_.WindowHandle();
}

void lumobutton::SetBackColor(Colour value) {
    BackColor_ = value;
    // The toolbar style tints its own face; every other style takes a user
    // colour as the custom scheme.
    if (static_cast<lumobuttonStyle>(ButtonStyle_) != lumobuttonStyle::Toolbar) {
        ColorScheme_ = static_cast<int>(lumobuttonScheme::Custom);
    }
    Changed("BackColor");
    Redraw();
}

void lumobutton::SetButtonStyle(int value) {
    ButtonStyle_ = value;
    ResetColorScheme();
    ApplyStyleColors();
    SettleThemedStyle();
    ApplyRegion();
    Changed("ButtonStyle");
    Redraw();
}

void lumobutton::SetCaption(const QString& New_Caption) {
    Caption_ = New_Caption;
    UpdateAccessKey();
    Changed("Caption");
    Redraw();
}

void lumobutton::SetEnabled(bool value) {
    Enabled_ = value;
    site_.SetEnabled(value);
    Changed("Enabled");
    Redraw();
}

void lumobutton::SetFont(const FontDesc& value) {
    Font_ = value;
    site_.Present();
    Redraw();
    mFont_FontChanged(QStringLiteral("Font"));
}

void lumobutton::mFont_FontChanged(const QString& PropertyName) {
    (void)PropertyName;
    site_.GetSurface().SetFont(Font_);
    site_.Present();
    Redraw();
    Changed("Font");
}

void lumobutton::SetHandPointer(bool value) {
    HandPointer_ = value;
    // The hand itself is set on every mouse input; the standing pointer goes
    // back to the default so that the two do not fight.
    if (value) {
        MousePointer_ = 0;
        site_.SetMousePointer(rewrix::MousePointer::Default);
    }
    Changed("HandPointer");
    Redraw();
}

void lumobutton::SetMode(int value) {
    Mode_ = value;
    if (value == 0) {
        state_.DrawState = Normal;
    }
    Redraw();
    Changed("Value");
    Changed("Mode");
}

void lumobutton::SetMouseIcon(const PictureRef& value) {
    MouseIcon_ = value;
    if (value) {
        // A pointer the host cannot use leaves the old one; that is no error.
        site_.SetMouseIcon(Picture{value->ToImageFile()});
        HandPointer_ = false;
        MousePointer_ = 99;
        site_.SetMousePointer(rewrix::MousePointer::Custom);
    } else {
        MousePointer_ = 0;
        site_.SetMousePointer(rewrix::MousePointer::Default);
    }
    Changed("MouseIcon");
}

void lumobutton::SetMousePointer(int16_t value) {
    MousePointer_ = value;
    site_.SetMousePointer(static_cast<rewrix::MousePointer>(value));
    Changed("MousePointer");
}

void lumobutton::SetPictureNormal(const PictureRef& value) {
    PictureNormal_ = value;
    Changed("PictureNormal");
    if (!value) {
        // The other pictures only vary the normal one; without it they go.
        PictureHot_ = nullptr;
        PictureDown_ = nullptr;
        RunResize();
    } else {
        Redraw();
    }
}

void lumobutton::SetPictureHot(const PictureRef& value) {
    if (!PictureNormal_) {
        PictureNormal_ = value;
        Changed("PictureNormal");
        return;
    }
    PictureHot_ = value;
    Changed("PictureHot");
    Redraw();
}

void lumobutton::SetPictureDown(const PictureRef& value) {
    if (!PictureNormal_) {
        PictureNormal_ = value;
        Changed("PictureNormal");
        return;
    }
    PictureDown_ = value;
    Changed("PictureDown");
    Redraw();
}

void lumobutton::SetPictureAlign(int value) {
    PictureAlign_ = value;
    Changed("PictureAlign");
    if (PictureNormal_) {
        Redraw();
    }
}

void lumobutton::SetRightToLeft(bool value) {
    RightToLeft_ = value;
    state_.TipRightToLeft = value;
    Changed("RightToLeft");
    Redraw();
}

void lumobutton::SetUseMaskColor(bool value) {
    UseMaskColor_ = value;
    Changed("UseMaskColor");
    if (PictureNormal_) {
        Redraw();
    }
}

void lumobutton::SetValue(bool value) {
    if (Mode_ == 0) {
        // A push button has no value to keep.
        state_.DrawState = Normal;
        Redraw();
        return;
    }
    Value_ = value;
    if (!value) {
        state_.DrawState = Normal;
    }
    Changed("Value");
    Redraw();
}

void lumobutton::SetColorScheme(int value) {
    ColorScheme_ = value;
    ApplyStyleColors();
    Changed("ColorScheme");
    Redraw();
}

void lumobutton::ResetColorScheme() {
    ColorScheme_ = SchemeForStyle(ButtonStyle_, ColorScheme_);
}

void lumobutton::ApplyStyleColors() {
    StyleColorSet current{BackColor_, ForeColor_, ShowFocusRect_, PicturePushOnHover_};
    const StyleColorSet next = StyleColorsFor(ButtonStyle_, ColorScheme_, current);
    BackColor_ = next.BackColor;
    ForeColor_ = next.ForeColor;
    ShowFocusRect_ = next.ShowFocusRect;
    PicturePushOnHover_ = next.PicturePushOnHover;
}

void lumobutton::UpdateAccessKey() {
    const QChar key = AccessKeyOf(Caption_);
    AccessKeys_ = key.isNull() ? QString() : QString(key);
    site_.SetAccessKeys(AccessKeys_);
}

void lumobutton::RefreshPaintSize() {
    state_.PaintWidth = site_.GetSurface().Width();
    state_.PaintHeight = site_.GetSurface().Height();
    state_.ButtonRect = {0, 0, state_.PaintWidth, state_.PaintHeight};
}

void lumobutton::ApplyRegion() {
    using S = lumobuttonStyle;
    RefreshPaintSize();
    // The region call leaves out its last column and row: these bounds give the whole surface.
    const Rect rounded{0, 0, state_.PaintWidth + 1, state_.PaintHeight + 1};
    switch (static_cast<S>(ButtonStyle_)) {
    case S::RoundedRim:
    case S::SoftBlue:
    case S::LightFrame:
    case S::Glass:
        site_.SetWindowRegion(Region::FromRoundRectCall(rounded, 3, 3));
        break;
    case S::SoftBevel:
    case S::TopBand:
        site_.SetWindowRegion(Region::FromRoundRectCall(rounded, 4, 4));
        break;
    default:
        site_.SetWindowRegion(Region::FromRect(site_.GetSurface().GetRect()));
        break;
    }
}

void lumobutton::RunResize() {
    // Fifteen pixels (220 twips) is the least a button can show itself in.
    constexpr int kMinimum = 15;
    const Surface& surface = site_.GetSurface();
    if (surface.Width() < kMinimum || surface.Height() < kMinimum) {
        site_.SetMinimumControlSize(kMinimum, kMinimum);
    }
    SettleThemedStyle();
    ApplyRegion();
    Redraw();
}

void lumobutton::Resized() {
    RunResize();
}

void lumobutton::Paint() {
    Redraw();
}

void lumobutton::InitialiseNew() {
    ShowFocusRect_ = true;
    Enabled_ = true;
    site_.SetEnabled(true);
    ButtonStyle_ = static_cast<int>(lumobuttonStyle::SystemTheme);
    SettleThemedStyle();
    Caption_ = site_.DisplayName();
    FontDesc font = site_.AmbientFont();
    font.face = QStringLiteral("Tahoma");
    Font_ = font;
    mFont_FontChanged(QStringLiteral("Font"));
    PictureOpacity_ = 255;
    PictureOpacityOnOver_ = 255;
    PictureAlign_ = 1;
    CaptionAlign_ = 1;
    UseMaskColor_ = true;
    MaskColor_ = Rgb(224, 224, 224);
    RefreshPaintSize();
    ResetColorScheme();
    ApplyStyleColors();
    UpdateAccessKey();
    site_.Present();
}

void lumobutton::Show() {
    // The button shows its own tooltip; the host has none for it.
}

void lumobutton::Hide() {}

void lumobutton::AmbientChanged(const QString& name) {
    state_.IsDefault = site_.DisplayAsDefault();
    if (name.compare(QLatin1String("DisplayAsDefault"), Qt::CaseInsensitive) == 0 ||
        name.compare(QLatin1String("BackColor"), Qt::CaseInsensitive) == 0) {
        Redraw();
    } else if (name.compare(QLatin1String("Palette"), Qt::CaseInsensitive) == 0 ||
               name.compare(QLatin1String("Style"), Qt::CaseInsensitive) == 0) {
        StyleChanged();
    }
}

void lumobutton::StyleChanged() {
    Redraw();
}

} // namespace rewrix
