#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/DrawingFailure.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Surface.h"
#include "toolkit/TooltipWindow.h"
#include "toolkit/VisualStyle.h"

#include <exception>
#include <iterator>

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
    // The toolbar style tints its own face; every other style takes a user colour as the custom
    // scheme.
    if (p_.ButtonStyle != lumobuttonStyle::Toolbar) {
        p_.ColorScheme = lumobuttonScheme::Custom;
    }
    Store(p_.BackColor, value, "BackColor");
}

void lumobutton::SetButtonStyle(int value) {
    p_.ButtonStyle = static_cast<lumobuttonStyle>(value);
    ApplyStyleColors(true);
    SettleThemedStyle();
    ApplyRegion();
    Changed("ButtonStyle");
    Redraw();
}

void lumobutton::SetCaption(const QString& New_Caption) {
    p_.Caption = New_Caption;
    UpdateAccessKey();
    Changed("Caption");
    Redraw();
}

void lumobutton::SetEnabled(bool value) {
    p_.Enabled = value;
    site_.SetEnabled(value);
    Changed("Enabled");
    Redraw();
}

void lumobutton::SetFont(const FontDesc& value) {
    p_.Font = value;
    site_.Present();
    Redraw();
    mFont_FontChanged(QStringLiteral("Font"));
}

void lumobutton::mFont_FontChanged(const QString& /*PropertyName*/) {
    site_.GetSurface().SetFont(p_.Font);
    site_.Present();
    Redraw();
    Changed("Font");
}

void lumobutton::SetHandPointer(bool value) {
    p_.HandPointer = value;
    // The hand itself is set on every mouse input; the standing pointer goes
    // back to the default so that the two do not fight.
    if (value) {
        p_.MousePointer = 0;
        site_.SetMousePointer(rewrix::MousePointer::Default);
    }
    Changed("HandPointer");
    Redraw();
}

void lumobutton::SetMode(int value) {
    p_.Mode = value;
    if (value == 0) {
        state_.DrawState = Normal;
    }
    Redraw();
    Changed("Value");
    Changed("Mode");
}

void lumobutton::SetMouseIcon(const PictureRef& value) {
    p_.MouseIcon = value;
    if (value) {
        // A pointer the host cannot use leaves the old one; that is no error.
        site_.SetMouseIcon(Picture{value->ToImageFile()});
        p_.HandPointer = false;
        p_.MousePointer = 99;
        site_.SetMousePointer(rewrix::MousePointer::Custom);
    } else {
        p_.MousePointer = 0;
        site_.SetMousePointer(rewrix::MousePointer::Default);
    }
    Changed("MouseIcon");
}

void lumobutton::SetMousePointer(int16_t value) {
    p_.MousePointer = value;
    site_.SetMousePointer(static_cast<rewrix::MousePointer>(value));
    Changed("MousePointer");
}

void lumobutton::SetPictureNormal(const PictureRef& value) {
    p_.PictureNormal = value;
    Changed("PictureNormal");
    if (!value) {
        // The other pictures only vary the normal one; without it they go.
        p_.PictureHot = nullptr;
        p_.PictureDown = nullptr;
        RunResize();
    } else {
        Redraw();
    }
}

void lumobutton::SetVariant(PictureRef& field, const PictureRef& value, const char* name) {
    if (!p_.PictureNormal) {
        p_.PictureNormal = value;
        Changed("PictureNormal");
        return;
    }
    Store(field, value, name);
}

void lumobutton::SetPictureAlign(int value) {
    p_.PictureAlign = static_cast<lumobuttonPictureAlign>(value);
    Changed("PictureAlign");
    if (p_.PictureNormal) {
        Redraw();
    }
}

void lumobutton::SetRightToLeft(bool value) {
    state_.TipRightToLeft = value;
    Store(p_.RightToLeft, value, "RightToLeft");
}

void lumobutton::SetUseMaskColor(bool value) {
    p_.UseMaskColor = value;
    Changed("UseMaskColor");
    if (p_.PictureNormal) {
        Redraw();
    }
}

void lumobutton::SetValue(bool value) {
    if (p_.Mode == 0) {
        // A push button has no value to keep.
        state_.DrawState = Normal;
        Redraw();
        return;
    }
    p_.Value = value;
    if (!value) {
        state_.DrawState = Normal;
    }
    Changed("Value");
    Redraw();
}

void lumobutton::SetColorScheme(int value) {
    p_.ColorScheme = static_cast<lumobuttonScheme>(value);
    ApplyStyleColors();
    Changed("ColorScheme");
    Redraw();
}

void lumobutton::ApplyStyleColors(bool resetScheme) {
    if (resetScheme) {
        p_.ColorScheme = static_cast<lumobuttonScheme>(
            SchemeForStyle(static_cast<int>(p_.ButtonStyle), static_cast<int>(p_.ColorScheme)));
    }
    const StyleColorSet next =
        StyleColorsFor(static_cast<int>(p_.ButtonStyle), static_cast<int>(p_.ColorScheme),
                       {p_.BackColor, p_.ForeColor, p_.ShowFocusRect, p_.PicturePushOnHover});
    p_.BackColor = next.BackColor;
    p_.ForeColor = next.ForeColor;
    p_.ShowFocusRect = next.ShowFocusRect;
    p_.PicturePushOnHover = next.PicturePushOnHover;
}

void lumobutton::UpdateAccessKey() {
    const QChar key = AccessKeyOf(p_.Caption);
    AccessKeys_ = key.isNull() ? QString() : QString(key);
    site_.SetAccessKeys(AccessKeys_);
}

void lumobutton::ApplyRegion() {
    // The corners each style rounds off; 0 keeps the rectangle.
    static constexpr int kCorners[] = {0, 0, 3, 3, 0, 0, 4, 3, 0, 3, 4, 0, 0, 0};
    const auto style = static_cast<std::size_t>(p_.ButtonStyle);
    const int corner = style < std::size(kCorners) ? kCorners[style] : 0;
    const Surface& surface = site_.GetSurface();
    // The region call leaves out its last column and row: these bounds give the whole surface.
    const Rect rounded{0, 0, surface.Width() + 1, surface.Height() + 1};
    site_.SetWindowRegion(corner != 0 ? Region::FromRoundRectCall(rounded, corner, corner)
                                      : Region::FromRect(surface.GetRect()));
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

void lumobutton::InitialiseNew() {
    p_.ShowFocusRect = true;
    p_.Enabled = true;
    site_.SetEnabled(true);
    p_.ButtonStyle = lumobuttonStyle::SystemTheme;
    SettleThemedStyle();
    p_.Caption = site_.DisplayName();
    FontDesc font = site_.AmbientFont();
    font.face = QStringLiteral("Tahoma");
    p_.Font = font;
    mFont_FontChanged(QStringLiteral("Font"));
    p_.PictureOpacity = 255;
    p_.PictureOpacityOnOver = 255;
    p_.PictureAlign = lumobuttonPictureAlign::LeftOfCaption;
    p_.CaptionAlign = lumobuttonCaptionAlign::AlignCenter;
    p_.UseMaskColor = true;
    p_.MaskColor = Rgb(224, 224, 224);
    ApplyStyleColors(true);
    UpdateAccessKey();
    site_.Present();
}

void lumobutton::AmbientChanged(const QString& name) {
    state_.IsDefault = site_.DisplayAsDefault();
    auto is = [&name](const char* n) {
        return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    };
    if (is("DisplayAsDefault") || is("BackColor")) {
        Redraw();
    } else if (is("Palette") || is("Style")) {
        StyleChanged();
    }
}

bool lumobutton::ThemeActive() {
    if (!state_.ThemeChecked) {
        state_.ThemeChecked = true;
        state_.ThemeActive = VisualStylesActive();
    }
    return state_.ThemeActive;
}

void lumobutton::SettleThemedStyle() {
    // Without visual styles the themed button becomes the rounded one for good, and is saved so.
    if (p_.ButtonStyle == lumobuttonStyle::SystemTheme && !ThemeActive()) {
        p_.ButtonStyle = lumobuttonStyle::RoundedRim;
        p_.ColorScheme = lumobuttonScheme::Blue;
        ApplyStyleColors();
    }
}

void lumobutton::Redraw() {
    Surface& surface = site_.GetSurface();
    surface.SetBackColour(SystemColourRef(15));
    surface.Clear();
    // A checked button shows pressed whatever the input last made of it, except in the two
    // styles that draw their checked look themselves.
    const lumobuttonStyle style = p_.ButtonStyle;
    if (p_.Mode != 0 && style != lumobuttonStyle::Standard && style != lumobuttonStyle::SoftBevel &&
        p_.Value) {
        state_.DrawState = Down;
    }
    // A failing redraw ends there; what was painted stays.
    try {
        lumobuttonPainted painted = PaintLumobutton(surface, p_, state_, site_.UserMode());
        static_cast<lumobuttonLayout&>(state_) = std::move(painted.layout);
        // The soft bevel's caption colour stays until a draw in another state.
        if (style == lumobuttonStyle::SoftBevel) {
            p_.ForeColor = painted.foreColor;
        }
    } catch (const std::exception& error) {
        static bool logged = false;
        LogDrawingFailure(logged, "image button", error);
    }
    site_.Present();
}

} // namespace rewrix
