// The button's stored and published properties: one row each, read by loading, saving, the
// published list and the setters' redraw.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Surface.h"
#include "widgets/lumobutton/ButtonColors.h"

namespace rewrix {

namespace {

StoredValue ToStored(int value) {
    return std::int32_t{value};
}
StoredValue ToStored(bool value) {
    return value;
}
StoredValue ToStored(Colour value) {
    return value;
}
StoredValue ToStored(std::int16_t value) {
    return value;
}
// A byte is kept as a 16-bit number.
StoredValue ToStored(std::uint8_t value) {
    return static_cast<std::int16_t>(value);
}
StoredValue ToStored(const QString& value) {
    return value;
}
StoredValue ToStored(const FontDesc& value) {
    return value;
}
StoredValue ToStored(const PictureRef& picture) {
    return picture ? Picture{picture->ToData()} : Picture{};
}

template <class T> void FromStored(const StoredValue& value, T& field) {
    field = std::get<T>(value);
}
// A number that does not fit a byte is no value this property can hold: it is skipped like any
// unreadable one.
void FromStored(const StoredValue& value, std::uint8_t& field) {
    const std::int16_t n = std::get<std::int16_t>(value);
    if (n >= 0 && n <= 255) {
        field = static_cast<std::uint8_t>(n);
    }
}
// A picture that cannot be decoded leaves the one the button has.
void FromStored(const StoredValue& value, PictureRef& field) {
    const Picture& stored = std::get<Picture>(value);
    if (stored.IsEmpty()) {
        field = nullptr;
    } else if (auto picture = PictureObject::FromData(stored.data)) {
        field = picture;
    }
}

template <auto Member> StoredValue GetField(const lumobutton& button) {
    return ToStored(button.*Member);
}
template <auto Member> void SetField(lumobutton& button, const StoredValue& value) {
    FromStored(value, button.*Member);
}

StoredValue ButtonFace(const lumobutton&) {
    return TranslateColor(SystemColourRef(15));
}
StoredValue ButtonText(const lumobutton&) {
    return TranslateColor(SystemColourRef(18));
}
StoredValue TooltipFace(const lumobutton&) {
    return TranslateColor(SystemColourRef(24));
}
StoredValue AmbientFont(const lumobutton& button) {
    return button.Site().AmbientFont();
}

constexpr std::int32_t kNone = 0;
constexpr std::int16_t kNoPointer = 0;

using B = lumobutton;

} // namespace

const StoredTable<lumobutton>& lumobutton::StoredProperties() {
    return kStoredProperties;
}

// The texts are the control's own, spelling included. Columns: name, key, get, set, read
// default, save default, redraws, load order, save order, description, category.
const StoredTable<lumobutton> lumobutton::kStoredProperties = {
    {"BackColor", "BackColor", GetField<&B::BackColor_>, SetField<&B::BackColor_>, ButtonFace,
     ButtonFace, true, 3, 4, "Returns/sets the background color used for the button.",
     "Appearance"},
    {"ButtonStyle", "ButtonStyle", GetField<&B::ButtonStyle_>, SetField<&B::ButtonStyle_>,
     std::int32_t{1}, std::int32_t{1}, true, 0, 0,
     "Returns/sets a value to determine the style used to draw the button."},
    {"Caption", "Caption", GetField<&B::Caption_>, SetField<&B::Caption_>,
     QStringLiteral("lumobutton"), QStringLiteral("lumobutton1"), true, 5, 5,
     "Returns/sets the text displayed in the button.", "Text"},
    {"CaptionAlign", "CaptionAlign", GetField<&B::CaptionAlign_>, SetField<&B::CaptionAlign_>,
     std::int32_t{1}, std::int32_t{1}, true, 25, 27, "Returns/Sets the position of the Caption.",
     "Position"},
    {"DropDownSymbol", "DropDownSymbol", GetField<&B::DropDownSymbol_>,
     SetField<&B::DropDownSymbol_>, kNone, kNone, true, 35, 34,
     "Returns/Sets the Symbol to be used for displaying PopupMenu."},
    {"DropDownSeparator", "DropDownSeparator", GetField<&B::DropDownSeparator_>,
     SetField<&B::DropDownSeparator_>, false, false, true, 28, 35,
     "Returns/Sets the value whether to display DropDown Separator."},
    {"DisabledPictureMode", "DisabledPictureMode", GetField<&B::DisabledPictureMode_>,
     SetField<&B::DisabledPictureMode_>, kNone, kNone, true, 16, 23,
     "Returns/Sets the effect to be used for picture when button is disabled."},
    {"Enabled", "Enabled", GetField<&B::Enabled_>, SetField<&B::Enabled_>, true, true, true, 4, 2,
     "Returns/sets a value to determine whether the button can respond to events.", "Behavior"},
    {"Font", "Font", GetField<&B::Font_>, SetField<&B::Font_>, AmbientFont, AmbientFont, true, 2, 3,
     "Returns/sets the Font used to display text on the button.", "Font"},
    {"ForeColor", "ForeColor", GetField<&B::ForeColor_>, SetField<&B::ForeColor_>, ButtonText,
     ButtonText, true, 26, 6, "Returns/sets the text color of the button caption."},
    {"ForeColorHover", "ForeColorHover", GetField<&B::ForeColorHover_>,
     SetField<&B::ForeColorHover_>, ButtonText, ButtonText, true, 27, 7,
     "Returns/sets the text color of the button caption when Mouse is over the control."},
    {"HandPointer", "HandPointer", GetField<&B::HandPointer_>, SetField<&B::HandPointer_>, false,
     false, true, 8, 11,
     "Returns/sets a value to determine whether the control uses the system's hand pointer "
     "as its cursor.",
     "Misc"},
    {"hwnd", "hwnd", nullptr, nullptr, kNone, kNone, false, -1, -1,
     "Returns a handle that uniquely identifies the control."},
    {"MaskColor", "MaskColor", GetField<&B::MaskColor_>, SetField<&B::MaskColor_>,
     Rgb(224, 224, 224), Rgb(224, 224, 224), true, 20, 26,
     "Returns/sets a color in a button's picture to be transparent."},
    {"Mode", "Mode", GetField<&B::Mode_>, SetField<&B::Mode_>, kNone, kNone, true, 23, 8,
     "Returns/sets the type of control the button will observe."},
    {"MouseIcon", "MouseIcon", GetField<&B::MouseIcon_>, SetField<&B::MouseIcon_>, Picture{},
     Picture{}, false, 9, 12, "Sets a custom mouse icon for the button."},
    {"MousePointer", "MousePointer", GetField<&B::MousePointer_>, SetField<&B::MousePointer_>,
     kNoPointer, kNoPointer, false, 7, 10,
     "Returns/sets the type of mouse pointer displayed when cursor over the button."},
    {"PictureNormal", "PictureNormal", GetField<&B::PictureNormal_>, SetField<&B::PictureNormal_>,
     Picture{}, Picture{}, true, 10, 13,
     "Returns/sets the picture displayed on a normal state button."},
    {"PictureHot", "PictureHot", GetField<&B::PictureHot_>, SetField<&B::PictureHot_>, Picture{},
     Picture{}, true, 11, 14,
     "Returns/sets the picture displayed when the cursor is over the control."},
    {"PictureDown", "PictureDown", GetField<&B::PictureDown_>, SetField<&B::PictureDown_>,
     Picture{}, Picture{}, true, 12, 15,
     "Returns/sets the picture displayed when the control is pressed down or in checked "
     "state."},
    {"PictureAlign", "PictureAlign", GetField<&B::PictureAlign_>, SetField<&B::PictureAlign_>,
     std::int32_t{1}, std::int32_t{1}, true, 24, 16,
     "Returns/sets a value to determine where to draw the picture in the button."},
    {"PictureShadow", "PictureShadow", GetField<&B::PictureShadow_>, SetField<&B::PictureShadow_>,
     false, false, true, 13, 20,
     "Returns/Sets a value to determine whether to display Picture Shadow"},
    {"PictureEffectOnOver", "PictureEffectOnOver", GetField<&B::PictureEffectOnOver_>,
     SetField<&B::PictureEffectOnOver_>, std::int32_t{1}, std::int32_t{1}, true, 18, 17,
     "Returns/Sets the Picture Effects to be applied when the mouseis over the control."},
    {"PictureEffectOnDown", "PictureEffectOnDown", GetField<&B::PictureEffectOnDown_>,
     SetField<&B::PictureEffectOnDown_>, std::int32_t{2}, std::int32_t{2}, true, 19, 18,
     "Returns/Sets the Picture Effects to be applied when the Button is pressed down."},
    {"PicturePushOnHover", "PicturePushOnHover", GetField<&B::PicturePushOnHover_>,
     SetField<&B::PicturePushOnHover_>, false, false, true, 17, 19,
     "Returns/Sets a value to determine whether to Push picture when Mouse is over the "
     "control."},
    {"PictureOpacity", "PictureOpacity", GetField<&B::PictureOpacity_>,
     SetField<&B::PictureOpacity_>, std::int16_t{255}, std::int16_t{255}, true, 14, 21,
     "Returns/Sets a byte value to control the Opacity of the Picture."},
    {"PictureOpacityOnOver", "PictureOpacityOnOver", GetField<&B::PictureOpacityOnOver_>,
     SetField<&B::PictureOpacityOnOver_>, std::int16_t{255}, std::int16_t{255}, true, 15, 22,
     "Returns/Sets a byte value to control the Opacity of the Picture when Mouse is over the "
     "button."},
    // Read a second time into the tooltip's copy.
    {"RightToLeft", "RightToLeft", GetField<&B::RightToLeft_>,
     [](B& button, const StoredValue& value) {
         button.RightToLeft_ = button.state_.TipRightToLeft = std::get<bool>(value);
     },
     false, false, true, 34, 33,
     "Returns/Sets a value to determine whether to display text in RTL mode."},
    // Its save default is the empty text, which no number equals: always written.
    {"CaptionEffects", "CaptionEffects", GetField<&B::CaptionEffects_>,
     SetField<&B::CaptionEffects_>, kNone, kNone, true, 22, 24,
     "Returns/Sets the Special Effects apply to the caption.", nullptr, true},
    {"ShowFocusRect", "ShowFocusRect", GetField<&B::ShowFocusRect_>, SetField<&B::ShowFocusRect_>,
     false, false, false, 1, 1, "Returns/Sets a value to show Focusrect when the button has focus"},
    {"UseMaskColor", "UseMaskColor", GetField<&B::UseMaskColor_>, SetField<&B::UseMaskColor_>, true,
     true, true, 21, 25,
     "Returns/sets a value to determine whether to use MaskColor to create transparent areas "
     "of the picture."},
    {"Value", "Value", GetField<&B::Value_>, SetField<&B::Value_>, false, false, true, 6, 9,
     "Returns/sets the value or state of the button."},
    {"TooltipTitle", "TooltipTitle", GetField<&B::TooltipTitle_>, SetField<&B::TooltipTitle_>,
     QString(), QString(), true, 29, 31,
     "Returns/Sets the text displayed in the title of the tooltip."},
    {"ToolTip", "ToolTip", GetField<&B::ToolTip_>, SetField<&B::ToolTip_>, QString(), QString(),
     true, 30, 28, "Returns/Sets the text displayed when mouse is paused over the control."},
    {"TooltipBackColor", "TooltipBackColor", GetField<&B::TooltipBackColor_>,
     SetField<&B::TooltipBackColor_>, TooltipFace, TooltipFace, true, 33, 32,
     "Returns/Sets color to be displayed in the tooltip."},
    {"ToolTipIcon", "TooltipIcon", GetField<&B::ToolTipIcon_>, SetField<&B::ToolTipIcon_>, kNone,
     kNone, true, 31, 30, "Returns/Sets an icon value to be displayed in the tooltip."},
    {"ToolTipType", "TooltipType", GetField<&B::ToolTipType_>, SetField<&B::ToolTipType_>, kNone,
     kNone, true, 32, 29, "Returns/Sets the Style of the tooltip."},
    {"ColorScheme", "ColorScheme", GetField<&B::ColorScheme_>, SetField<&B::ColorScheme_>, kNone,
     kNone, true, 36, 36, "Returns/Sets the ColorScheme to be used for the Background color."},
};

bool lumobutton::Redraws(const char* name) {
    const StoredProperty<lumobutton>* row = FindStored(StoredProperties(), name);
    return row && row->redraws;
}

void lumobutton::LoadProperties(const PropertyBag& bag) {
    LoadStored(*this, bag, StoredProperties());
    site_.GetSurface().SetFont(Font_);
    site_.SetMousePointer(static_cast<rewrix::MousePointer>(MousePointer_));
    if (MouseIcon_) {
        site_.SetMouseIcon(Picture{MouseIcon_->ToImageFile()});
    }
    site_.SetEnabled(Enabled_);
    UpdateAccessKey();
    RefreshPaintSize();
    state_.ParentHwnd = site_.ParentWindowHandle();
    state_.IsDefault = site_.DisplayAsDefault();
    // The pointing hand always exists here, so HandPointer stays as stored.
    RunResize();
    if (site_.UserMode()) {
        // Leave notices and the parent's activation come from the host, so the hooking of the
        // window's messages is all in place.
        state_.TrackLeaveAvailable = true;
    }
}

void lumobutton::SaveProperties(PropertyBag& bag) {
    SaveStored(*this, bag, StoredProperties());
}

} // namespace rewrix
