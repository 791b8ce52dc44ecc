// The redraw entry point: the state every redraw settles first, then a painter draws the face
// of the style from a copy of the button's look and hands back what it laid out.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/DrawingFailure.h"
#include "toolkit/Surface.h"
#include "toolkit/VisualStyle.h"

#include <exception>

namespace rewrix {

bool lumobutton::ThemeActive() {
    if (!state_.ThemeChecked) {
        state_.ThemeChecked = true;
        state_.ThemeActive = VisualStylesActive();
    }
    return state_.ThemeActive;
}

void lumobutton::SettleThemedStyle() {
    // Without visual styles the themed button becomes the rounded one for good, and is saved so.
    if (ButtonStyle_ == static_cast<int>(lumobuttonStyle::SystemTheme) && !ThemeActive()) {
        ButtonStyle_ = static_cast<int>(lumobuttonStyle::RoundedRim);
        ColorScheme_ = static_cast<int>(lumobuttonScheme::Blue);
        ApplyStyleColors();
    }
}

lumobuttonLook lumobutton::Look() const {
    lumobuttonLook look;
    look.style = static_cast<lumobuttonStyle>(ButtonStyle_);
    look.scheme = static_cast<lumobuttonScheme>(ColorScheme_);
    look.captionAlign = static_cast<lumobuttonCaptionAlign>(CaptionAlign_);
    look.pictureAlign = static_cast<lumobuttonPictureAlign>(PictureAlign_);
    look.state = static_cast<lumobuttonDrawState>(state_.DrawState);
    look.backColor = BackColor_;
    look.foreColor = ForeColor_;
    look.foreColorHover = ForeColorHover_;
    look.maskColor = MaskColor_;
    look.caption = Caption_;
    look.enabled = Enabled_;
    look.checked = Mode_ != 0 && Value_;
    look.mouseHeld = state_.MouseHeld;
    look.cursorInside = state_.CursorInside;
    look.hasFocus = state_.HasFocus;
    look.isDefault = state_.IsDefault;
    look.parentActive = state_.ParentActive;
    look.userMode = site_.UserMode();
    look.showFocusRect = ShowFocusRect_;
    look.rightToLeft = RightToLeft_;
    look.useMaskColor = UseMaskColor_;
    look.pictureShadow = PictureShadow_;
    look.picturePushOnHover = PicturePushOnHover_;
    look.effectOnOver = static_cast<lumobuttonPictureEffect>(PictureEffectOnOver_);
    look.effectOnDown = static_cast<lumobuttonPictureEffect>(PictureEffectOnDown_);
    look.pictureOpacity = PictureOpacity_;
    look.pictureOpacityOnOver = PictureOpacityOnOver_;
    look.disabledPictureMode = DisabledPictureMode_;
    look.captionEffects = static_cast<lumobuttonCaptionEffect>(CaptionEffects_);
    look.dropDownSymbol = DropDownSymbol_;
    look.dropDownSeparator = DropDownSeparator_;
    look.pictureNormal = PictureNormal_;
    look.pictureHot = PictureHot_;
    look.pictureDown = PictureDown_;
    return look;
}

void lumobutton::Redraw() {
    Surface& surface = site_.GetSurface();
    surface.SetBackColour(SystemColourRef(15));
    surface.Clear();
    RefreshPaintSize();
    // A checked button shows pressed whatever the input last made of it, except in the two
    // styles that draw their checked look themselves.
    const auto style = static_cast<lumobuttonStyle>(ButtonStyle_);
    if (Mode_ != 0 && style != lumobuttonStyle::Standard && style != lumobuttonStyle::SoftBevel &&
        Value_) {
        state_.DrawState = Down;
    }
    // A failing redraw ends there; what was painted stays.
    try {
        const lumobuttonLook look = Look();
        const lumobuttonLayout layout = lumobuttonPainter(surface, look, Layout()).Paint();
        SetLayout(layout);
    } catch (const std::exception& error) {
        static bool logged = false;
        LogDrawingFailure(logged, "image button", error);
    }
    site_.Present();
}

lumobuttonLayout lumobutton::Layout() const {
    return {state_.CaptionRect, state_.PictureRect, state_.SymbolRect, state_.CurrentPicture,
            state_.PicWidth,    state_.PicHeight,   std::nullopt};
}

void lumobutton::SetLayout(const lumobuttonLayout& layout) {
    state_.CaptionRect = layout.captionRect;
    state_.PictureRect = layout.pictureRect;
    state_.SymbolRect = layout.symbolRect;
    state_.CurrentPicture = layout.currentPicture;
    state_.PicWidth = layout.picWidth;
    state_.PicHeight = layout.picHeight;
    // The soft bevel's caption colour stays until a draw in another state.
    if (layout.foreColor) {
        ForeColor_ = *layout.foreColor;
    }
}

} // namespace rewrix
