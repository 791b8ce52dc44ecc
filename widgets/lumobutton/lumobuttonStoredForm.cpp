// The button's stored and published properties: one row each, read by loading, saving, the
// published list and the setters' redraw; and its published events and methods.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Surface.h"

#include <type_traits>

namespace rewrix {

namespace {

// The choice properties are kept as numbers.
template <class T> StoredValue ToStored(const T& value) {
    // Choice properties are enums and are stored as their 32-bit number. Every other type must
    // already be one of StoredValue's alternatives, or convert to one, for this return to compile.
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else {
        return value;
    }
}
// A byte is kept as a 16-bit number.
StoredValue ToStored(std::uint8_t value) {
    // Being a non-template exact match, this overload is chosen over the template for uint8_t
    // fields, so a byte such as 200 is stored as the 16-bit number 200.
    return static_cast<std::int16_t>(value);
}
StoredValue ToStored(const PictureRef& picture) {
    // A null picture reference is saved as an empty Picture; otherwise the picture's own data is
    // wrapped.
    return picture ? Picture{picture->ToData()} : Picture{};
}

// Reads the alternative matching the field's type. std::get throws std::bad_variant_access when
// the value holds another alternative, for example a bool where a 32-bit number is expected.
template <class T> void FromStored(const StoredValue& value, T& field) {
    if constexpr (std::is_enum_v<T>) {
        // The stored number is cast straight to the enum, so the field takes whatever number was
        // stored.
        field = static_cast<T>(std::get<std::int32_t>(value));
    } else {
        field = std::get<T>(value);
    }
}
// A number that does not fit a byte is no value this property can hold: it is skipped like any
// unreadable one.
void FromStored(const StoredValue& value, std::uint8_t& field) {
    // The stored alternative must be the 16-bit number; any other type throws from std::get.
    const std::int16_t n = std::get<std::int16_t>(value);
    // Only 0 to 255 is written: 128 becomes the byte 128, while 300 or -1 leave the field as it
    // was.
    if (n >= 0 && n <= 255) {
        field = static_cast<std::uint8_t>(n);
    }
}
// A picture that cannot be decoded leaves the one the button has.
void FromStored(const StoredValue& value, PictureRef& field) {
    // An empty stored picture clears the field. A non-empty one replaces the field only when
    // FromData yields a picture.
    const Picture& stored = std::get<Picture>(value);
    if (stored.IsEmpty()) {
        field = nullptr;
    } else if (auto picture = PictureObject::FromData(stored.data)) {
        field = picture;
    }
}

// These default providers run each time a default is needed, so they follow the current system
// colours (numbers 15, 18 and 24) and the site's ambient font rather than fixed values.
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

// The zero is given in two types so that each default matches the alternative its field holds:
// 32-bit for choice numbers, 16-bit for the mouse pointer.
constexpr std::int32_t kNone = 0;
constexpr std::int16_t kNoPointer = 0;

using B = lumobutton;
using P = lumobuttonProperties;

} // namespace

// Each member pointer gives its own instantiation, so every row gets a plain function that reads
// that field of p_ through the ToStored overloads.
template <auto Member> StoredValue lumobutton::GetField(const lumobutton& button) {
    return ToStored(button.p_.*Member);
}
// Overload resolution on the field's type picks the byte range check, the picture decode or the
// plain variant read.
template <auto Member> void lumobutton::SetField(lumobutton& button, const StoredValue& value) {
    FromStored(value, button.p_.*Member);
}
// Fills the full column list from fewer arguments. The name is also used as the key, and one
// default serves for both reading and saving. Rows needing different values are written out in
// full in the table.
template <auto Member>
StoredProperty<lumobutton> lumobutton::Row(const char* name, StoredDefault<lumobutton> byDefault,
                                           bool redraws, int loadOrder, int saveOrder,
                                           const char* description, const char* category) {
    return {name,    name,      GetField<Member>, SetField<Member>, byDefault, byDefault,
            redraws, loadOrder, saveOrder,        description,      category};
}

// Lookup, load, save and the published list all go through this one static table.
const StoredTable<lumobutton>& lumobutton::StoredProperties() {
    return kStoredProperties;
}

// The texts are the control's own, spelling included. Columns: name, key, get, set, read
// default, save default, redraws, load order, save order, description, category; a Row is
// stored under its name, with one default for reading and saving.
const StoredTable<lumobutton> lumobutton::kStoredProperties = {
    Row<&P::BackColor>("BackColor", ButtonFace, true, 3, 4,
                       "Returns/sets the background color used for the button.", "Appearance"),
    Row<&P::ButtonStyle>("ButtonStyle", std::int32_t{1}, true, 0, 0,
                         "Returns/sets a value to determine the style used to draw the button."),
    {"Caption", "Caption", GetField<&P::Caption>, SetField<&P::Caption>,
     QStringLiteral("lumobutton"), QStringLiteral("lumobutton1"), true, 5, 5,
     "Returns/sets the text displayed in the button.", "Text"},
    Row<&P::CaptionAlign>("CaptionAlign", std::int32_t{1}, true, 25, 27,
                          "Returns/Sets the position of the Caption.", "Position"),
    Row<&P::DropDownSymbol>("DropDownSymbol", kNone, true, 35, 34,
                            "Returns/Sets the Symbol to be used for displaying PopupMenu."),
    Row<&P::DropDownSeparator>("DropDownSeparator", false, true, 28, 35,
                               "Returns/Sets the value whether to display DropDown Separator."),
    Row<&P::DisabledPictureMode>(
        "DisabledPictureMode", kNone, true, 16, 23,
        "Returns/Sets the effect to be used for picture when button is disabled."),
    Row<&P::Enabled>("Enabled", true, true, 4, 2,
                     "Returns/sets a value to determine whether the button can respond to events.",
                     "Behavior"),
    Row<&P::Font>("Font", AmbientFont, true, 2, 3,
                  "Returns/sets the Font used to display text on the button.", "Font"),
    Row<&P::ForeColor>("ForeColor", ButtonText, true, 26, 6,
                       "Returns/sets the text color of the button caption."),
    Row<&P::ForeColorHover>(
        "ForeColorHover", ButtonText, true, 27, 7,
        "Returns/sets the text color of the button caption when Mouse is over the control."),
    Row<&P::HandPointer>(
        "HandPointer", false, true, 8, 11,
        "Returns/sets a value to determine whether the control uses the system's hand pointer "
        "as its cursor.",
        "Misc"),
    {"hwnd", "hwnd", nullptr, nullptr, kNone, kNone, false, -1, -1,
     "Returns a handle that uniquely identifies the control."},
    Row<&P::MaskColor>("MaskColor", Rgb(224, 224, 224), true, 20, 26,
                       "Returns/sets a color in a button's picture to be transparent."),
    Row<&P::Mode>("Mode", kNone, true, 23, 8,
                  "Returns/sets the type of control the button will observe."),
    Row<&P::MouseIcon>("MouseIcon", Picture{}, false, 9, 12,
                       "Sets a custom mouse icon for the button."),
    Row<&P::MousePointer>(
        "MousePointer", kNoPointer, false, 7, 10,
        "Returns/sets the type of mouse pointer displayed when cursor over the button."),
    Row<&P::PictureNormal>("PictureNormal", Picture{}, true, 10, 13,
                           "Returns/sets the picture displayed on a normal state button."),
    Row<&P::PictureHot>("PictureHot", Picture{}, true, 11, 14,
                        "Returns/sets the picture displayed when the cursor is over the control."),
    Row<&P::PictureDown>(
        "PictureDown", Picture{}, true, 12, 15,
        "Returns/sets the picture displayed when the control is pressed down or in checked "
        "state."),
    Row<&P::PictureAlign>(
        "PictureAlign", std::int32_t{1}, true, 24, 16,
        "Returns/sets a value to determine where to draw the picture in the button."),
    Row<&P::PictureShadow>("PictureShadow", false, true, 13, 20,
                           "Returns/Sets a value to determine whether to display Picture Shadow"),
    Row<&P::PictureEffectOnOver>(
        "PictureEffectOnOver", std::int32_t{1}, true, 18, 17,
        "Returns/Sets the Picture Effects to be applied when the mouseis over the control."),
    Row<&P::PictureEffectOnDown>(
        "PictureEffectOnDown", std::int32_t{2}, true, 19, 18,
        "Returns/Sets the Picture Effects to be applied when the Button is pressed down."),
    Row<&P::PicturePushOnHover>(
        "PicturePushOnHover", false, true, 17, 19,
        "Returns/Sets a value to determine whether to Push picture when Mouse is over the "
        "control."),
    Row<&P::PictureOpacity>("PictureOpacity", std::int16_t{255}, true, 14, 21,
                            "Returns/Sets a byte value to control the Opacity of the Picture."),
    Row<&P::PictureOpacityOnOver>(
        "PictureOpacityOnOver", std::int16_t{255}, true, 15, 22,
        "Returns/Sets a byte value to control the Opacity of the Picture when Mouse is over the "
        "button."),
    // Read a second time into the tooltip's copy.
    {"RightToLeft", "RightToLeft", GetField<&P::RightToLeft>,
     [](B& button, const StoredValue& value) {
         // One stored bool sets both the property and the tooltip's own copy; std::get<bool>
         // throws if the value is another type.
         button.p_.RightToLeft = button.state_.TipRightToLeft = std::get<bool>(value);
     },
     false, false, true, 34, 33,
     "Returns/Sets a value to determine whether to display text in RTL mode."},
    // Its save default is the empty text, which no number equals: always written.
    {"CaptionEffects", "CaptionEffects", GetField<&P::CaptionEffects>, SetField<&P::CaptionEffects>,
     kNone, kNone, true, 22, 24, "Returns/Sets the Special Effects apply to the caption.", nullptr,
     true},
    Row<&P::ShowFocusRect>("ShowFocusRect", false, false, 1, 1,
                           "Returns/Sets a value to show Focusrect when the button has focus"),
    Row<&P::UseMaskColor>(
        "UseMaskColor", true, true, 21, 25,
        "Returns/sets a value to determine whether to use MaskColor to create transparent areas "
        "of the picture."),
    Row<&P::Value>("Value", false, true, 6, 9, "Returns/sets the value or state of the button."),
    Row<&P::TooltipTitle>("TooltipTitle", QString(), true, 29, 31,
                          "Returns/Sets the text displayed in the title of the tooltip."),
    Row<&P::ToolTip>("ToolTip", QString(), true, 30, 28,
                     "Returns/Sets the text displayed when mouse is paused over the control."),
    Row<&P::TooltipBackColor>("TooltipBackColor", TooltipFace, true, 33, 32,
                              "Returns/Sets color to be displayed in the tooltip."),
    {"ToolTipIcon", "TooltipIcon", GetField<&P::ToolTipIcon>, SetField<&P::ToolTipIcon>, kNone,
     kNone, true, 31, 30, "Returns/Sets an icon value to be displayed in the tooltip."},
    {"ToolTipType", "TooltipType", GetField<&P::ToolTipType>, SetField<&P::ToolTipType>, kNone,
     kNone, true, 32, 29, "Returns/Sets the Style of the tooltip."},
    Row<&P::ColorScheme>("ColorScheme", kNone, true, 36, 36,
                         "Returns/Sets the ColorScheme to be used for the Background color."),
};

// Both an unknown name and a row marked not to redraw give false.
bool lumobutton::Redraws(const char* name) {
    const StoredProperty<lumobutton>* row = FindStored(StoredProperties(), name);
    return row && row->redraws;
}

// LoadStored fills p_ first. Every later step hands the loaded values on to the site or surface,
// so it must come after.
void lumobutton::LoadProperties(const PropertyBag& bag) {
    LoadStored(*this, bag, StoredProperties());
    site_.GetSurface().SetFont(p_.Font);
    site_.SetMousePointer(static_cast<rewrix::MousePointer>(p_.MousePointer));
    // An icon is handed on only when one was loaded; otherwise the site keeps whatever icon it
    // had.
    if (p_.MouseIcon) {
        site_.SetMouseIcon(Picture{p_.MouseIcon->ToImageFile()});
    }
    site_.SetEnabled(p_.Enabled);
    UpdateAccessKey();
    // The default status comes from the site at load time, not from stored data.
    state_.IsDefault = site_.DisplayAsDefault();
    // The pointing hand always exists here, so HandPointer stays as stored. Leave notices and
    // the parent's activation come from the host: there are no window messages to hook.
    RunResize();
}

void lumobutton::SaveProperties(PropertyBag& bag) {
    // Writes through the same table rows that LoadProperties reads.
    SaveStored(*this, bag, StoredProperties());
}

const std::vector<lumobuttonMember>& LumobuttonPublishedProperties() {
    // Built once, on the first call, in table order. The hwnd row has no accessors but is
    // published too.
    static const std::vector<lumobuttonMember> kProperties = [] {
        std::vector<lumobuttonMember> out;
        for (const auto& row : lumobutton::StoredProperties()) {
            // The category may be null, as in rows written without one.
            out.push_back({row.name, row.description, row.category});
        }
        return out;
    }();
    return kProperties;
}

const std::vector<lumobuttonMember>& LumobuttonPublishedEvents() {
    using E = lumobuttonEvents;
    // Built once, on the first call. Each entry pairs a name and description with an event
    // constant in the last column, and leaves the third column null. MouseMove has 0 in that
    // place.
    static const std::vector<lumobuttonMember> kEvents = {
        {"Click", "Occurs when the user presses and then releases a mouse button over the button.",
         nullptr, E::ClickEvent},
        {"DblClick", "Occurs when the user clicks over the button twice.", nullptr,
         E::DblClickEvent},
        {"MouseEnter", "Occrus when the cursor moves around the button for the first time.",
         nullptr, E::MouseEnterEvent},
        {"MouseLeave", "Occurs when the cursor leaves/moves outside the button.", nullptr,
         E::MouseLeaveEvent},
        {"MouseMove", "Occurs when the cursor moves over the button.", nullptr, 0},
        {"MouseUp",
         "Occurs when the user releases the mouse button while the button has the focus.", nullptr,
         E::MouseUpEvent},
        {"MouseDown",
         "Occurs when the user presses the mouse button while the button has the focus.", nullptr,
         E::MouseDownEvent},
        {"KeyDown", "Occurs when the user presses a key while the button has the focus.", nullptr,
         E::KeyDownEvent},
        {"KeyUp", "Occurs when the user releases a key while the button has the focus.", nullptr,
         E::KeyUpEvent},
        {"KeyPress", "Occurs when the user presses and releases an ANSI key.", nullptr,
         E::KeyPressEvent},
    };
    return kEvents;
}

const std::vector<lumobuttonMember>& LumobuttonPublishedMethods() {
    // The published methods carry only a name and description, with a null third column.
    static const std::vector<lumobuttonMember> kMethods = {
        {"SetPopupMenu", "Sets a dropdown menu to the button.", nullptr},
        {"UnsetPopupMenu", "Unsets a popupmenu that was previously set for that button.", nullptr},
    };
    return kMethods;
}

} // namespace rewrix
