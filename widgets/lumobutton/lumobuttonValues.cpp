#include "widgets/lumobutton/lumobuttonValues.h"

#include "toolkit/SystemColours.h"

#include <cmath>
#include <iterator>

namespace rewrix {

namespace {

int ShiftChannel(int channel, float f) {
    // Kept in float throughout: 60 + 0.3f * 255 is exactly 136.5 here and
    // rounds to 136, where a double sum would round up.
    const float shifted = static_cast<float>(channel) + f * 255.0f;
    return static_cast<int>(std::fmin(std::fmax(std::nearbyint(shifted), 0.0f), 255.0f));
}

int AverageChannel(int a, int b) {
    const int sum = a + b;
    const int down = sum / 2;
    if (sum % 2 == 0 || down % 2 == 0) {
        return down;
    }
    return down + 1;
}

// What each style brings: the scheme it starts from (-1 keeps the chosen one), whether its face
// is the system's button face or the style's own per scheme, and that face in the blue, olive
// and silver schemes (the custom scheme keeps the user's colour).
struct StyleSetup {
    int scheme;
    enum Face { System, Own, Keep } face;
    Colour blue, olive, silver;
    bool focusRect;
};
constexpr StyleSetup kStyleSetups[] = {
    {0, StyleSetup::System, 0, 0, 0, true},
    {0, StyleSetup::System, 0, 0, 0, true},
    {0, StyleSetup::Own, Rgb(236, 235, 231), Rgb(243, 238, 219), Rgb(240, 241, 252), false},
    {2, StyleSetup::Own, Rgb(224, 236, 253), Rgb(232, 237, 222), Rgb(227, 227, 227), false},
    {0, StyleSetup::System, 0, 0, 0, false},
    {-1, StyleSetup::Own, Rgb(202, 225, 252), Rgb(212, 214, 186), Rgb(198, 196, 224), false},
    {0, StyleSetup::System, 0, 0, 0, false},
    {0, StyleSetup::System, 0, 0, 0, false},
    {0, StyleSetup::Own, Rgb(173, 209, 255), Rgb(212, 214, 186), Rgb(224, 223, 227), false},
    {2, StyleSetup::Own, Rgb(173, 209, 255), Rgb(212, 214, 186), Rgb(213, 214, 225), true},
    {0, StyleSetup::Own, Rgb(173, 209, 255), Rgb(212, 214, 186), Rgb(224, 223, 227), false},
    {-1, StyleSetup::System, 0, 0, 0, false},
    {-1, StyleSetup::System, 0, 0, 0, false},
    {-1, StyleSetup::Keep, 0, 0, 0, false},
};

// An unknown style brings nothing.
const StyleSetup& SetupOf(int buttonStyle) {
    static constexpr StyleSetup kUnknown{-1, StyleSetup::Keep, 0, 0, 0, false};
    const bool known = buttonStyle >= 0 && buttonStyle < static_cast<int>(std::size(kStyleSetups));
    return known ? kStyleSetups[buttonStyle] : kUnknown;
}

} // namespace

Colour TranslateColor(Colour colour) {
    return TranslateColour(colour);
}

Colour ShiftColor(Colour colour, float f) {
    return Rgb(ShiftChannel(RedOf(colour), f), ShiftChannel(GreenOf(colour), f),
               ShiftChannel(BlueOf(colour), f));
}

Colour AverageColor(Colour a, Colour b) {
    return Rgb(AverageChannel(RedOf(a), RedOf(b)), AverageChannel(GreenOf(a), GreenOf(b)),
               AverageChannel(BlueOf(a), BlueOf(b)));
}

int SchemeForStyle(int buttonStyle, int colorScheme) {
    const int scheme = SetupOf(buttonStyle).scheme;
    return scheme < 0 ? colorScheme : scheme;
}

StyleColorSet StyleColorsFor(int buttonStyle, int colorScheme, const StyleColorSet& current) {
    const StyleSetup& setup = SetupOf(buttonStyle);
    StyleColorSet result = current;
    if (setup.face == StyleSetup::System) {
        result.BackColor = TranslateColor(SystemColourRef(15));
    } else if (setup.face == StyleSetup::Own && colorScheme >= 0 && colorScheme <= 2) {
        const Colour faces[] = {setup.blue, setup.olive, setup.silver};
        result.BackColor = faces[colorScheme];
    }
    result.ForeColor = TranslateColor(SystemColourRef(18));
    result.ShowFocusRect = setup.focusRect;
    // The toolbar style pushes its picture on hover; no style stops it.
    if (buttonStyle == 4) {
        result.PicturePushOnHover = true;
    }
    return result;
}

QChar AccessKeyOf(const QString& caption) {
    qsizetype at = caption.indexOf(u'&');
    if (at >= 0 && at + 1 < caption.size() && caption.at(at + 1) == u'&') {
        // A doubled ampersand: the key is the character after the next single "&". Without a
        // further ampersand there is no key at all (taking the caption's first character
        // instead would give "Save && Exit" the key s).
        at = caption.indexOf(u'&', at + 2);
    }
    if (at < 0 || at + 1 >= caption.size() || caption.at(at + 1) == u'&') {
        return {};
    }
    return caption.at(at + 1).toLower();
}

CaptionPrefix StripCaptionPrefix(const QString& caption) {
    CaptionPrefix out;
    out.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            out.text.append(caption.at(i));
            continue;
        }
        if (i + 1 >= caption.size()) {
            break; // a trailing marker marks nothing
        }
        if (caption.at(i + 1) == QLatin1Char('&')) {
            out.text.append(QLatin1Char('&'));
            ++i;
            continue;
        }
        if (out.underline < 0) {
            out.underline = out.text.size();
        }
    }
    return out;
}

} // namespace rewrix
