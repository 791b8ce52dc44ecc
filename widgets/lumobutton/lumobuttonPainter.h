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

// One redraw of an image button on a surface: the drawing primitives, the fourteen style
// recipes, the layout of caption, picture and drop-down symbol, and the picture blending. It
// reads only the button's properties and state and writes only the surface.
class lumobuttonPainter {
public:
    lumobuttonPainter(Surface& surface, const lumobuttonProperties& properties,
                      const lumobuttonState& state, bool userMode);

    // Paints the face of the style in its state on the cleared surface and returns what it laid
    // out; a picture placement that a recipe leaves unchanged keeps the last one.
    lumobuttonLayout Paint();
    // The caption colour the soft bevel sets for itself on every draw.
    Colour ForeColor() const { return foreColor_; }

    // A w × h gradient from c1 to c2: direction 0 left to right, 1 top to bottom, 2 from the
    // top-left to the bottom-right corner, 3 from the bottom-left to the top-right corner.
    static void DrawGradient(Surface& surface, int x, int y, int w, int h, Colour c1, Colour c2,
                             int direction);
    // The glyph the symbol font shows for `digit` in a cell whose top-left corner is (x, y):
    // 3, 4, 5 and 6 are triangles pointing left, right, up and down; the other characters draw
    // nothing.
    static void DrawSymbolGlyph(Surface& surface, int x, int y, QChar digit, Colour colour);
    // The effect tables: lighter while hot or pressed, darker.
    static const std::array<std::uint8_t, 256>& LighterTable();
    static const std::array<std::uint8_t, 256>& DarkerTable();

private:
    // Primitives.
    void DrawLine(int x1, int y1, int x2, int y2, Colour colour);
    void DrawFrame(int x, int y, int w, int h, Colour colour);
    void FillButton(Colour colour);
    void DrawCorners(Colour colour);
    void DrawEdge3D(int edge);
    void DrawGradient(int x, int y, int w, int h, Colour c1, Colour c2, int direction = 1);

    // The recipes.
    void PaintEdgeFamily(lumobuttonDrawState state);
    void PaintEdgeFocus(lumobuttonDrawState state);
    void PaintRoundedRim(lumobuttonDrawState state);
    void PaintRoundedRimFace(lumobuttonDrawState state);
    void PaintRim(Colour r1, Colour r2, Colour r34, Colour r56, Colour r7, Colour r8);
    void PaintSoftBlue(lumobuttonDrawState state);
    void PaintSoftBlueLit(bool down);
    void PaintToolbar(lumobuttonDrawState state);
    void PaintWarmGradient(lumobuttonDrawState state);
    void PaintSoftBevel(lumobuttonDrawState state);
    void PaintLightFrame(lumobuttonDrawState state);
    void PaintSplitGradient(lumobuttonDrawState state);
    void PaintGlass(lumobuttonDrawState state);
    void PaintTopBand(lumobuttonDrawState state);
    void PaintThemed(lumobuttonDrawState state);

    // Caption, picture and symbol, the common second half of every style.
    void DrawCaptionAndPicture();
    void ChoosePicture();
    void LayoutCaption();
    void MakeRoomForPicture(Rect& c) const;
    void LayoutPicture();
    void DrawSeparator();
    void PushContent();
    void DrawCaptionText(const Rect& r, Colour colour, int dx, int dy);
    void UnderlineAccessKey(const Rect& box, const QString& text, qsizetype key, Colour colour);
    void DrawCaptionEffect();

    // The pictures. k = -1 draws the picture itself, any other k its silhouette in colour k.
    void DrawPicture(const Rect& r, std::int32_t k);
    void DrawPictureShadow();
    // The opacity a pixel of the picture is drawn with, before its own alpha.
    int PictureOpacity(bool alpha) const;

    bool DropDownRoom() const;
    bool IsStyle(std::initializer_list<lumobuttonStyle> styles) const;

    Surface& s_;
    const lumobuttonProperties& p_;
    const lumobuttonState& in_;
    const bool userMode_;
    // Mode is not push and Value is set.
    const bool checked_;
    const lumobuttonDrawState drawState_;
    lumobuttonLayout layout_;
    Colour foreColor_;
    // The face colour as an explicit one.
    const Colour b_;
    int w_ = 0;
    int h_ = 0;
};

} // namespace rewrix
