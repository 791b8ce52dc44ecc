/*
 * Resolves system colour numbers and references into plain colours. A fixed classic table, indexed
 * by number, decides which numbers have a colour at all. When the source is anything other than
 * Classic and a Qt GUI application exists, numbers that map to a palette role, and grey text, are
 * read from the application's palette instead. The source sits in one file-level variable that
 * every lookup reads, so changing it alters every later translation, including the background of
 * each surface clear.
 */
#include "toolkit/SystemColours.h"

#include <QGuiApplication>
#include <QPalette>

#include <array>

namespace rewrix {
namespace {

struct ClassicEntry {
    // False for a number that has no colour; such a number resolves to nothing under every source.
    bool present;
    Colour value;
};

// Indexed directly by colour number: each entry's position is its number, as the trailing comments
// give.
constexpr std::array<ClassicEntry, 31> kClassic = {{
    {true, Rgb(200, 200, 200)}, // 0 scroll bar
    {true, Rgb(0, 0, 0)},       // 1 desktop
    {true, Rgb(153, 180, 209)}, // 2 active caption
    {true, Rgb(191, 205, 219)}, // 3 inactive caption
    {true, Rgb(240, 240, 240)}, // 4 menu
    {true, Rgb(255, 255, 255)}, // 5 window
    {true, Rgb(100, 100, 100)}, // 6 window frame
    {true, Rgb(0, 0, 0)},       // 7 menu text
    {true, Rgb(0, 0, 0)},       // 8 window text
    {true, Rgb(0, 0, 0)},       // 9 caption text
    {true, Rgb(180, 180, 180)}, // 10 active border
    {true, Rgb(244, 247, 252)}, // 11 inactive border
    {true, Rgb(171, 171, 171)}, // 12 application workspace
    {true, Rgb(51, 153, 255)},  // 13 highlight
    {true, Rgb(255, 255, 255)}, // 14 highlight text
    {true, Rgb(240, 240, 240)}, // 15 button face
    {true, Rgb(160, 160, 160)}, // 16 button shadow
    {true, Rgb(109, 109, 109)}, // 17 grey text
    {true, Rgb(0, 0, 0)},       // 18 button text
    {true, Rgb(67, 78, 84)},    // 19 inactive caption text
    {true, Rgb(255, 255, 255)}, // 20 button highlight
    {true, Rgb(105, 105, 105)}, // 21 3-D dark shadow
    {true, Rgb(227, 227, 227)}, // 22 3-D light
    {true, Rgb(0, 0, 0)},       // 23 tooltip text
    {true, Rgb(255, 255, 225)}, // 24 tooltip background
    {false, 0},                 // 25 has no colour
    {true, Rgb(0, 102, 204)},   // 26 hot-tracked item
    {true, Rgb(185, 209, 234)}, // 27 gradient of active caption
    {true, Rgb(215, 228, 242)}, // 28 gradient of inactive caption
    {true, Rgb(51, 153, 255)},  // 29 menu highlight
    {true, Rgb(240, 240, 240)}, // 30 menu bar
}};

SystemColourSource gSource = SystemColourSource::Classic;

// Only the numbers listed map to a palette role; every other number keeps its classic value under
// the palette source, except grey text below.
std::optional<QPalette::ColorRole> PaletteRole(int number) {
    switch (number) {
    case ColourWindow:
        return QPalette::Base;
    case ColourWindowText:
    case ColourMenuText:
        return QPalette::WindowText;
    case ColourHighlight:
    case ColourMenuHighlight:
        return QPalette::Highlight;
    case ColourHighlightText:
        return QPalette::HighlightedText;
    case ColourButtonFace:
    case ColourMenu:
    case ColourMenuBar:
        return QPalette::Button;
    case ColourButtonShadow:
        return QPalette::Mid;
    case ColourButtonText:
        return QPalette::ButtonText;
    case ColourButtonHighlight:
        return QPalette::Light;
    case Colour3DDarkShadow:
        return QPalette::Dark;
    case Colour3DLight:
        return QPalette::Midlight;
    case ColourInfoText:
        return QPalette::ToolTipText;
    case ColourInfoBackground:
        return QPalette::ToolTipBase;
    default:
        return std::nullopt;
    }
}

} // namespace

void SetSystemColourSource(SystemColourSource source) {
    gSource = source;
}
SystemColourSource GetSystemColourSource() {
    return gSource;
}

std::optional<Colour> ClassicSystemColour(int number) {
    if (number < 0 || number >= static_cast<int>(kClassic.size()) || !kClassic[number].present) {
        return std::nullopt;
    }
    return kClassic[number].value;
}

std::optional<Colour> SystemColour(int number) {
    auto classic = ClassicSystemColour(number);
    // The classic table decides existence, so a number it lacks is absent under every source;
    // without a GUI application there is no palette to read.
    if (!classic || gSource == SystemColourSource::Classic || !qGuiApp) {
        return classic;
    }
    if (auto role = PaletteRole(number)) {
        // The active group gives the colours of a focused window.
        const QColor c = QGuiApplication::palette().color(QPalette::Active, *role);
        return Rgb(c.red(), c.green(), c.blue());
    }
    // Grey text has no role of its own and takes the disabled text colour.
    if (number == ColourGreyText) {
        const QColor c = QGuiApplication::palette().color(QPalette::Disabled, QPalette::Text);
        return Rgb(c.red(), c.green(), c.blue());
    }
    return classic;
}

Colour TranslateColour(Colour colour) {
    if (!IsSystemColour(colour)) {
        return colour;
    }
    // Clearing the top bit leaves the colour number; numbers above 0xFF, and numbers without a
    // colour, become 0xFFFFFFFF. Example: 0x8000000F gives 15, which under the classic source is
    // the table's Rgb(240, 240, 240).
    const Colour number = colour & 0x7FFFFFFFu;
    if (number > 0xFF) {
        return 0xFFFFFFFFu;
    }
    auto value = SystemColour(static_cast<int>(number));
    return value ? *value : 0xFFFFFFFFu;
}

} // namespace rewrix
