#pragma once

#include "toolkit/Colour.h"
#include "toolkit/FontDesc.h"
#include "toolkit/Geometry.h"
#include "toolkit/PictureObject.h"
#include "widgets/lumobutton/lumobuttonValues.h"

#include <QChar>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>

namespace rewrix {

class Surface;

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
    Colour BackColor = 0;
    lumobuttonStyle ButtonStyle = lumobuttonStyle::Standard;
    QString Caption;
    lumobuttonCaptionAlign CaptionAlign = lumobuttonCaptionAlign::AlignLeft;
    int DropDownSymbol = 0;
    bool DropDownSeparator = false;
    int DisabledPictureMode = 0;
    bool Enabled = false;
    FontDesc Font;
    Colour ForeColor = 0;
    Colour ForeColorHover = 0;
    bool HandPointer = false;
    Colour MaskColor = 0;
    int Mode = 0;
    PictureRef MouseIcon;
    std::int16_t MousePointer = 0;
    PictureRef PictureNormal;
    PictureRef PictureHot;
    PictureRef PictureDown;
    lumobuttonPictureAlign PictureAlign = lumobuttonPictureAlign::LeftEdge;
    bool PictureShadow = false;
    lumobuttonPictureEffect PictureEffectOnOver = lumobuttonPictureEffect::EffectNone;
    lumobuttonPictureEffect PictureEffectOnDown = lumobuttonPictureEffect::EffectNone;
    bool PicturePushOnHover = false;
    std::uint8_t PictureOpacity = 0;
    std::uint8_t PictureOpacityOnOver = 0;
    bool RightToLeft = false;
    lumobuttonCaptionEffect CaptionEffects = lumobuttonCaptionEffect::CaptionPlain;
    bool ShowFocusRect = false;
    bool UseMaskColor = false;
    bool Value = false;
    QString TooltipTitle;
    QString ToolTip;
    Colour TooltipBackColor = 0;
    int ToolTipIcon = 0;
    int ToolTipType = 0;
    lumobuttonScheme ColorScheme = lumobuttonScheme::Blue;
};

// What a redraw laid out; the next redraw starts from it.
struct lumobuttonLayout {
    Rect CaptionRect;
    Rect PictureRect;
    Rect SymbolRect;
    PictureRef CurrentPicture;
    int PicWidth = 0;
    int PicHeight = 0;
};

// The button's working state; the input handlers move it, the drawing reads it.
struct lumobuttonState : lumobuttonLayout {
    int DrawState = Normal;
    bool MouseHeld = false;
    bool CursorInside = false;
    bool HasFocus = false;
    bool SpaceHeld = false;
    bool ParentActive = false;
    bool IsDefault = false;
    int LastButton = 0;
    int LastShift = 0;
    float LastX = 0;
    float LastY = 0;
    bool PopupAttached = false;
    bool PopupOpen = false;
    bool PopupClosedOver = false;
    int PopupAlign = 0;
    int PopupFlags = 0;
    bool TipRightToLeft = false;
    bool ThemeChecked = false;
    bool ThemeActive = false;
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
