#pragma once

#include "toolkit/Colour.h"
#include "toolkit/FontDesc.h"
#include "toolkit/Geometry.h"
#include "toolkit/PictureObject.h"

#include <QChar>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace rewrix {

class Surface;

// Colour arithmetic of the image button; all results are explicit colours.

// Turns any stored colour (explicit or system) into an explicit one; -1
// (0xFFFFFFFF) when the value names no colour we know.
Colour TranslateColor(Colour colour);

// Moves each channel by f x 255, capped at 255 when f is positive and floored
// at 0 otherwise. The arithmetic is single precision on purpose: the stored
// style colours were computed that way, and double precision rounds some
// halves the other way.
Colour ShiftColor(Colour colour, float f);

// Channel-wise mean, halves going to the even neighbour.
Colour AverageColor(Colour a, Colour b);

// The colour scheme a style starts from: the silver one for the rounded
// glassy styles, blue for most, and whatever was chosen for the others.
int SchemeForStyle(int buttonStyle, int colorScheme);

struct StyleColorSet {
    Colour BackColor = 0;
    Colour ForeColor = 0;
    bool ShowFocusRect = false;
    bool PicturePushOnHover = false;
};

// The colours and focus look of a style in a scheme; what the style does not
// define is taken from `current`.
StyleColorSet StyleColorsFor(int buttonStyle, int colorScheme, const StyleColorSet& current);

// The access key a caption marks with "&" (in lower case), or a null QChar
// when it marks none. "&&" stands for a literal ampersand.
QChar AccessKeyOf(const QString& caption);

// A caption as the text call shows it: each "&" marks the next character as the access key
// and is not shown, "&&" shows one ampersand.
struct CaptionPrefix {
    QString text;
    // The position in `text` of the character shown underlined (the first marked one), or -1.
    qsizetype underline = -1;
};

CaptionPrefix StripCaptionPrefix(const QString& caption);

// What the button shows: nothing pressed, the cursor over it, pressed.
enum lumobuttonDrawState : int { Normal = 0, Hot = 1, Down = 2 };

// The values of ButtonStyle, ColorScheme, CaptionAlign and PictureAlign. The properties keep any
// number; one outside these lists draws as its recipe says for "any other".
enum class lumobuttonStyle : int {
    Standard = 0,
    Flat = 1,
    RoundedRim = 2,
    SoftBlue = 3,
    Toolbar = 4,
    WarmGradient = 5,
    SoftBevel = 6,
    LightFrame = 7,
    SplitGradient = 8,
    Glass = 9,
    TopBand = 10,
    Hover3D = 11,
    HoverFlat = 12,
    SystemTheme = 13,
};
enum class lumobuttonScheme : int { Blue = 0, Olive = 1, Silver = 2, Custom = 3 };
enum class lumobuttonCaptionAlign : int { AlignLeft = 0, AlignCenter = 1, AlignRight = 2 };
enum class lumobuttonPictureAlign : int {
    LeftEdge = 0,
    LeftOfCaption = 1,
    RightEdge = 2,
    RightOfCaption = 3,
    Background = 4,
    TopEdge = 5,
    TopOfCaption = 6,
    BottomEdge = 7,
    BottomOfCaption = 8,
};
enum class lumobuttonPictureEffect : int { EffectNone = 0, EffectLighter = 1, EffectDarker = 2 };
enum class lumobuttonCaptionEffect : int {
    CaptionPlain = 0,
    CaptionEmbossed = 1,
    CaptionEngraved = 2,
    CaptionShadowed = 3,
    CaptionGlowLight = 4,
    CaptionGlowDark = 5,
};

// The button's stored properties: the button keeps them, a redraw paints from them.
struct lumobuttonProperties {
    lumobuttonStyle ButtonStyle = lumobuttonStyle::Standard;
    lumobuttonScheme ColorScheme = lumobuttonScheme::Blue;
    lumobuttonCaptionAlign CaptionAlign = lumobuttonCaptionAlign::AlignLeft;
    lumobuttonCaptionEffect CaptionEffects = lumobuttonCaptionEffect::CaptionPlain;
    lumobuttonPictureAlign PictureAlign = lumobuttonPictureAlign::LeftEdge;
    lumobuttonPictureEffect PictureEffectOnOver = lumobuttonPictureEffect::EffectNone;
    lumobuttonPictureEffect PictureEffectOnDown = lumobuttonPictureEffect::EffectNone;
    QString Caption, TooltipTitle, ToolTip;
    FontDesc Font;
    Colour BackColor = 0, ForeColor = 0, ForeColorHover = 0, MaskColor = 0, TooltipBackColor = 0;
    bool Enabled = false, Value = false, UseMaskColor = false, RightToLeft = false;
    bool ShowFocusRect = false, HandPointer = false, DropDownSeparator = false;
    bool PictureShadow = false, PicturePushOnHover = false;
    int Mode = 0, DropDownSymbol = 0, DisabledPictureMode = 0, ToolTipIcon = 0, ToolTipType = 0;
    std::int16_t MousePointer = 0;
    std::uint8_t PictureOpacity = 0, PictureOpacityOnOver = 0;
    PictureRef PictureNormal, PictureHot, PictureDown, MouseIcon;
};

// What a redraw laid out; the next redraw starts from it.
struct lumobuttonLayout {
    Rect CaptionRect, PictureRect, SymbolRect;
    PictureRef CurrentPicture;
    int PicWidth = 0, PicHeight = 0;
};

// The button's working state; the input handlers move it, the drawing reads it.
struct lumobuttonState : lumobuttonLayout {
    int DrawState = Normal;
    bool MouseHeld = false, CursorInside = false, HasFocus = false, SpaceHeld = false;
    bool ParentActive = false, IsDefault = false;
    // The last press, which a double click repeats.
    int LastButton = 0, LastShift = 0;
    float LastX = 0, LastY = 0;
    // The drop-down menu: attached, open, closed with the cursor over the button; where it opens.
    bool PopupAttached = false, PopupOpen = false, PopupClosedOver = false;
    int PopupAlign = 0, PopupFlags = 0;
    bool ThemeChecked = false, ThemeActive = false;
};

// One redraw of an image button on a surface: paints the face of the style in its state on the
// cleared surface and returns what it laid out (a picture placement that a recipe leaves
// unchanged keeps the last one) and the caption colour, which the soft bevel sets for itself.
struct lumobuttonPainted {
    lumobuttonLayout layout;
    Colour foreColor;
};
lumobuttonPainted PaintLumobutton(Surface& surface, const lumobuttonProperties& properties,
                                  const lumobuttonState& state, bool userMode);

// A w × h gradient from c1 to c2: direction 0 left to right, 1 top to bottom, 2 from the top-left
// to the bottom-right corner, 3 from the bottom-left to the top-right corner.
void DrawLumobuttonGradient(Surface& surface, int x, int y, int w, int h, Colour c1, Colour c2,
                            int direction);
// The glyph the symbol font shows for `digit` in a cell whose top-left corner is (x, y): 3, 4, 5
// and 6 are triangles pointing left, right, up and down; the other characters draw nothing.
void DrawLumobuttonSymbol(Surface& surface, int x, int y, QChar digit, Colour colour);
// The picture effect tables: lighter while hot or pressed, darker.
const std::array<std::uint8_t, 256>& LumobuttonLighterTable();
const std::array<std::uint8_t, 256>& LumobuttonDarkerTable();

} // namespace rewrix
