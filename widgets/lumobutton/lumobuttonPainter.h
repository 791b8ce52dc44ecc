#pragma once

#include "toolkit/Colour.h"
#include "toolkit/Geometry.h"
#include "toolkit/PictureObject.h"

#include <QChar>
#include <QImage>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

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

// A read-only copy of everything a redraw depends on: the properties and the input state.
struct lumobuttonLook {
    lumobuttonStyle style = lumobuttonStyle::Standard;
    lumobuttonScheme scheme = lumobuttonScheme::Blue;
    lumobuttonCaptionAlign captionAlign = lumobuttonCaptionAlign::AlignLeft;
    lumobuttonPictureAlign pictureAlign = lumobuttonPictureAlign::LeftEdge;
    lumobuttonDrawState state = Normal;
    Colour backColor = 0;
    Colour foreColor = 0;
    Colour foreColorHover = 0;
    Colour maskColor = 0;
    QString caption;
    bool enabled = true;
    // Mode is not push and Value is set.
    bool checked = false;
    bool mouseHeld = false;
    bool cursorInside = false;
    bool hasFocus = false;
    bool isDefault = false;
    bool parentActive = false;
    bool userMode = true;
    bool showFocusRect = false;
    bool rightToLeft = false;
    bool useMaskColor = false;
    bool pictureShadow = false;
    bool picturePushOnHover = false;
    lumobuttonPictureEffect effectOnOver = lumobuttonPictureEffect::EffectNone;
    lumobuttonPictureEffect effectOnDown = lumobuttonPictureEffect::EffectNone;
    int pictureOpacity = 0;
    int pictureOpacityOnOver = 0;
    int disabledPictureMode = 0;
    lumobuttonCaptionEffect captionEffects = lumobuttonCaptionEffect::CaptionPlain;
    int dropDownSymbol = 0;
    bool dropDownSeparator = false;
    PictureRef pictureNormal;
    PictureRef pictureHot;
    PictureRef pictureDown;
};

// What a redraw laid out, and the caption colour the style leaves behind.
struct lumobuttonLayout {
    Rect captionRect;
    Rect pictureRect;
    Rect symbolRect;
    PictureRef currentPicture;
    int picWidth = 0;
    int picHeight = 0;
    // The soft bevel sets the ForeColor property itself on every draw.
    std::optional<Colour> foreColor;
};

// One redraw of an image button on a surface: the drawing primitives, the fourteen style
// recipes, the layout of caption, picture and drop-down symbol, and the picture blending. It
// reads only its look and writes only the surface.
class lumobuttonPainter {
public:
    // `previous` is what the last redraw laid out: a picture placement that a recipe leaves
    // unchanged keeps it.
    lumobuttonPainter(Surface& surface, const lumobuttonLook& look,
                      const lumobuttonLayout& previous);

    // Paints the face of the style in its state on the cleared surface.
    lumobuttonLayout Paint();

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
    void FocusRect(const Rect& r);

    // The recipes.
    void PaintStyle(lumobuttonStyle style, lumobuttonDrawState state);
    void PaintEdgeFamily(lumobuttonDrawState state);
    void PaintEdgeFocus(lumobuttonDrawState state);
    void PaintRoundedRim(lumobuttonDrawState state);
    void PaintRoundedRimFace(lumobuttonDrawState state);
    void PaintRoundedRimDown();
    void PaintRim(Colour r1, Colour r2, Colour r34, Colour r56, Colour r7, Colour r8);
    void PaintSoftBlue(lumobuttonDrawState state);
    void PaintSoftBlueHot();
    void PaintSoftBlueDown();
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
    void DrawDropDownSymbol();

    // The pictures. k = -1 draws the picture itself, any other k its silhouette in colour k.
    void DrawPicture(const Rect& r, std::int32_t k);
    Rect VisibleArea(int x, int y, int& w, int& h, const QImage& source) const;
    void BlendPicture(int x, int y, int w, int h, const PictureObject& picture, Colour t,
                      std::int32_t k);
    void BlendAlphaPicture(int x, int y, int w, int h, const PictureObject& picture,
                           std::int32_t k);
    void DrawPictureShadow();
    // The opacity a pixel of the picture is drawn with, before its own alpha.
    int PictureOpacity(bool alpha) const;
    // The colour a picture pixel is drawn in: solid, grey or through the state's effect table.
    struct PixelLook {
        bool solid = false;
        bool grey = false;
        int red = 0;
        int green = 0;
        int blue = 0;
        const std::array<std::uint8_t, 256>* table = nullptr;
        void Apply(int& r, int& g, int& b) const;
    };
    PixelLook PictureLook(std::int32_t k) const;

    bool DropDownRoom() const;
    bool IsStyle(std::initializer_list<lumobuttonStyle> styles) const;

    Surface& s_;
    const lumobuttonLook& look_;
    lumobuttonLayout layout_;
    Colour foreColor_;
    int w_ = 0;
    int h_ = 0;
};

} // namespace rewrix
