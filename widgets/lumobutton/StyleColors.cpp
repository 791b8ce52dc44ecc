/*
 * Maps a button style and colour scheme to the colours the button draws with. SchemeForStyle gives
 * the scheme a style switches to when it is chosen. StyleColorsFor then uses that scheme to pick
 * the back colour, sets the caption colour from a system colour, and decides the focus rectangle
 * and the toolbar's push on hover. It starts from the current set, so any field it does not change
 * comes back unchanged.
 */
#include "widgets/lumobutton/StyleColors.h"

#include "widgets/lumobutton/ButtonColors.h"
#include "widgets/lumobutton/lumobuttonPainter.h"

namespace rewrix {

namespace {

using Style = lumobuttonStyle;
using Scheme = lumobuttonScheme;

// Styles with their own palettes choose by scheme through pick. The plain styles take the system
// button face whatever the scheme, and unknown styles keep the current colour.
Colour BackColorFor(Style style, Scheme scheme, Colour current) {
    auto pick = [&](Colour blue, Colour olive, Colour silver) {
        switch (scheme) {
        case Scheme::Blue:
            return blue;
        case Scheme::Olive:
            return olive;
        case Scheme::Silver:
            return silver;
        default:
            return current; // the custom scheme keeps the user's colour
        }
    };
    switch (style) {
    case Style::RoundedRim:
        return pick(Rgb(236, 235, 231), Rgb(243, 238, 219), Rgb(240, 241, 252));
    case Style::SoftBlue:
        // The silver face is lightened: 0.06 × 255 = 15.3 is added to each channel, so 212 becomes
        // 227.
        return pick(Rgb(224, 236, 253), Rgb(232, 237, 222), ShiftColor(Rgb(212, 212, 212), 0.06f));
    case Style::WarmGradient:
        // 0.15 × 255 = 38.25 is added, giving Rgb(198, 196, 224).
        return pick(Rgb(202, 225, 252), Rgb(212, 214, 186), ShiftColor(Rgb(160, 158, 186), 0.15f));
    case Style::SplitGradient:
    case Style::TopBand:
        return pick(Rgb(173, 209, 255), Rgb(212, 214, 186), Rgb(224, 223, 227));
    case Style::Glass:
        return pick(Rgb(173, 209, 255), Rgb(212, 214, 186), Rgb(213, 214, 225));
    case Style::Standard:
    case Style::Flat:
    case Style::Toolbar:
    case Style::SoftBevel:
    case Style::LightFrame:
    case Style::Hover3D:
    case Style::HoverFlat:
        return TranslateColor(SystemColourRef(15));
    default:
        return current;
    }
}

} // namespace

// Example: SoftBlue and Glass always go silver, and the plain, rounded, bevel, frame and band
// styles go blue.
int SchemeForStyle(int buttonStyle, int colorScheme) {
    switch (static_cast<Style>(buttonStyle)) {
    case Style::SoftBlue:
    case Style::Glass:
        return static_cast<int>(Scheme::Silver);
    case Style::Standard:
    case Style::Flat:
    case Style::RoundedRim:
    case Style::Toolbar:
    case Style::SoftBevel:
    case Style::LightFrame:
    case Style::SplitGradient:
    case Style::TopBand:
        return static_cast<int>(Scheme::Blue);
    default: // the warm gradient keeps its scheme, and so do the themed style and unknown ones
        return colorScheme;
    }
}

StyleColorSet StyleColorsFor(int buttonStyle, int colorScheme, const StyleColorSet& current) {
    const auto style = static_cast<Style>(buttonStyle);
    StyleColorSet result = current;
    result.BackColor = BackColorFor(style, static_cast<Scheme>(colorScheme), current.BackColor);
    result.ForeColor = TranslateColor(SystemColourRef(18));
    result.ShowFocusRect =
        style == Style::Standard || style == Style::Flat || style == Style::Glass;
    // Only the toolbar turns push on hover on; no style here turns it off again.
    if (style == Style::Toolbar) {
        result.PicturePushOnHover = true;
    }
    return result;
}

} // namespace rewrix
