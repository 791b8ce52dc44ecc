// The image button's properties: the setters, the table of stored and published properties that
// loading, saving, the published list and the setters' redraw read, and the redraw itself.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/DrawingFailure.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Surface.h"
#include "toolkit/TooltipWindow.h"
#include "toolkit/VisualStyle.h"

#include <exception>
#include <iterator>
#include <type_traits>

namespace rewrix {

namespace {

// The choice properties are kept as numbers, a byte as a 16-bit number.
template <class T> StoredValue ToStored(const T& value) {
    // Enums are widened to a 32-bit number, so every choice property is stored as an int32
    // whatever its underlying type.
    if constexpr (std::is_enum_v<T>) {
        return static_cast<std::int32_t>(value);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        // A byte field becomes an int16 holding 0 to 255.
        return static_cast<std::int16_t>(value);
    } else if constexpr (std::is_same_v<T, PictureRef>) {
        // A null picture is stored as an empty Picture, which FromStored turns back into null.
        return value ? Picture{value->ToData()} : Picture{};
    } else {
        return value;
    }
}

// A number that does not fit a byte is no value the property can hold, and a picture that cannot
// be decoded none either: each is skipped like any unreadable value.
template <class T> void FromStored(const StoredValue& value, T& field) {
    // std::get throws std::bad_variant_access when the stored value holds an alternative other
    // than the one the field's type expects.
    if constexpr (std::is_enum_v<T>) {
        field = static_cast<T>(std::get<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        const std::int16_t n = std::get<std::int16_t>(value);
        // Out-of-range numbers leave the field as it was: 300 or −1 keeps the old byte, while 200
        // is taken.
        if (n >= 0 && n <= 255) {
            field = static_cast<std::uint8_t>(n);
        }
    } else if constexpr (std::is_same_v<T, PictureRef>) {
        const Picture& stored = std::get<Picture>(value);
        // An empty picture clears the field. Data that FromData cannot decode leaves the previous
        // picture in place.
        if (stored.IsEmpty()) {
            field = nullptr;
        } else if (auto picture = PictureObject::FromData(stored.data)) {
            field = picture;
        }
    } else {
        field = std::get<T>(value);
    }
}

// These defaults are computed when asked rather than fixed. The face, caption and tooltip colours
// are translated from system colours at that moment, and the font is the site's ambient font.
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

// Zero defaults typed to match how ToStored writes choices (int32) and the mouse pointer (int16).
constexpr std::int32_t kNone = 0;
constexpr std::int16_t kNoPointer = 0;

using P = lumobuttonProperties;

} // namespace

lumobutton::lumobutton(ControlSite& site) : site_(site) {
    // The button is made focusable before any property is loaded.
    site_.SetAcceptsFocus(true);
}

lumobutton::~lumobutton() {
    // The popup menu is unset when the button is destroyed.
    UnsetPopupMenu();
}

void lumobutton::Changed(const char* name) {
    // Every property notice reaches the site under its Latin-1 name.
    site_.PropertyChanged(QString::fromLatin1(name));
}

std::uintptr_t lumobutton::hwnd() const {
    return site_.WindowHandle();
}

void lumobutton::SetBackColor(Colour value) {
    // The toolbar style tints its own face; every other style takes a user colour as the custom
    // scheme.
    if (p_.ButtonStyle != lumobuttonStyle::Toolbar) {
        // Under the custom scheme BackColorFor hands the current colour back, so a later
        // ApplyStyleColors keeps the colour set here.
        p_.ColorScheme = lumobuttonScheme::Custom;
    }
    Store(p_.BackColor, value, "BackColor");
}

// Order matters. The style's scheme and colours are taken first, SettleThemedStyle may then
// replace the themed style with the rounded one, and only then is the region cut, because its
// corners depend on the final style.
void lumobutton::SetButtonStyle(int value) {
    p_.ButtonStyle = static_cast<lumobuttonStyle>(value);
    ApplyStyleColors(true);
    SettleThemedStyle();
    ApplyRegion();
    Changed("ButtonStyle");
    Redraw();
}

void lumobutton::SetCaption(const QString& New_Caption) {
    Store(p_.Caption, New_Caption, "Caption");
    // The access key follows the caption: "Sa&ve" gives the key v.
    UpdateAccessKey();
}

void lumobutton::SetEnabled(bool value) {
    site_.SetEnabled(value);
    Store(p_.Enabled, value, "Enabled");
}

// The surface only receives the new font in mFont_FontChanged, which also redraws and raises the
// Font notice.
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
    // The hand itself is set on every mouse input; the standing pointer goes back to the default
    // so that the two do not fight.
    if (value) {
        // Pointer 0 is the default. Turning the hand off leaves the standing pointer as it is.
        p_.MousePointer = 0;
        site_.SetMousePointer(rewrix::MousePointer::Default);
    }
    Store(p_.HandPointer, value, "HandPointer");
}

void lumobutton::SetMode(int value) {
    p_.Mode = value;
    // Mode 0 is the push button, so going back to it drops any pressed look. Value is announced
    // too, because the mode decides whether Value is kept.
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
        // A custom icon replaces the hand and sets pointer 99 with the custom pointer kind.
        // Clearing the icon returns to pointer 0 and the default kind.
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
    // The number is passed on unchecked as a pointer kind.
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
        // The resize path redraws as well, after settling the style and cutting the region.
        RunResize();
    } else {
        Redraw();
    }
}

void lumobutton::SetVariant(PictureRef& field, const PictureRef& value, const char* name) {
    // While there is no normal picture, a hot or down picture is taken as the normal one instead,
    // and the variant field stays as it was.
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
    // Alignment only shows with a picture, so without one the redraw is skipped.
    if (p_.PictureNormal) {
        Redraw();
    }
}

void lumobutton::SetUseMaskColor(bool value) {
    p_.UseMaskColor = value;
    Changed("UseMaskColor");
    // The mask only applies to a picture, so without one the redraw is skipped.
    if (p_.PictureNormal) {
        Redraw();
    }
}

void lumobutton::SetValue(bool value) {
    // False in a toggle mode, or any value on a push button, drops the pressed look. True in a
    // toggle mode is left to Redraw, which draws a checked button pressed.
    if (p_.Mode == 0 || !value) {
        state_.DrawState = Normal;
    }
    // A push button has no value to keep.
    if (p_.Mode == 0) {
        Redraw();
    } else {
        Store(p_.Value, value, "Value");
    }
}

void lumobutton::SetColorScheme(int value) {
    // The chosen scheme is used as given; only SetButtonStyle lets the style replace the scheme.
    p_.ColorScheme = static_cast<lumobuttonScheme>(value);
    ApplyStyleColors();
    Changed("ColorScheme");
    Redraw();
}

void lumobutton::ApplyStyleColors(bool resetScheme) {
    // Example: SoftBlue with the Olive scheme resets to Silver, so BackColor becomes
    // ShiftColor(Rgb(212, 212, 212), 0.06f), which is Rgb(227, 227, 227).
    if (resetScheme) {
        p_.ColorScheme = static_cast<lumobuttonScheme>(
            SchemeForStyle(static_cast<int>(p_.ButtonStyle), static_cast<int>(p_.ColorScheme)));
    }
    // The four current fields go in, so any the style does not change are written back unchanged.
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
    // A caption with no key clears the site's access keys with an empty string.
    site_.SetAccessKeys(key.isNull() ? QString() : QString(key));
}

void lumobutton::ApplyRegion() {
    // The corners each style rounds off; 0 keeps the rectangle.
    static constexpr int kCorners[] = {0, 0, 3, 3, 0, 0, 4, 3, 0, 3, 4, 0, 0, 0};
    // The table is indexed by the style's number; a number past its end gets the plain rectangle.
    const auto style = static_cast<std::size_t>(p_.ButtonStyle);
    const int corner = style < std::size(kCorners) ? kCorners[style] : 0;
    const Surface& surface = site_.GetSurface();
    // The region call leaves out its last column and row: these bounds give the whole surface.
    const Rect rounded{0, 0, surface.Width() + 1, surface.Height() + 1};
    // A zero corner uses the surface's own rectangle, without the extra column and row.
    site_.SetWindowRegion(corner != 0 ? Region::FromRoundRectCall(rounded, corner, corner)
                                      : Region::FromRect(surface.GetRect()));
}

void lumobutton::RunResize() {
    // Fifteen pixels (220 twips) is the least a button can show itself in.
    constexpr int kMinimum = 15;
    const Surface& surface = site_.GetSurface();
    // The minimum is requested only when the surface is smaller in either direction. The region
    // and the redraw follow whatever size results.
    if (surface.Width() < kMinimum || surface.Height() < kMinimum) {
        site_.SetMinimumControlSize(kMinimum, kMinimum);
    }
    SettleThemedStyle();
    ApplyRegion();
    Redraw();
}

void lumobutton::InitialiseNew() {
    // A new button starts themed. SettleThemedStyle turns it into the blue rounded button at once
    // when visual styles are off, and ApplyStyleColors(true) then fits scheme and colours to
    // whichever style remains.
    p_.ShowFocusRect = true;
    p_.Enabled = true;
    site_.SetEnabled(true);
    p_.ButtonStyle = lumobuttonStyle::SystemTheme;
    SettleThemedStyle();
    p_.Caption = site_.DisplayName();
    FontDesc font = site_.AmbientFont();
    // The ambient font is kept except for its face, which is replaced by Tahoma.
    font.face = QStringLiteral("Tahoma");
    p_.Font = font;
    // Pushes the font to the surface, redraws and raises the Font notice.
    mFont_FontChanged(QStringLiteral("Font"));
    p_.PictureOpacity = 255;
    p_.PictureOpacityOnOver = 255;
    p_.PictureAlign = lumobuttonPictureAlign::LeftOfCaption;
    p_.CaptionAlign = lumobuttonCaptionAlign::AlignCenter;
    p_.UseMaskColor = true;
    // Same colour as the MaskColor default in the stored table.
    p_.MaskColor = Rgb(224, 224, 224);
    ApplyStyleColors(true);
    UpdateAccessKey();
    site_.Present();
}

void lumobutton::AmbientChanged(const QString& name) {
    // IsDefault is refreshed on every ambient change, but only the four names below, matched
    // without regard to case, lead to a redraw.
    state_.IsDefault = site_.DisplayAsDefault();
    auto is = [&name](const char* n) {
        return name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0;
    };
    // The default look, the container's colour, the visual style or the system colours changed.
    if (is("DisplayAsDefault") || is("BackColor") || is("Palette") || is("Style")) {
        Redraw();
    }
}

bool lumobutton::ThemeActive() {
    // Visual styles are checked once per button and cached, so a later change of the system
    // setting is not seen.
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
        // The scheme is set to Blue before colours are applied without a reset, so Blue is the
        // scheme the colours use.
        ApplyStyleColors();
    }
}

void lumobutton::Redraw() {
    Surface& surface = site_.GetSurface();
    // The surface is cleared to the button face before painting.
    surface.SetBackColour(SystemColourRef(15));
    surface.Clear();
    // A checked button shows pressed whatever the input last made of it, except in the two
    // styles that draw their checked look themselves.
    const lumobuttonStyle style = p_.ButtonStyle;
    // For example, a Glass button with a nonzero Mode and Value true is drawn Down even after the
    // mouse has left it.
    if (p_.Mode != 0 && style != lumobuttonStyle::Standard && style != lumobuttonStyle::SoftBevel &&
        p_.Value) {
        state_.DrawState = Down;
    }
    // A failing redraw ends there; what was painted stays.
    try {
        lumobuttonPainted painted = PaintLumobutton(surface, p_, state_, site_.UserMode());
        // Only the layout part of state_ is replaced; the draw state and the flags stay.
        static_cast<lumobuttonLayout&>(state_) = std::move(painted.layout);
        // The soft bevel's caption colour stays until a draw in another state.
        if (style == lumobuttonStyle::SoftBevel) {
            p_.ForeColor = painted.foreColor;
        }
    } catch (const std::exception& error) {
        // The flag is function-static, so it is shared by every button and handed to
        // LogDrawingFailure with each failure.
        static bool logged = false;
        LogDrawingFailure(logged, "image button", error);
    }
    // The surface is presented whether or not painting threw.
    site_.Present();
}

// Reads or writes one member of p_ through a pointer to member, converting with ToStored and
// FromStored.
template <auto Member> StoredValue lumobutton::GetField(const lumobutton& button) {
    return ToStored(button.p_.*Member);
}
template <auto Member> void lumobutton::SetField(lumobutton& button, const StoredValue& value) {
    FromStored(value, button.p_.*Member);
}
// Builds a row whose key equals its name and whose one default serves both reading and saving.
// Rows written out in full in the table differ in key, defaults or a trailing flag.
template <auto Member>
StoredProperty<lumobutton> lumobutton::Row(const char* name, StoredDefault<lumobutton> byDefault,
                                           bool redraws, int loadOrder, int saveOrder,
                                           const char* description, const char* category) {
    return {name,    name,      GetField<Member>, SetField<Member>, byDefault, byDefault,
            redraws, loadOrder, saveOrder,        description,      category};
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
    Row<&P::HandPointer>("HandPointer", false, true, 8, 11,
                         "Returns/sets a value to determine whether the control uses the system's "
                         "hand pointer as its cursor.",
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
        "Returns/sets the picture displayed when the control is pressed down or in checked state."),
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
    Row<&P::PicturePushOnHover>("PicturePushOnHover", false, true, 17, 19,
                                "Returns/Sets a value to determine whether to Push picture when "
                                "Mouse is over the control."),
    Row<&P::PictureOpacity>("PictureOpacity", std::int16_t{255}, true, 14, 21,
                            "Returns/Sets a byte value to control the Opacity of the Picture."),
    Row<&P::PictureOpacityOnOver>("PictureOpacityOnOver", std::int16_t{255}, true, 15, 22,
                                  "Returns/Sets a byte value to control the Opacity of the Picture "
                                  "when Mouse is over the button."),
    Row<&P::RightToLeft>("RightToLeft", false, true, 34, 33,
                         "Returns/Sets a value to determine whether to display text in RTL mode."),
    // Its save default is the empty text, which no number equals: always written.
    {"CaptionEffects", "CaptionEffects", GetField<&P::CaptionEffects>, SetField<&P::CaptionEffects>,
     kNone, kNone, true, 22, 24, "Returns/Sets the Special Effects apply to the caption.", nullptr,
     true},
    Row<&P::ShowFocusRect>("ShowFocusRect", false, false, 1, 1,
                           "Returns/Sets a value to show Focusrect when the button has focus"),
    Row<&P::UseMaskColor>("UseMaskColor", true, true, 21, 25,
                          "Returns/sets a value to determine whether to use MaskColor to create "
                          "transparent areas of the picture."),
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

const StoredTable<lumobutton>& lumobutton::StoredProperties() {
    // The same table drives loading, saving and the published property list.
    return kStoredProperties;
}

void lumobutton::LoadProperties(const PropertyBag& bag) {
    // Loading only fills p_. The lines after it hand each value that lives in the site or surface
    // over to it, and RunResize last settles a loaded themed style, cuts the region and redraws.
    LoadStored(*this, bag, StoredProperties());
    site_.GetSurface().SetFont(p_.Font);
    site_.SetMousePointer(static_cast<rewrix::MousePointer>(p_.MousePointer));
    if (p_.MouseIcon) {
        site_.SetMouseIcon(Picture{p_.MouseIcon->ToImageFile()});
    }
    site_.SetEnabled(p_.Enabled);
    UpdateAccessKey();
    state_.IsDefault = site_.DisplayAsDefault();
    // The pointing hand always exists here, so HandPointer stays as stored. Leave notices and
    // the parent's activation come from the host: there are no window messages to hook.
    RunResize();
}

void lumobutton::SaveProperties(PropertyBag& bag) {
    // Saving reads p_ through the same table; no site state is consulted.
    SaveStored(*this, bag, StoredProperties());
}

const std::vector<lumobuttonMember>& LumobuttonPublishedProperties() {
    // Built on the first call, with one entry per table row in table order, hwnd included. Only
    // name, description and category are taken.
    static const std::vector<lumobuttonMember> kProperties = [] {
        std::vector<lumobuttonMember> out;
        for (const auto& row : lumobutton::StoredProperties()) {
            out.push_back({row.name, row.description, row.category});
        }
        return out;
    }();
    return kProperties;
}

const std::vector<lumobuttonMember>& LumobuttonPublishedEvents() {
    using E = lumobuttonEvents;
    // MouseMove carries 0 where the other events carry their lumobuttonEvents value.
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
    // Neither menu method has a category.
    static const std::vector<lumobuttonMember> kMethods = {
        {"SetPopupMenu", "Sets a dropdown menu to the button.", nullptr},
        {"UnsetPopupMenu", "Unsets a popupmenu that was previously set for that button.", nullptr},
    };
    return kMethods;
}

} // namespace rewrix
