// The button's stored and published properties: one row each, read by loading, saving, the
// published list and the setters' redraw.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Surface.h"

#include <type_traits>

namespace rewrix {

namespace {

// The choice properties are kept as numbers.
template <class T> StoredValue ToStored(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else {
        return value;
    }
}
// A byte is kept as a 16-bit number.
StoredValue ToStored(std::uint8_t value) {
    return static_cast<std::int16_t>(value);
}
StoredValue ToStored(const PictureRef& picture) {
    return picture ? Picture{picture->ToData()} : Picture{};
}

template <class T> void FromStored(const StoredValue& value, T& field) {
    if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(std::get<std::int32_t>(value));
    } else {
        field = std::get<T>(value);
    }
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
using P = lumobuttonProperties;

} // namespace

template <auto Member> StoredValue lumobutton::GetField(const lumobutton& button) {
    return ToStored(button.p_.*Member);
}
template <auto Member> void lumobutton::SetField(lumobutton& button, const StoredValue& value) {
    FromStored(value, button.p_.*Member);
}

const StoredTable<lumobutton>& lumobutton::StoredProperties() {
    return kStoredProperties;
}

// The texts are the control's own, spelling included. Columns: name, key, get, set, read
// default, save default, redraws, load order, save order, description, category.
const StoredTable<lumobutton> lumobutton::kStoredProperties = {
    {"BackColor", "BackColor", GetField<&P::BackColor>, SetField<&P::BackColor>, ButtonFace,
     ButtonFace, true, 3, 4, "Returns/sets the background color used for the button.",
     "Appearance"},
    {"ButtonStyle", "ButtonStyle", GetField<&P::ButtonStyle>, SetField<&P::ButtonStyle>,
     std::int32_t{1}, std::int32_t{1}, true, 0, 0,
     "Returns/sets a value to determine the style used to draw the button."},
    {"Caption", "Caption", GetField<&P::Caption>, SetField<&P::Caption>,
     QStringLiteral("lumobutton"), QStringLiteral("lumobutton1"), true, 5, 5,
     "Returns/sets the text displayed in the button.", "Text"},
    {"CaptionAlign", "CaptionAlign", GetField<&P::CaptionAlign>, SetField<&P::CaptionAlign>,
     std::int32_t{1}, std::int32_t{1}, true, 25, 27, "Returns/Sets the position of the Caption.",
     "Position"},
    {"DropDownSymbol", "DropDownSymbol", GetField<&P::DropDownSymbol>, SetField<&P::DropDownSymbol>,
     kNone, kNone, true, 35, 34, "Returns/Sets the Symbol to be used for displaying PopupMenu."},
    {"DropDownSeparator", "DropDownSeparator", GetField<&P::DropDownSeparator>,
     SetField<&P::DropDownSeparator>, false, false, true, 28, 35,
     "Returns/Sets the value whether to display DropDown Separator."},
    {"DisabledPictureMode", "DisabledPictureMode", GetField<&P::DisabledPictureMode>,
     SetField<&P::DisabledPictureMode>, kNone, kNone, true, 16, 23,
     "Returns/Sets the effect to be used for picture when button is disabled."},
    {"Enabled", "Enabled", GetField<&P::Enabled>, SetField<&P::Enabled>, true, true, true, 4, 2,
     "Returns/sets a value to determine whether the button can respond to events.", "Behavior"},
    {"Font", "Font", GetField<&P::Font>, SetField<&P::Font>, AmbientFont, AmbientFont, true, 2, 3,
     "Returns/sets the Font used to display text on the button.", "Font"},
    {"ForeColor", "ForeColor", GetField<&P::ForeColor>, SetField<&P::ForeColor>, ButtonText,
     ButtonText, true, 26, 6, "Returns/sets the text color of the button caption."},
    {"ForeColorHover", "ForeColorHover", GetField<&P::ForeColorHover>, SetField<&P::ForeColorHover>,
     ButtonText, ButtonText, true, 27, 7,
     "Returns/sets the text color of the button caption when Mouse is over the control."},
    {"HandPointer", "HandPointer", GetField<&P::HandPointer>, SetField<&P::HandPointer>, false,
     false, true, 8, 11,
     "Returns/sets a value to determine whether the control uses the system's hand pointer "
     "as its cursor.",
     "Misc"},
    {"hwnd", "hwnd", nullptr, nullptr, kNone, kNone, false, -1, -1,
     "Returns a handle that uniquely identifies the control."},
    {"MaskColor", "MaskColor", GetField<&P::MaskColor>, SetField<&P::MaskColor>, Rgb(224, 224, 224),
     Rgb(224, 224, 224), true, 20, 26,
     "Returns/sets a color in a button's picture to be transparent."},
    {"Mode", "Mode", GetField<&P::Mode>, SetField<&P::Mode>, kNone, kNone, true, 23, 8,
     "Returns/sets the type of control the button will observe."},
    {"MouseIcon", "MouseIcon", GetField<&P::MouseIcon>, SetField<&P::MouseIcon>, Picture{},
     Picture{}, false, 9, 12, "Sets a custom mouse icon for the button."},
    {"MousePointer", "MousePointer", GetField<&P::MousePointer>, SetField<&P::MousePointer>,
     kNoPointer, kNoPointer, false, 7, 10,
     "Returns/sets the type of mouse pointer displayed when cursor over the button."},
    {"PictureNormal", "PictureNormal", GetField<&P::PictureNormal>, SetField<&P::PictureNormal>,
     Picture{}, Picture{}, true, 10, 13,
     "Returns/sets the picture displayed on a normal state button."},
    {"PictureHot", "PictureHot", GetField<&P::PictureHot>, SetField<&P::PictureHot>, Picture{},
     Picture{}, true, 11, 14,
     "Returns/sets the picture displayed when the cursor is over the control."},
    {"PictureDown", "PictureDown", GetField<&P::PictureDown>, SetField<&P::PictureDown>, Picture{},
     Picture{}, true, 12, 15,
     "Returns/sets the picture displayed when the control is pressed down or in checked "
     "state."},
    {"PictureAlign", "PictureAlign", GetField<&P::PictureAlign>, SetField<&P::PictureAlign>,
     std::int32_t{1}, std::int32_t{1}, true, 24, 16,
     "Returns/sets a value to determine where to draw the picture in the button."},
    {"PictureShadow", "PictureShadow", GetField<&P::PictureShadow>, SetField<&P::PictureShadow>,
     false, false, true, 13, 20,
     "Returns/Sets a value to determine whether to display Picture Shadow"},
    {"PictureEffectOnOver", "PictureEffectOnOver", GetField<&P::PictureEffectOnOver>,
     SetField<&P::PictureEffectOnOver>, std::int32_t{1}, std::int32_t{1}, true, 18, 17,
     "Returns/Sets the Picture Effects to be applied when the mouseis over the control."},
    {"PictureEffectOnDown", "PictureEffectOnDown", GetField<&P::PictureEffectOnDown>,
     SetField<&P::PictureEffectOnDown>, std::int32_t{2}, std::int32_t{2}, true, 19, 18,
     "Returns/Sets the Picture Effects to be applied when the Button is pressed down."},
    {"PicturePushOnHover", "PicturePushOnHover", GetField<&P::PicturePushOnHover>,
     SetField<&P::PicturePushOnHover>, false, false, true, 17, 19,
     "Returns/Sets a value to determine whether to Push picture when Mouse is over the "
     "control."},
    {"PictureOpacity", "PictureOpacity", GetField<&P::PictureOpacity>, SetField<&P::PictureOpacity>,
     std::int16_t{255}, std::int16_t{255}, true, 14, 21,
     "Returns/Sets a byte value to control the Opacity of the Picture."},
    {"PictureOpacityOnOver", "PictureOpacityOnOver", GetField<&P::PictureOpacityOnOver>,
     SetField<&P::PictureOpacityOnOver>, std::int16_t{255}, std::int16_t{255}, true, 15, 22,
     "Returns/Sets a byte value to control the Opacity of the Picture when Mouse is over the "
     "button."},
    // Read a second time into the tooltip's copy.
    {"RightToLeft", "RightToLeft", GetField<&P::RightToLeft>,
     [](B& button, const StoredValue& value) {
         button.p_.RightToLeft = button.state_.TipRightToLeft = std::get<bool>(value);
     },
     false, false, true, 34, 33,
     "Returns/Sets a value to determine whether to display text in RTL mode."},
    // Its save default is the empty text, which no number equals: always written.
    {"CaptionEffects", "CaptionEffects", GetField<&P::CaptionEffects>, SetField<&P::CaptionEffects>,
     kNone, kNone, true, 22, 24, "Returns/Sets the Special Effects apply to the caption.", nullptr,
     true},
    {"ShowFocusRect", "ShowFocusRect", GetField<&P::ShowFocusRect>, SetField<&P::ShowFocusRect>,
     false, false, false, 1, 1, "Returns/Sets a value to show Focusrect when the button has focus"},
    {"UseMaskColor", "UseMaskColor", GetField<&P::UseMaskColor>, SetField<&P::UseMaskColor>, true,
     true, true, 21, 25,
     "Returns/sets a value to determine whether to use MaskColor to create transparent areas "
     "of the picture."},
    {"Value", "Value", GetField<&P::Value>, SetField<&P::Value>, false, false, true, 6, 9,
     "Returns/sets the value or state of the button."},
    {"TooltipTitle", "TooltipTitle", GetField<&P::TooltipTitle>, SetField<&P::TooltipTitle>,
     QString(), QString(), true, 29, 31,
     "Returns/Sets the text displayed in the title of the tooltip."},
    {"ToolTip", "ToolTip", GetField<&P::ToolTip>, SetField<&P::ToolTip>, QString(), QString(), true,
     30, 28, "Returns/Sets the text displayed when mouse is paused over the control."},
    {"TooltipBackColor", "TooltipBackColor", GetField<&P::TooltipBackColor>,
     SetField<&P::TooltipBackColor>, TooltipFace, TooltipFace, true, 33, 32,
     "Returns/Sets color to be displayed in the tooltip."},
    {"ToolTipIcon", "TooltipIcon", GetField<&P::ToolTipIcon>, SetField<&P::ToolTipIcon>, kNone,
     kNone, true, 31, 30, "Returns/Sets an icon value to be displayed in the tooltip."},
    {"ToolTipType", "TooltipType", GetField<&P::ToolTipType>, SetField<&P::ToolTipType>, kNone,
     kNone, true, 32, 29, "Returns/Sets the Style of the tooltip."},
    {"ColorScheme", "ColorScheme", GetField<&P::ColorScheme>, SetField<&P::ColorScheme>, kNone,
     kNone, true, 36, 36, "Returns/Sets the ColorScheme to be used for the Background color."},
};

bool lumobutton::Redraws(const char* name) {
    const StoredProperty<lumobutton>* row = FindStored(StoredProperties(), name);
    return row && row->redraws;
}

void lumobutton::LoadProperties(const PropertyBag& bag) {
    LoadStored(*this, bag, StoredProperties());
    site_.GetSurface().SetFont(p_.Font);
    site_.SetMousePointer(static_cast<rewrix::MousePointer>(p_.MousePointer));
    if (p_.MouseIcon) {
        site_.SetMouseIcon(Picture{p_.MouseIcon->ToImageFile()});
    }
    site_.SetEnabled(p_.Enabled);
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
