// One redraw of an image button: the drawing primitives, the fourteen style recipes (for each
// style and state, which primitives run, where and in which colours), the layout of caption,
// picture and drop-down symbol, and the pictures drawn pixel by pixel (opacity, the transparent
// colour, the hot and pressed effects, grey and solid silhouettes, the alpha channel of 32-bit
// bitmaps, and the shadow).

#include "widgets/lumobutton/lumobuttonPainter.h"

#include "toolkit/Rounding.h"
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"
#include "toolkit/VisualStyle.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

namespace rewrix {

namespace {

// Adds f as a share of the full 255 range, then rounds with std::nearbyint and clamps to 0..255:
// 250 with 0.1f gives 275.5, which clamps to 255.
int ShiftChannel(int channel, float f) {
    // Kept in float throughout: 60 + 0.3f * 255 is exactly 136.5 here and
    // rounds to 136, where a double sum would round up.
    const float shifted = static_cast<float>(channel) + f * 255.0f;
    return static_cast<int>(std::fmin(std::fmax(std::nearbyint(shifted), 0.0f), 255.0f));
}

// Floors the half-sum but breaks a tie toward the even neighbour: 3 and 4 give 7, floor 3 is odd,
// so 4; 5 and 4 give 9, floor 4 is even, so 4.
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
    // A row's index is its ButtonStyle number, the same numbering kRecipes uses; SchemeForStyle
    // hands this value out unless it is negative.
    int scheme;
    // StyleColorsFor reads this: System sets system colour 15, Own picks blue, olive or silver for
    // schemes 0, 1 and 2, Keep leaves the back colour alone.
    enum Face { System, Own, Keep } face;
    // Read only for Own rows; the zeros in the other rows are never used.
    Colour blue, olive, silver;
    // Copied into ShowFocusRect by StyleColorsFor.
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
    // A number outside 0..13, negative ones included, keeps the scheme and the back colour and
    // turns the focus rectangle off.
    static constexpr StyleSetup kUnknown{-1, StyleSetup::Keep, 0, 0, 0, false};
    const bool known = buttonStyle >= 0 && buttonStyle < static_cast<int>(std::size(kStyleSetups));
    return known ? kStyleSetups[buttonStyle] : kUnknown;
}

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

// Scales a channel by numerator/255 with a cap at 255: with 293, 200 maps to 58600 / 255 = 229 and
// 255 would map to 293, so it is capped; with 217, 255 maps to 217.
std::array<std::uint8_t, 256> MakeTable(int numerator) {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[static_cast<size_t>(i)] =
            static_cast<std::uint8_t>(std::min(255, i * numerator / 255));
    }
    return table;
}

// The surface's pixels in `r`, which lies on the surface, row by row.
std::vector<Colour> ReadSurface(const Surface& surface, const Rect& r) {
    const QImage& image = surface.Image();
    std::vector<Colour> out;
    out.reserve(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
    for (int y = r.top; y < r.bottom; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = r.left; x < r.right; ++x) {
            out.push_back(Rgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x])));
        }
    }
    return out;
}

// The part `part` (in picture coordinates) of an icon scaled to w × h on a canvas of colour t.
QImage IconCanvas(const QImage& source, const Rect& part, int w, int h, Colour t) {
    // The canvas is only as big as the visible part: shifting the painter by -part.left, -part.top
    // before drawing the whole scaled icon leaves exactly that part on it, and uncovered pixels
    // keep t, which the mask test in DrawPicture can skip.
    QImage canvas(part.Width(), part.Height(), QImage::Format_RGB32);
    canvas.fill(QColor(RedOf(t), GreenOf(t), BlueOf(t)));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-part.left, -part.top);
    painter.drawImage(QRect(0, 0, w, h), source);
    return canvas;
}

// The colour a picture pixel is drawn in: solid (k, unless -1), grey or through an effect table.
struct PixelLook {
    // -1 means the picture's own colours; anything else is the Colour of a silhouette.
    std::int32_t k = -1;
    bool grey = false;
    const std::array<std::uint8_t, 256>* table = nullptr;

    // Weights 0.3, 0.59 and 0.11, with the red share rounded on its own first: r = g = b = 100
    // gives 30 + 59 + 11 = 100.
    static int GreyOf(int r, int g, int b) {
        return RoundHalfEven(RoundHalfEven(r * 0.3) + g * 0.59 + b * 0.11);
    }
    // A solid colour wins over grey and grey over a table; with none set the channels stay as
    // read. The table lookups rely on channels of 0..255.
    void Apply(int& r, int& g, int& b) const {
        const auto solid = static_cast<Colour>(k);
        if (k != -1) {
            r = RedOf(solid);
            g = GreenOf(solid);
            b = BlueOf(solid);
        } else if (grey) {
            r = g = b = GreyOf(r, g, b);
        } else if (table) {
            r = (*table)[static_cast<size_t>(r)];
            g = (*table)[static_cast<size_t>(g)];
            b = (*table)[static_cast<size_t>(b)];
        }
    }
};

// Reads only the button's properties and state and writes only the surface.
class Painter {
public:
    // Keeps references to the surface, properties and state, so they must outlive the Painter. The
    // layout starts as a copy of the state's, from the previous draw; the button counts as checked
    // only with a non-zero Mode and a set Value.
    Painter(Surface& surface, const lumobuttonProperties& properties, const lumobuttonState& state,
            bool userMode)
        : s_(surface), p_(properties), in_(state), userMode_(userMode),
          checked_(properties.Mode != 0 && properties.Value),
          drawState_(static_cast<lumobuttonDrawState>(state.DrawState)), layout_(state),
          foreColor_(properties.ForeColor), b_(TranslateColor(properties.BackColor)),
          w_(surface.Width()), h_(surface.Height()) {}

    // Runs one recipe and returns its layout and foreColor_, which PaintSoftBevel may have
    // changed, for the caller to keep for the next draw.
    lumobuttonPainted Paint() {
        using P = Painter;
        // By style; the themed one draws only with visual styles (the button turned into the
        // rounded one without them).
        static constexpr void (P::*kRecipes[])(lumobuttonDrawState) = {
            &P::PaintEdgeFamily,    &P::PaintEdgeFamily,   &P::PaintRoundedRim, &P::PaintSoftBlue,
            &P::PaintToolbar,       &P::PaintWarmGradient, &P::PaintSoftBevel,  &P::PaintLightFrame,
            &P::PaintSplitGradient, &P::PaintGlass,        &P::PaintTopBand,    &P::PaintEdgeFamily,
            &P::PaintEdgeFamily,    &P::PaintThemed};
        // A negative style turns into a huge unsigned index and fails the bound, so nothing is
        // drawn and the layout comes back unchanged.
        const auto style = static_cast<std::size_t>(p_.ButtonStyle);
        if (style < std::size(kRecipes)) {
            (this->*kRecipes[style])(drawState_);
        }
        return {layout_, foreColor_};
    }

private:
    // S shifts a colour by f of the full channel range; A averages two colours channel by channel.
    static Colour S(Colour c, float f) { return ShiftColor(c, f); }
    static Colour A(Colour a, Colour b) { return AverageColor(a, b); }
    static Colour Sys(int number) { return TranslateColor(SystemColourRef(number)); }
    // Blends s over d with weight a out of 255 but divides by 256: a = 128, s = 255, d = 0 gives
    // 32640 / 256 = 127. DrawPicture uses it only for 0 < a < 255.
    static std::uint8_t Mix(int a, int s, int d) { return (a * s + (255 - a) * d) / 256; }

    // The symbol and the separator each reserve room at the right; either alone is enough.
    bool DropDownRoom() const { return p_.DropDownSymbol != 0 || p_.DropDownSeparator; }

    bool IsStyle(std::initializer_list<lumobuttonStyle> styles) const {
        return std::find(styles.begin(), styles.end(), p_.ButtonStyle) != styles.end();
    }

    void DrawGradient(int x, int y, int w, int h, Colour c1, Colour c2, int direction = 1) {
        DrawLumobuttonGradient(s_, x, y, w, h, TranslateColor(c1), TranslateColor(c2), direction);
    }

    void DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
        s_.DrawLine(x1, y1, x2, y2, TranslateColor(colour));
    }

    // A frame of zero or negative size is skipped; FrameRect outlines x..x+w by y..y+h one pixel
    // wide.
    void DrawFrame(int x, int y, int w, int h, Colour colour) {
        if (w > 0 && h > 0) {
            s_.FrameRect({x, y, x + w, y + h}, TranslateColor(colour));
        }
    }

    void FillButton(Colour colour) { s_.FillRect({0, 0, w_, h_}, TranslateColor(colour)); }

    // Sets the single pixel one step diagonally in from each of the four corners.
    void DrawCorners(Colour colour) {
        const Colour c = TranslateColor(colour);
        s_.SetPixel(1, 1, c);
        s_.SetPixel(1, h_ - 2, c);
        s_.SetPixel(w_ - 2, 1, c);
        s_.SetPixel(w_ - 2, h_ - 2, c);
    }

    // Edge 0 draws nothing.
    void DrawEdge3D(int edge) { s_.DrawEdge({0, 0, w_, h_}, edge); }

    // The bevel part follows the state; an enabled button at rest shows the default part when it
    // has focus or is the default and the parent is active, and a disabled button shows the
    // disabled part whatever its state.
    void PaintThemed(lumobuttonDrawState state) {
        s_.SetBackColour(SystemColourRef(15));
        PushButtonState part = PushButtonState::Disabled;
        if (p_.Enabled) {
            part = state == Normal ? PushButtonState::Normal
                   : state == Hot  ? PushButtonState::Hot
                                   : PushButtonState::Pressed;
            if (state == Normal && (in_.HasFocus || in_.IsDefault) && in_.ParentActive) {
                part = PushButtonState::Default;
            }
        }
        DrawPushButtonBevel(s_, s_.GetRect(), part);
        DrawCaptionAndPicture();
    }

    // Serves four style numbers. An enabled button fills the face first, then the caption and
    // picture, and only then its edges and frames, so these lie on top; a disabled button draws
    // its resting edge without filling the face.
    void PaintEdgeFamily(lumobuttonDrawState state) {
        using Style = lumobuttonStyle;
        // The resting edge: raised for the standard button, a thin rim for the flat one, none for
        // the others.
        const int resting = IsStyle({Style::Standard}) ? 5 : IsStyle({Style::Flat}) ? 4 : 0;
        if (!p_.Enabled) {
            DrawEdge3D(resting);
            DrawCaptionAndPicture();
            return;
        }
        if (checked_) {
            // Checked looks sunken (edge 10) in a face lightened by 0.02, except HoverFlat, which
            // draws no edge; only the standard style adds the focus frame inside it.
            FillButton(S(b_, 0.02f));
            DrawCaptionAndPicture();
            DrawEdge3D(IsStyle({Style::HoverFlat}) ? 0 : 10);
            if (p_.ShowFocusRect && in_.HasFocus && IsStyle({Style::Standard})) {
                DrawFrame(4, 4, w_ - 7, h_ - 7, Sys(12));
            }
            return;
        }
        FillButton(b_);
        DrawCaptionAndPicture();
        if (state == Normal) {
            DrawEdge3D(resting);
        } else if (state == Hot) {
            DrawEdge3D(IsStyle({Style::Flat, Style::HoverFlat}) ? 4 : 5);
        } else if (IsStyle({Style::Standard})) {
            DrawFrame(1, 1, w_ - 2, h_ - 2, Rgb(172, 168, 153));
            DrawFrame(0, 0, w_, h_, kBlack);
        } else if (IsStyle({Style::Hover3D})) {
            DrawEdge3D(10);
        } else {
            DrawFrame(0, 0, w_, h_, kWhite);
            // Its right and bottom lines fall outside the surface.
            DrawFrame(0, 0, w_ + 1, h_ + 1, Sys(17));
        }
        // The focus marks follow every enabled, unchecked state.
        PaintEdgeFocus(state);
    }

    // Needs focus or the default role. The dotted focus rectangle also needs user mode,
    // ShowFocusRect and an active parent, and sits 4 pixels in for the standard and Hover3D
    // styles, 3 for the rest.
    void PaintEdgeFocus(lumobuttonDrawState state) {
        using Style = lumobuttonStyle;
        if (!in_.HasFocus && !in_.IsDefault) {
            return;
        }
        if (userMode_ && p_.ShowFocusRect && in_.ParentActive) {
            const int inset = IsStyle({Style::Standard, Style::Hover3D}) ? 4 : 3;
            s_.DrawFocusRect({inset, inset, w_ - inset, h_ - inset});
        }
        // The default button's black frame, which a pressed button does not show.
        if (IsStyle({Style::Standard}) && state != Down) {
            // The edge and the system-colour frame stop a pixel short on the right and bottom, so
            // the full-size black frame drawn last keeps its own right and bottom lines.
            s_.DrawEdge({0, 0, w_ - 1, h_ - 1}, 5);
            DrawFrame(0, 0, w_ - 1, h_ - 1, Sys(12));
            DrawFrame(0, 0, w_, h_, kBlack);
        }
    }

    // Eight lines from the outside in: r2 the top row, r1 the row under it, r34 both outer side
    // columns, r56 both inner ones, r7 and r8 the two bottom rows, inner then outer.
    void PaintRim(Colour r1, Colour r2, Colour r34, Colour r56, Colour r7, Colour r8) {
        DrawLine(1, 2, w_ - 2, 2, r1);
        DrawLine(1, 1, w_ - 2, 1, r2);
        DrawLine(1, 1, 1, h_ - 2, r34);
        DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, r34);
        DrawLine(2, 2, 2, h_ - 3, r56);
        DrawLine(w_ - 3, 3, w_ - 3, h_ - 3, r56);
        DrawLine(2, h_ - 3, w_ - 2, h_ - 3, r7);
        DrawLine(2, h_ - 2, w_ - 2, h_ - 2, r8);
    }

    // The face of the rounded rim: silver for the silver scheme, plain for blue, olive and custom.
    void PaintRoundedRimFace(lumobuttonDrawState state) {
        const bool silver = p_.ColorScheme == lumobuttonScheme::Silver;
        const int half = RoundHalfEven(h_ / 2.0);
        // Pressed silver: a darker upper gradient ending 6 rows above the bottom and a light one
        // below, with a white inner frame; pressed in other schemes: a flat darker face with
        // shaded top and left lines.
        if (state == Down && silver) {
            DrawGradient(0, 0, w_, h_ - 6, S(b_, -0.2f), S(b_, 0.05f));
            DrawGradient(0, h_ - 6, w_, h_ - 1, S(b_, 0.08f), kWhite);
            DrawCaptionAndPicture();
            DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
        } else if (state == Down) {
            FillButton(S(b_, -0.05f));
            DrawCaptionAndPicture();
            DrawLine(1, 1, w_ - 2, 1, S(b_, -0.16f));
            DrawLine(1, 2, w_ - 2, 2, S(b_, -0.1f));
            DrawLine(1, h_ - 2, w_ - 2, h_ - 2, S(b_, 0.01f));
            DrawLine(1, 1, 1, h_ - 2, S(b_, -0.16f));
            DrawLine(2, 2, 2, h_ - 2, S(b_, -0.1f));
            DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, S(b_, 0.04f));
        } else if (silver) {
            DrawGradient(0, 0, w_, half, S(b_, 0.22f), b_);
            DrawGradient(0, half, w_, half, S(b_, -0.01f), S(b_, -0.15f));
            DrawCaptionAndPicture();
            if (state == Normal) {
                DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, kWhite);
                DrawLine(1, 1, 1, h_ - 2, kWhite);
            }
        } else {
            DrawGradient(0, 0, w_, h_, S(b_, 0.07f), b_);
            DrawGradient(0, 0, w_, 4, S(b_, 0.1f), S(b_, 0.08f));
            DrawCaptionAndPicture();
            if (state == Normal) {
                DrawLine(1, h_ - 2, w_ - 2, h_ - 2, S(b_, -0.09f));
                DrawLine(1, h_ - 3, w_ - 2, h_ - 3, S(b_, -0.05f));
                DrawLine(1, h_ - 4, w_ - 2, h_ - 4, S(b_, -0.01f));
                DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, S(b_, -0.08f));
                DrawLine(1, 1, 1, h_ - 2, A(kWhite, b_));
            }
        }
    }

    // Disabled buttons get a flat faded face and frame in every scheme and return early. Otherwise
    // the face is drawn only for schemes Blue to Custom, the hot rim in any scheme, and the marks,
    // focus rectangle and border only for drawn schemes.
    void PaintRoundedRim(lumobuttonDrawState state) {
        using C = lumobuttonScheme;
        const C scheme = p_.ColorScheme;
        // Schemes of their own draw only the hot rim: the host paints the rest.
        const bool drawn = scheme >= C::Blue && scheme <= C::Custom;
        if (!p_.Enabled) {
            // Disabled: a face averaged between system colour 15 and the lightened face, with
            // frame and corners in the face darkened by 0.1.
            FillButton(A(Sys(15), S(b_, 0.1f)));
            DrawCaptionAndPicture();
            DrawFrame(0, 0, w_, h_, S(b_, -0.1f));
            DrawCorners(S(b_, -0.1f));
            return;
        }
        if (drawn) {
            PaintRoundedRimFace(state);
        }
        // The hot rim keeps its fixed colours in every scheme and lies over the face when there is
        // one.
        if (state == Hot) {
            PaintRim(Rgb(253, 216, 137), Rgb(255, 240, 207), Rgb(249, 189, 73), Rgb(252, 210, 122),
                     Rgb(248, 179, 48), Rgb(229, 151, 0));
        }
        if (!drawn) {
            return;
        }
        // Marked means an active parent and focus or the default role; olive gets its own rim
        // colours, the other drawn schemes a shared set whose inner side colour is white in
        // silver.
        const bool marked = in_.ParentActive && (in_.HasFocus || in_.IsDefault);
        if (state == Normal && marked && scheme == C::Olive) {
            PaintRim(Rgb(194, 209, 143), Rgb(177, 203, 128), Rgb(160, 200, 104), Rgb(160, 200, 104),
                     Rgb(160, 200, 104), Rgb(168, 167, 102));
        } else if (state == Normal && marked) {
            PaintRim(Rgb(188, 212, 246), Rgb(206, 231, 255), Rgb(142, 175, 230),
                     scheme == C::Silver ? kWhite : Rgb(184, 209, 244), Rgb(137, 173, 228),
                     Rgb(105, 130, 238));
        }
        if (marked && p_.ShowFocusRect) {
            s_.DrawFocusRect({2, 2, w_ - 2, h_ - 2});
        }
        const Colour border = scheme == C::Olive ? Rgb(55, 98, 6) : Rgb(0, 60, 116);
        DrawFrame(0, 0, w_, h_, border);
        DrawCorners(S(border, 0.3f));
    }

    // Disabled returns after its own two frames and corners; enabled states get the active-parent
    // marks and then the corner pixels in every state.
    void PaintSoftBlue(lumobuttonDrawState state) {
        if (!p_.Enabled) {
            FillButton(S(b_, 0.03f));
            DrawCaptionAndPicture();
            DrawFrame(0, 0, w_, h_, S(b_, -0.25f));
            DrawFrame(1, 1, w_ - 2, h_ - 2, S(b_, 0.25f));
            DrawCorners(S(b_, -0.03f));
            return;
        }
        if (state == Normal) {
            DrawGradient(1, 1, w_ - 1, h_, S(b_, 0.05f), b_);
            // The lower gradient starts at RoundHalfEven(h_ / 2.0), row 12 for h_ = 24, over the
            // full-height one drawn before it.
            DrawGradient(1, RoundHalfEven(h_ / 2.0), w_ - 2, h_ - 2, S(b_, -0.02f), S(b_, -0.15f));
            DrawCaptionAndPicture();
            DrawFrame(0, 0, w_, h_, Rgb(112, 112, 112));
            DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
        } else {
            PaintSoftBlueLit(state == Down);
        }
        if (in_.ParentActive) {
            if (state == Normal && (in_.HasFocus || in_.IsDefault)) {
                DrawFrame(0, 0, w_, h_, Rgb(50, 117, 167));
                DrawFrame(1, 1, w_ - 2, h_ - 2, Rgb(72, 216, 251));
            }
            // The focus rectangle needs focus itself, not the default role; both marks need an
            // active parent.
            if (p_.ShowFocusRect && in_.HasFocus) {
                s_.DrawFocusRect({2, 2, w_ - 2, h_ - 2});
            }
        }
        DrawCorners(Rgb(95, 150, 190));
    }

    // Light blue with side bands five pixels wide, drawn across; darker, and shaded inside its
    // frame, while pressed.
    void PaintSoftBlueLit(bool down) {
        // With h_ = 24: half = 12, q = 10 and t = 11, so the upper bands cover rows 3 to 12 and
        // the lower bands rows 12 to 22.
        const int half = RoundHalfEven(h_ / 2.0);
        const int q = RoundHalfEven(h_ / 2.0 - 2);
        const int t = RoundHalfEven(h_ - h_ / 2.0 - 1);
        // Direction 0 shades across each 5-pixel band; the right bands swap their ends so both
        // sides run from the outer colour at the edge to the inner one.
        auto bands = [&](Colour upperOut, Colour upperIn, Colour lowerOut, Colour lowerIn) {
            DrawGradient(1, 3, 5, q, upperOut, upperIn, 0);
            DrawGradient(1, half, 5, t, lowerOut, lowerIn, 0);
            DrawGradient(w_ - 6, 3, 5, q, upperIn, upperOut, 0);
            DrawGradient(w_ - 6, half, 5, t, lowerIn, lowerOut, 0);
        };
        if (!down) {
            DrawGradient(1, 1, w_ - 2, half, Rgb(228, 247, 255), Rgb(218, 243, 255));
            DrawGradient(1, half, w_ - 2, h_ - 2, Rgb(193, 233, 255), Rgb(174, 225, 253));
            bands(Rgb(205, 238, 255), Rgb(228, 247, 255), Rgb(143, 214, 250),
                  S(Rgb(172, 225, 253), 0.01f));
            DrawCaptionAndPicture();
            DrawFrame(0, 0, w_, h_, Rgb(50, 117, 167));
            DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
            return;
        }
        // Pressed: two flat fills, a dark outer frame, three shading rows at the top and two
        // shaded lines in the left column, then darker bands.
        DrawGradient(1, 1, w_ - 1, h_, Rgb(194, 228, 246), Rgb(194, 228, 246));
        DrawGradient(1, half, w_ - 2, h_ - 2, Rgb(154, 210, 240), Rgb(154, 210, 240));
        DrawFrame(0, 0, w_, h_, Rgb(29, 65, 92));
        DrawLine(1, 1, w_ - 1, 1, Rgb(113, 156, 179));
        DrawLine(1, 2, w_ - 1, 2, Rgb(169, 198, 214));
        DrawLine(1, 3, w_ - 1, 3, Rgb(185, 217, 236));
        DrawLine(1, 1, 1, RoundHalfEven(h_ / 2.0 - 1), Rgb(115, 176, 207));
        DrawLine(1, half, 1, t, Rgb(43, 145, 197));
        bands(S(Rgb(145, 200, 230), 0.02f), S(Rgb(194, 228, 246), -0.01f),
              S(Rgb(78, 171, 220), 0.02f), S(Rgb(154, 210, 240), -0.01f));
        DrawCaptionAndPicture();
    }

    void PaintToolbar(lumobuttonDrawState state) {
        // The hot face and the frame in the blue, olive and silver schemes; the custom scheme
        // derives them from the face, any other has none.
        static constexpr Colour kHot[] = {Rgb(193, 210, 238), Rgb(212, 214, 186),
                                          Rgb(224, 223, 227)};
        static constexpr Colour kFrame[] = {Rgb(49, 106, 197), Rgb(147, 160, 112),
                                            Rgb(178, 180, 191)};
        const auto scheme = static_cast<std::size_t>(p_.ColorScheme);
        const bool known = scheme < std::size(kHot);
        const bool custom = p_.ColorScheme == lumobuttonScheme::Custom;
        const Colour h = known ? kHot[scheme] : custom ? b_ : kBlack;
        const Colour k = known ? kFrame[scheme] : custom ? S(b_, -0.12f) : kBlack;
        // Checked stays filled and framed in every state, a little lighter while the cursor is
        // inside (-0.01 against -0.05).
        if (checked_) {
            FillButton(S(h, in_.CursorInside ? -0.01f : -0.05f));
            DrawFrame(0, 0, w_, h_, k);
            DrawCaptionAndPicture();
            return;
        }
        // Unchecked: the plain face at rest, the hot colour lightened by 0.03 when hot and
        // darkened by 0.08 when pressed, framed only away from rest.
        FillButton(state == Normal ? b_ : S(h, state == Hot ? 0.03f : -0.08f));
        DrawCaptionAndPicture();
        if (state != Normal) {
            DrawFrame(0, 0, w_, h_, k);
        }
    }

    // Unchecked at rest: two gradients split at half the height and no frame. Every other case
    // fills one gradient and frames it.
    void PaintWarmGradient(lumobuttonDrawState state) {
        if (!checked_ && state == Normal) {
            const int half = RoundHalfEven(h_ / 2.0);
            DrawGradient(0, 0, w_, half, A(kWhite, S(b_, 0.08f)), b_);
            DrawGradient(0, half, w_, RoundHalfEven(h_ / 2.0 + 1), b_, S(b_, -0.15f));
            DrawCaptionAndPicture();
            return;
        }
        // A checked button shows pressed while the cursor is over it.
        const bool pressed = checked_ ? in_.CursorInside : state == Down;
        if (pressed) {
            DrawGradient(0, 0, w_, h_, Rgb(254, 145, 78), Rgb(255, 211, 142));
        } else if (checked_) {
            DrawGradient(0, 0, w_, h_, Rgb(255, 213, 140), Rgb(255, 173, 85));
        } else {
            DrawGradient(0, 0, w_, h_, Rgb(255, 244, 204), Rgb(255, 208, 145));
        }
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, Rgb(0, 0, 128));
    }

    // foreColor_ is set before anything is drawn, so this call's caption uses it; a checked button
    // forced to Down by a held mouse keeps the colour chosen for its real state.
    void PaintSoftBevel(lumobuttonDrawState state) {
        const Colour buttonText = Sys(18);
        // The caption turns white while pressed and stays so until a draw in another state.
        foreColor_ = state == Down ? kWhite : buttonText;
        // A checked button with the mouse held down draws pressed whatever the state.
        if (checked_ && in_.MouseHeld) {
            state = Down;
        }
        // A checked button not pressed is near-white with its own frame and its caption in the
        // button-text colour, plus lower shading when hot.
        if (checked_ && state != Down) {
            FillButton(Rgb(254, 254, 254));
            foreColor_ = buttonText;
            DrawCaptionAndPicture();
            DrawFrame(0, 0, w_, h_, Rgb(122, 152, 175));
            DrawCorners(S(Rgb(160, 179, 193), -0.2f));
            if (state == Hot) {
                DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, Rgb(242, 240, 237));
                DrawLine(2, h_ - 2, w_ - 2, h_ - 2, Rgb(228, 222, 216));
                DrawLine(1, h_ - 3, w_ - 1, h_ - 3, Rgb(239, 236, 232));
                DrawLine(1, h_ - 4, w_ - 1, h_ - 4, Rgb(250, 249, 248));
            }
        } else if (state == Normal) {
            FillButton(b_);
            DrawCaptionAndPicture();
        } else if (state == Hot) {
            const int half = RoundHalfEven(h_ / 2.0);
            DrawGradient(0, 0, w_, half, Rgb(254, 254, 253), Rgb(244, 244, 238));
            DrawGradient(0, half, w_, half, Rgb(244, 244, 238), Rgb(241, 241, 234));
            DrawCaptionAndPicture();
            DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, Rgb(234, 231, 224));
            DrawLine(w_ - 3, 2, w_ - 3, h_ - 2, Rgb(240, 240, 234));
            DrawLine(0, h_ - 4, w_, h_ - 4, Rgb(238, 237, 229));
            DrawLine(0, h_ - 3, w_, h_ - 3, Rgb(228, 225, 214));
            DrawLine(0, h_ - 2, w_, h_ - 2, Rgb(215, 210, 198));
            DrawFrame(0, 0, w_, h_, Rgb(206, 206, 195));
            DrawCorners(S(Rgb(212, 212, 201), -0.05f));
        } else {
            FillButton(Rgb(229, 228, 221));
            DrawCaptionAndPicture();
            DrawLine(1, 1, w_ - 2, 1, S(Rgb(220, 218, 209), -0.02f));
            DrawLine(1, 2, w_ - 2, 2, S(Rgb(227, 225, 218), -0.02f));
            DrawLine(1, h_ - 3, w_ - 2, h_ - 3, S(Rgb(230, 229, 222), 0.02f));
            DrawLine(1, h_ - 2, w_ - 2, h_ - 2, S(Rgb(235, 234, 229), 0.02f));
            DrawFrame(0, 0, w_, h_, Rgb(157, 157, 146));
            DrawCorners(S(Rgb(181, 180, 171), -0.2f));
        }
    }

    // Disabled or at rest: only the face, caption and picture; corner pixels in the face colour
    // appear only when disabled.
    void PaintLightFrame(lumobuttonDrawState state) {
        if (!p_.Enabled || state == Normal) {
            FillButton(b_);
            DrawCaptionAndPicture();
            if (!p_.Enabled) {
                DrawCorners(b_);
            }
            return;
        }
        if (state == Hot) {
            DrawGradient(1, 1, w_ - 2, h_ - 2, Rgb(241, 249, 253), Rgb(208, 236, 248));
            // The hot gradient is overdrawn flat from RoundHalfEven(h_ / 1.7) down: row 20 for h_
            // = 34.
            DrawGradient(1, RoundHalfEven(h_ / 1.7), w_ - 2, h_ - 2, Rgb(208, 236, 248),
                         Rgb(208, 236, 248));
        } else {
            DrawGradient(1, 1, w_ - 2, h_ - 2, Rgb(176, 222, 241), Rgb(219, 241, 249));
        }
        const Colour f = Rgb(97, 158, 202);
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, f);
        DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
        DrawCorners(S(f, 0.3f));
    }

    // u rows of upper gradient, then v rows from row u: h_ = 27 gives u = 10 and v = 17, filling
    // all 27 rows.
    void PaintSplitGradient(lumobuttonDrawState state) {
        const int u = RoundHalfEven(h_ / 2.7);
        const int v = RoundHalfEven(h_ - h_ / 2.7);
        const Colour border = S(b_, -0.34f);
        auto halves = [&](Colour c1, Colour c2, Colour c3, Colour c4) {
            DrawGradient(0, 0, w_, u, c1, c2);
            DrawGradient(0, u, w_, v, c3, c4);
        };
        auto pressed = [&] {
            halves(Rgb(255, 193, 88), Rgb(255, 175, 81), Rgb(255, 143, 70), Rgb(255, 211, 95));
        };
        // Checked: its own colours and frame, overdrawn with the pressed colours and a fresh frame
        // while the cursor is inside; the caption comes last, after the frame, unlike the other
        // states.
        if (checked_) {
            halves(Rgb(255, 217, 169), Rgb(255, 192, 111), Rgb(255, 171, 63), Rgb(255, 225, 117));
            DrawFrame(0, 0, w_, h_, border);
            if (in_.CursorInside) {
                pressed();
                DrawFrame(0, 0, w_, h_, border);
            }
            DrawCaptionAndPicture();
            return;
        }
        if (state == Normal) {
            FillButton(b_);
            // At rest: the face first, then the two halves derived from it.
            halves(A(S(b_, 0.09f), kWhite), A(S(b_, 0.07f), b_), b_, S(b_, 0.03f));
        } else if (state == Hot) {
            halves(Rgb(255, 255, 225), Rgb(255, 234, 172), Rgb(255, 215, 103), Rgb(255, 228, 153));
        } else {
            pressed();
        }
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, border);
    }

    // A disabled button never looks pressed. The white inner frame is h_ high from row 1, so its
    // bottom line falls outside; the bottom row then takes a darker line between columns 2 and w_
    // - 2.
    void PaintGlass(lumobuttonDrawState state) {
        const int half = RoundHalfEven(h_ / 2.0);
        const bool down = p_.Enabled && state == Down;
        const Colour middle = down ? S(b_, -0.1f) : b_;
        DrawGradient(0, 0, w_, half, kWhite, middle);
        DrawGradient(0, half, w_, h_, middle, down ? S(b_, -0.05f) : b_);
        DrawCaptionAndPicture();
        DrawFrame(1, 1, w_ - 2, h_, kWhite);
        DrawFrame(0, 0, w_, h_, S(b_, down ? -0.23f : -0.2f));
        DrawLine(2, h_ - 1, w_ - 2, h_ - 1, S(b_, down ? -0.4f : -0.25f));
        DrawCorners(S(b_, 0.05f));
        if (in_.ParentActive && p_.ShowFocusRect && (in_.HasFocus || in_.IsDefault)) {
            s_.DrawFocusRect({3, 3, w_ - 3, h_ - 3});
        }
    }

    void PaintTopBand(lumobuttonDrawState state) {
        // The shifts of the band, the lower gradient's ends, the border and the corners: disabled,
        // then normal, hot and pressed.
        static constexpr float kShifts[4][5] = {{0.05f, -0.02f, 0.08f, -0.2f, -0.23f},
                                                {0.1f, -0.05f, 0.1f, -0.33f, -0.36f},
                                                {0.15f, -0.05f, 0.2f, -0.28f, -0.36f},
                                                {0.1f, -0.08f, 0.05f, -0.36f, -0.36f}};
        // Row state + 1 for an enabled button, so the draw state's value must be 0, 1 or 2 to stay
        // in the table; row 0 for disabled.
        const float* f = kShifts[p_.Enabled ? state + 1 : 0];
        FillButton(p_.Enabled ? S(b_, -0.03f) : b_);
        DrawGradient(0, 0, w_, 5, S(A(b_, kWhite), f[0]), b_);
        // The lower gradient starts at row 6, leaving row 5 in the fill beneath the 5-row band.
        DrawGradient(0, 6, w_, h_ - 1, S(b_, f[1]), A(kWhite, S(b_, f[2])));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, S(b_, f[3]));
        DrawCorners(S(b_, f[4]));
    }

    // Recipes call this after painting the face. ChoosePicture sets the size that LayoutCaption
    // uses, whose rectangle LayoutPicture needs, and PushContent moves all three rectangles before
    // anything is drawn from them.
    void DrawCaptionAndPicture() {
        ChoosePicture();
        LayoutCaption();
        LayoutPicture();
        if (p_.DropDownSymbol != 0) {
            // A 15-column cell at the right, rows h_/2 - 7 to h_/2 + 8: 5 to 20 for h_ = 24.
            layout_.SymbolRect = {w_ - 15, RoundHalfEven(h_ / 2.0 - 7), w_,
                                  RoundHalfEven(h_ / 2.0 + 8)};
        }
        DrawSeparator();
        PushContent();

        // A picture pushed on hover rises out of its grey silhouette; any other may cast a shadow.
        const bool pushed = p_.PicturePushOnHover && drawState_ == Hot;
        const Rect& r = layout_.PictureRect;
        if (pushed) {
            // The silhouette in 192,192,192 stays put while the picture rises two pixels up and
            // left of it.
            DrawPicture(r, static_cast<std::int32_t>(TranslateColor(Rgb(192, 192, 192))));
        }
        DrawPicture(pushed ? r.Translated(-2, -2) : r, -1);
        if (p_.PictureShadow && !pushed) {
            DrawPictureShadow();
        }
        // An effect ends with its own plain pass, which the final pass below then covers.
        if (p_.CaptionEffects != lumobuttonCaptionEffect::CaptionPlain) {
            DrawCaptionEffect();
        }
        const Colour grey = TranslateColor(SystemColourRef(17));
        // The hover colour applies only while hot; disabled overrides both with system colour 17.
        const Colour fore = drawState_ == Hot ? p_.ForeColorHover : foreColor_;
        DrawCaptionText(layout_.CaptionRect, p_.Enabled ? TranslateColor(fore) : grey, 0, 0);
        if (p_.DropDownSymbol != 0) {
            // These styles are all in PushContent's list too, so a pressed symbol ends 2 pixels
            // down and right.
            if (drawState_ == Down &&
                IsStyle({lumobuttonStyle::Standard, lumobuttonStyle::Flat,
                         lumobuttonStyle::SoftBevel, lumobuttonStyle::LightFrame,
                         lumobuttonStyle::Hover3D, lumobuttonStyle::HoverFlat})) {
                layout_.SymbolRect = layout_.SymbolRect.Translated(1, 1);
            }
            s_.SetTextColour(p_.Enabled ? TranslateColor(foreColor_) : grey);
            // The first decimal digit of DropDownSymbol picks the triangle: 6 gives '6', 36 gives
            // '3'.
            DrawLumobuttonSymbol(s_, layout_.SymbolRect.left, layout_.SymbolRect.top,
                                 QString::number(p_.DropDownSymbol).at(0), s_.TextColour());
        }
    }

    // The picture of the state: a pressed or checked button falls back from the pressed picture to
    // the hot one, then to the normal one.
    void ChoosePicture() {
        // When no hot picture is set, hot falls back to normal; if the chosen reference is empty
        // the sizes are 0 and nothing is drawn.
        const PictureRef& hot = p_.PictureHot ? p_.PictureHot : p_.PictureNormal;
        const PictureRef& current = drawState_ == Down || checked_
                                        ? (p_.PictureDown ? p_.PictureDown : hot)
                                    : drawState_ == Hot ? hot
                                                        : p_.PictureNormal;
        layout_.CurrentPicture = current;
        layout_.PicWidth = current ? PictureObject::HimetricToPixels(current->Width()) : 0;
        layout_.PicHeight = current ? PictureObject::HimetricToPixels(current->Height()) : 0;
    }

    void LayoutCaption() {
        using P = lumobuttonPictureAlign;
        using A = lumobuttonCaptionAlign;
        const bool dropDown = DropDownRoom();
        const int pw = layout_.PicWidth;
        // 8 pixels of margin, 16 with drop-down room, 24 when the picture also sits at the right.
        int boxWidth = w_ - 8;
        if (dropDown) {
            boxWidth = (p_.PictureAlign == P::RightEdge || p_.PictureAlign == P::RightOfCaption)
                           ? w_ - 24
                           : w_ - 16;
        }
        const int measureFlags =
            TextMeasureOnly | TextWordBreak | (p_.RightToLeft ? TextRightToLeft : 0);
        // Measures the wrapped caption, markers stripped, without drawing; only the size is kept.
        const Rect measured =
            s_.DrawTextBox({0, 0, boxWidth, h_}, StripCaptionPrefix(p_.Caption).text, measureFlags);
        Rect c{0, 0, measured.Width(), measured.Height()};
        const int w = c.Width();
        const int h = c.Height();
        if (p_.CaptionAlign == A::AlignLeft) {
            c = c.Translated(2, (h_ - h) / 2);
        } else if (p_.CaptionAlign == A::AlignCenter) {
            // w_ = 100, a 40-pixel caption and pw = 16 give left (100 - 40 + 16) / 2 = 38; a
            // picture above or below then takes 8 back, centring the caption at 30.
            c = c.Translated((w_ - w + pw) / 2, (h_ - h) / 2);
            if (dropDown) {
                c = c.Translated(-8, 0);
            }
            if (p_.PictureAlign >= P::TopEdge && p_.PictureAlign <= P::BottomOfCaption) {
                c = c.Translated(-(pw / 2), 0);
            }
        } else if (p_.CaptionAlign == A::AlignRight) {
            // 4 pixels from the right: 100 - 40 - 4 = 56, and 16 fewer later with drop-down room.
            c = c.Translated(w_ - w - 4, (h_ - h) / 2);
        }
        // Gated on the normal picture, while pw and ph come from the current state's picture.
        if (p_.PictureNormal) {
            MakeRoomForPicture(c);
        }
        if (p_.CaptionAlign == A::AlignRight && dropDown) {
            c = c.Translated(-16, 0);
        }
        if (p_.ButtonStyle == lumobuttonStyle::SystemTheme) {
            // The themed bevel keeps its own border clear of the caption.
            c.left = std::max(c.left, 4);
            c.top = std::max(c.top, 4);
            c.right = std::min(c.right, s_.Width() - 4);
            c.bottom = std::min(c.bottom, s_.Height() - 4);
        }
        layout_.CaptionRect = c;
    }

    // A left picture makes a caption starting before pw + 4 start there, moving its right edge
    // too: 2..42 with pw = 16 becomes 20..62. A centred caption makes no room for a left picture
    // here.
    void MakeRoomForPicture(Rect& c) const {
        using P = lumobuttonPictureAlign;
        const bool centred = p_.CaptionAlign == lumobuttonCaptionAlign::AlignCenter;
        const int pw = layout_.PicWidth;
        const int ph = layout_.PicHeight;
        const P align = p_.PictureAlign;
        if ((align == P::LeftEdge || align == P::LeftOfCaption) && !centred && c.left < pw + 4) {
            c.left = pw + 4;
            c.right += pw + 4;
        } else if (align == P::RightEdge || align == P::RightOfCaption) {
            // Trims a caption running into a right picture and moves its left edge pw + 4 further
            // left; a centred one then moves 12 more.
            if (c.right > w_ - pw - 4) {
                c.right = w_ - pw - 4;
                c.left -= pw + 4;
            }
            c = c.Translated(centred ? -12 : 0, 0);
        } else if (align == P::Background && centred) {
            c = c.Translated(-16, 0);
        } else if (align == P::TopEdge || align == P::TopOfCaption) {
            c = c.Translated(0, ph / 2);
        } else if (align == P::BottomEdge || align == P::BottomOfCaption) {
            c = c.Translated(0, -(ph / 2));
        }
    }

    // Needs more than 8 pixels between the caption's right edge and the surface's: w_ = 100 with
    // the caption ending at 92 draws none. The two lines shade the colour at pixel 7,7, already
    // painted by the face, darker then lighter.
    void DrawSeparator() {
        if (!p_.DropDownSeparator || s_.Width() - 8 <= layout_.CaptionRect.right) {
            return;
        }
        Colour p = s_.Pixel(7, 7);
        DrawLine(w_ - 16, 3, w_ - 16, h_ - 3, ShiftColor(p, -0.1f));
        p = s_.Pixel(7, 7);
        DrawLine(w_ - 15, 3, w_ - 15, h_ - 3, ShiftColor(p, 0.1f));
    }

    // A pressed button of the styles with a sunken look moves its content by a pixel.
    void PushContent() {
        using S = lumobuttonStyle;
        // Only rectangles move, so each draw that follows in this call uses the pushed places.
        if (drawState_ == Down && IsStyle({S::Standard, S::Flat, S::WarmGradient, S::SoftBevel,
                                           S::LightFrame, S::TopBand, S::Hover3D, S::HoverFlat})) {
            layout_.CaptionRect = layout_.CaptionRect.Translated(1, 1);
            layout_.PictureRect = layout_.PictureRect.Translated(1, 1);
            layout_.SymbolRect = layout_.SymbolRect.Translated(1, 1);
        }
    }

    // Needs the caption rectangle, so it runs after LayoutCaption; without a normal picture the
    // previous picture rectangle stays.
    void LayoutPicture() {
        using P = lumobuttonPictureAlign;
        if (!p_.PictureNormal) {
            return;
        }
        const Rect& c = layout_.CaptionRect;
        const int pw = layout_.PicWidth;
        const int ph = layout_.PicHeight;
        const int middle = (h_ - ph) / 2;
        // These start from the previous layout; an alignment no branch matches keeps them.
        int left = layout_.PictureRect.left;
        int top = layout_.PictureRect.top;
        int shift = 8;
        const P align = p_.PictureAlign;
        // True for an empty caption as well, since std::all_of holds on an empty range.
        const bool blank = std::all_of(p_.Caption.begin(), p_.Caption.end(),
                                       [](QChar c) { return c == QLatin1Char(' '); });
        if (blank || align == P::Background) {
            left = (w_ - pw) / 2;
            top = middle;
        } else if (align == P::LeftEdge || align == P::LeftOfCaption) {
            left = align == P::LeftEdge ? 3 : c.left - pw - 4;
            top = middle;
            shift = 0;
        } else if (align == P::RightEdge || align == P::RightOfCaption) {
            left = align == P::RightEdge ? w_ - pw - 3 : c.right + 4;
            top = middle;
            // RightEdge with w_ = 100 and pw = 16 gives 81, then 65 with drop-down room, but never
            // left of c.right + 2: a caption ending at 70 puts it at 72.
            left = std::max(left - (DropDownRoom() ? 16 : 0), c.right + 2);
            shift = 0;
        } else if (align >= P::TopEdge && align <= P::BottomOfCaption) {
            left = (w_ - pw) / 2;
            top = align == P::TopEdge        ? 4
                  : align == P::TopOfCaption ? c.top - ph - 2
                  : align == P::BottomEdge   ? h_ - ph - 4
                                             : c.bottom + 2;
        } else {
            shift = 0;
        }
        // Only pictures centred across the button keep shift = 8, matching the 8 pixels a centred
        // caption moves.
        if (DropDownRoom()) {
            left -= shift;
        }
        layout_.PictureRect = {left, top, left + pw, top + ph};
    }

    // One caption pass, offset by dx, dy, that puts back the text colour it found.
    void DrawCaptionText(const Rect& r, Colour colour, int dx, int dy) {
        const Colour previous = s_.TextColour();
        const Rect box = r.Translated(dx, dy);
        const CaptionPrefix caption = StripCaptionPrefix(p_.Caption);
        const int flags = TextCentre | TextWordBreak | (p_.RightToLeft ? TextRightToLeft : 0);
        s_.SetTextColour(colour);
        s_.DrawTextBox(box, caption.text, flags);
        // The access key is underlined where the caption takes one line (a broken caption shows its
        // text without the mark).
        if (caption.underline >= 0 && r.Height() < 2 * s_.LineHeight()) {
            UnderlineAccessKey(box, caption.text, caption.underline, colour);
        }
        s_.SetTextColour(previous);
    }

    // Skipped when the whole caption is more than one pixel wider than the box. The line starts at
    // box.left + floor((box width - width) / 2): box 38..78 and width 35.5 give 40; the key
    // follows the text before it, measured from the right end for right-to-left text. The mark is
    // one pixel high, ceil(Ascent()) + 1 rows below the box top.
    void UnderlineAccessKey(const Rect& box, const QString& text, qsizetype key, Colour colour) {
        const double width = s_.MeasureText(text).width;
        if (width > box.Width() + 1) {
            return;
        }
        const double lineLeft = box.left + std::floor((box.Width() - width) / 2);
        const double before = s_.MeasureText(text.left(key)).width;
        const double keyWidth = s_.MeasureText(text.mid(key, 1)).width;
        const double x0 = p_.RightToLeft ? lineLeft + width - before - keyWidth : lineLeft + before;
        const int x = static_cast<int>(std::floor(x0));
        const int y = box.top + static_cast<int>(std::ceil(s_.Ascent())) + 1;
        s_.FillRect({x, y, x + static_cast<int>(std::ceil(keyWidth)), y + 1}, colour);
    }

    // Effects first, offset by one pixel: embossed up-left and engraved down-right in the face
    // lightened by 0.14, a grey shadow down-right, a glow at all four diagonals; then a plain pass
    // in foreColor_, or system colour 17 when disabled.
    void DrawCaptionEffect() {
        using E = lumobuttonCaptionEffect;
        const Rect& r = layout_.CaptionRect;
        const E effect = p_.CaptionEffects;
        if (effect == E::CaptionEmbossed || effect == E::CaptionEngraved) {
            const int d = effect == E::CaptionEmbossed ? -1 : 1;
            DrawCaptionText(r, ShiftColor(b_, 0.14f), d, d);
        } else if (effect == E::CaptionShadowed) {
            DrawCaptionText(r, TranslateColor(Rgb(192, 192, 192)), 1, 1);
        } else if (effect == E::CaptionGlowLight || effect == E::CaptionGlowDark) {
            static constexpr int kCorners[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
            for (const auto& d : kCorners) {
                DrawCaptionText(r, ShiftColor(b_, effect == E::CaptionGlowLight ? 0.1f : -0.1f),
                                d[0], d[1]);
            }
        }
        DrawCaptionText(
            r, p_.Enabled ? TranslateColor(foreColor_) : TranslateColor(SystemColourRef(17)), 0, 0);
    }

    // Only the part of the picture that lies on the surface is read, blended and written back, so a
    // picture whose stored size is out of all proportion costs no more than the button.
    void DrawPicture(const Rect& r, std::int32_t k) {
        // k = -1 draws the current picture; any other k draws its silhouette in that colour
        // through the same opacity and mask rules.
        const PictureRef& picture = layout_.CurrentPicture;
        const int w = layout_.PicWidth;
        const int h = layout_.PicHeight;
        // Nothing is drawn without pixels or with a zero size.
        if (!picture || picture->GetPixels().isNull() || w == 0 || h == 0) {
            return;
        }
        const QImage& source = picture->GetPixels();
        // A negative pixel size falls back to the image's own width or height.
        const Rect area{r.left, r.top, r.left + (w < 0 ? source.width() : w),
                        r.top + (h < 0 ? source.height() : h)};
        // Clipped to the surface, so only the button's own pixels are read and written.
        const Rect visible = area.Intersected(s_.GetRect());
        if (visible.IsEmpty()) {
            return;
        }
        const bool icon = picture->GetType() == PictureObject::Type::Icon;
        // Icons are masked by 192,192,192, the colour their canvas is filled with; other pictures
        // by the MaskColor property.
        const Colour t = icon ? TranslateColor(Rgb(192, 192, 192)) : p_.MaskColor;
        // A bitmap with an alpha channel is the 32-bit kind; any other is blended as 24-bit,
        // through the transparent colour. A bitmap is taken as it is, from its top-left corner; an
        // icon is scaled to the area on a canvas of the transparent colour, which starts where the
        // visible part does.
        const bool alpha = !icon && picture->HasAlpha();
        // 32-bit and plain bitmaps are converted whole and read at an offset; icons are rendered
        // only over the visible part.
        const bool direct = alpha || picture->GetType() == PictureObject::Type::Bitmap;
        const QImage pixels =
            direct ? source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32)
                   : IconCanvas(source, visible.Translated(-r.left, -r.top), area.Width(),
                                area.Height(), t);
        // A bitmap is read from its own top-left, so the offset is how far the visible part starts
        // into the area; the icon canvas already starts there.
        const int ox = direct ? visible.left - r.left : 0;
        const int oy = direct ? visible.top - r.top : 0;
        const int o = PictureOpacity(alpha);
        const PixelLook pixel = LookOf(k);
        // Masking applies only without alpha, and only when UseMaskColor is set.
        const bool masked = !alpha && p_.UseMaskColor;
        // The destination as explicit colours; the surface keeps no alpha of its own.
        std::vector<Colour> d = ReadSurface(s_, visible);
        const int vw = visible.Width();
        // A bitmap smaller than the area is drawn only as far as its pixels reach; the rest keeps
        // the surface's colours.
        const int rows = std::min(visible.Height(), pixels.height() - oy);
        const int columns = std::min(vw, pixels.width() - ox);
        // An opacity of 0 skips every pixel, but the unchanged read-back is still written.
        for (int j = 0; j < rows && o > 0; ++j) {
            const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(oy + j)) + ox;
            for (int i = 0; i < columns; ++i) {
                // Per-pixel weight: a 32-bit pixel's alpha scaled by the opacity, e.g. alpha 128
                // at opacity 200 gives 25600 / 255 = 100; other pictures use the opacity alone.
                const int m = alpha ? qAlpha(row[i]) * o / 255 : o;
                int red = qRed(row[i]);
                int green = qGreen(row[i]);
                int blue = qBlue(row[i]);
                // The surface is 32-bit: the colour it shows for a pixel is the pixel itself.
                if (m <= 0 || (masked && Rgb(red, green, blue) == t)) {
                    continue;
                }
                pixel.Apply(red, green, blue);
                Colour& p = d[static_cast<size_t>(j) * vw + i];
                // Weight 255 or more replaces the pixel; anything lower blends with Mix.
                p = m >= 255 ? Rgb(red, green, blue)
                             : Rgb(Mix(m, red, RedOf(p)), Mix(m, green, GreenOf(p)),
                                   Mix(m, blue, BlueOf(p)));
            }
        }
        // The whole visible block goes back, blended and skipped pixels alike.
        s_.DrawPixels(visible.left, visible.top, vw, visible.Height(), d.data());
    }

    // A disabled button fades its picture, or greys it at three quarters of its opacity; any other
    // mode hides it. Only a picture with alpha shows disabled while hot.
    int PictureOpacity(bool alpha) const {
        // Mode 0 gives a fixed 52, mode 1 three quarters of PictureOpacity (200 gives 150), any
        // other mode 0, which draws nothing.
        const int mode = p_.DisabledPictureMode;
        if (!p_.Enabled && (alpha || drawState_ != Hot)) {
            return mode == 0 ? 52 : mode == 1 ? RoundHalfEven(p_.PictureOpacity * 0.75) : 0;
        }
        // Enabled, or disabled but hot without alpha: PictureOpacityOnOver while hot,
        // PictureOpacity otherwise.
        return drawState_ == Hot ? p_.PictureOpacityOnOver : p_.PictureOpacity;
    }

    // k = -1 draws the picture itself, any other k its silhouette in colour k.
    PixelLook LookOf(std::int32_t k) const {
        using E = lumobuttonPictureEffect;
        // Hot and pressed each have their own effect; at rest none. A silhouette or greyed picture
        // takes no table, so the effect applies only to plain pictures.
        const E effect = drawState_ == Hot    ? p_.PictureEffectOnOver
                         : drawState_ == Down ? p_.PictureEffectOnDown
                                              : E::EffectNone;
        // Grey only for the real picture of a disabled button in disabled mode 1.
        const bool grey = k == -1 && !p_.Enabled && p_.DisabledPictureMode == 1;
        return {k, grey,
                k != -1 || grey              ? nullptr
                : effect == E::EffectLighter ? &LumobuttonLighterTable()
                : effect == E::EffectDarker  ? &LumobuttonDarkerTable()
                                             : nullptr};
    }

    void DrawPictureShadow() {
        // Two silhouettes, two and one pixels down-right, in lighter and darker shades of the face
        // averaged with 128,128,128, then the picture on top.
        const Colour s0 = AverageColor(TranslateColor(Rgb(128, 128, 128)), b_);
        const Rect& r = layout_.PictureRect;
        DrawPicture(r.Translated(2, 2), static_cast<std::int32_t>(ShiftColor(s0, 0.05f)));
        DrawPicture(r.Translated(1, 1), static_cast<std::int32_t>(ShiftColor(s0, -0.1f)));
        DrawPicture(r, -1);
    }

    Surface& s_;
    const lumobuttonProperties& p_;
    const lumobuttonState& in_;
    const bool userMode_;
    // Mode is not push and Value is set.
    const bool checked_;
    const lumobuttonDrawState drawState_;
    lumobuttonLayout layout_;
    // Starts as ForeColor; PaintSoftBevel may change it, and Paint returns its last value.
    Colour foreColor_;
    // The face colour as an explicit one.
    const Colour b_;
    // Surface size, read once at construction.
    int w_ = 0;
    int h_ = 0;
};

} // namespace

// Passes straight through to TranslateColour.
Colour TranslateColor(Colour colour) {
    return TranslateColour(colour);
}

// Shifts each channel independently by f × 255, so each is clamped on its own.
Colour ShiftColor(Colour colour, float f) {
    return Rgb(ShiftChannel(RedOf(colour), f), ShiftChannel(GreenOf(colour), f),
               ShiftChannel(BlueOf(colour), f));
}

Colour AverageColor(Colour a, Colour b) {
    return Rgb(AverageChannel(RedOf(a), RedOf(b)), AverageChannel(GreenOf(a), GreenOf(b)),
               AverageChannel(BlueOf(a), BlueOf(b)));
}

// Styles with a fixed scheme override the chosen one: style 3 gives 2 whatever the choice, while
// rows with -1, such as 5, return colorScheme unchanged.
int SchemeForStyle(int buttonStyle, int colorScheme) {
    const int scheme = SetupOf(buttonStyle).scheme;
    return scheme < 0 ? colorScheme : scheme;
}

// Starts from current, so an own-face style with a scheme outside 0..2, a Keep style and an
// unknown style keep the current BackColor; ForeColor always becomes system colour 18 and
// ShowFocusRect follows the table.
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

// Takes the character after the first single marker, lower-cased: "&File" gives 'f', "Save &&
// E&xit" gives 'x'. Only the first doubled pair is stepped over; if the marker found next is
// doubled as well, there is no key.
QChar AccessKeyOf(const QString& caption) {
    qsizetype at = caption.indexOf(u'&');
    if (at >= 0 && at + 1 < caption.size() && caption.at(at + 1) == u'&') {
        // A doubled ampersand: the key is the character after the next single "&". Without a
        // further ampersand there is no key at all (taking the caption's first character
        // instead would give "Save && Exit" the key s).
        at = caption.indexOf(u'&', at + 2);
    }
    // Also no key when the caption ends with the marker.
    if (at < 0 || at + 1 >= caption.size() || caption.at(at + 1) == u'&') {
        return {};
    }
    return caption.at(at + 1).toLower();
}

// Drops single markers and halves doubled ones; underline is the stripped-text index of the first
// marked character: "Save && E&xit" becomes "Save & Exit" with underline 8. Later markers are
// dropped without moving it.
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

// Builds one run of colour steps and lays it out row by row before a single DrawPixels call.
// Direction 0 shades left to right, 1 top to bottom, any other value diagonally.
void DrawLumobuttonGradient(Surface& surface, int x, int y, int w, int h, Colour c1, Colour c2,
                            int direction) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // Steps: w across, h down, or w + h - 1 for a diagonal, so each row can take a w-wide window
    // of them.
    const int n = direction == 0 ? w : direction == 1 ? h : w + h - 1;
    std::vector<Colour> steps(static_cast<size_t>(n));
    // A single step is the halved channels summed: 255 and 255 give 127 + 127 = 254.
    if (n == 1) {
        steps[0] = Rgb((RedOf(c1) >> 1) + (RedOf(c2) >> 1), (GreenOf(c1) >> 1) + (GreenOf(c2) >> 1),
                       (BlueOf(c1) >> 1) + (BlueOf(c2) >> 1));
    } else {
        const int dr = RedOf(c2) - RedOf(c1);
        const int dg = GreenOf(c2) - GreenOf(c1);
        const int db = BlueOf(c2) - BlueOf(c1);
        // Linear from c1 to c2 with truncating integer division: red 0 to 255 over 4 steps gives
        // 0, 85, 170, 255.
        for (int i = 0; i < n; ++i) {
            steps[static_cast<size_t>(i)] =
                Rgb(RedOf(c1) + dr * i / (n - 1), GreenOf(c1) + dg * i / (n - 1),
                    BlueOf(c1) + db * i / (n - 1));
        }
    }
    // One colour per pixel of the whole rectangle, drawn in a single call.
    std::vector<Colour> image(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        Colour* line = image.data() + static_cast<size_t>(row) * static_cast<size_t>(w);
        if (direction == 0) {
            std::copy(steps.begin(), steps.end(), line);
        } else if (direction == 1) {
            std::fill(line, line + w, steps[static_cast<size_t>(row)]);
        } else {
            // Direction 2 starts row r at step r, moving the window one step per row; other
            // diagonal values start at step h - 1 - r, running the other way.
            std::copy_n(steps.begin() + (direction == 2 ? row : h - 1 - row), w, line);
        }
    }
    surface.DrawPixels(x, y, w, h, image.data());
}

// Digits outside '3' to '6' draw nothing, which also keeps the table index below in range.
void DrawLumobuttonSymbol(Surface& surface, int x, int y, QChar digit, Colour colour) {
    if (digit < u'3' || digit > u'6') {
        return;
    }
    // The symbol font's 14-pixel cell; the arrow triangles sit in its middle, seven pixels across
    // at their base and four deep, drawn line by line from the point.
    const int cx = x + 7;
    const int cy = y + 7;
    for (int r = 0; r < 4; ++r) {
        const Rect lines[] = {{cx - 2 + r, cy - r, cx - 1 + r, cy + r + 1},  // left
                              {cx + 1 - r, cy - r, cx + 2 - r, cy + r + 1},  // right
                              {cx - r, cy - 2 + r, cx + 1 + r, cy - 1 + r},  // up
                              {cx - 3 + r, cy - 1 + r, cx + 4 - r, cy + r}}; // down
        // Row r of each triangle is one pixel wider than the last: for '3' column cx - 2 + r spans
        // rows cy - r to cy + r, from a single pixel to seven.
        surface.FillRect(lines[digit.unicode() - u'3'], TranslateColor(colour));
    }
}

// Built on first use and kept for the program's life, so LookOf can hand out its address.
const std::array<std::uint8_t, 256>& LumobuttonLighterTable() {
    static const std::array<std::uint8_t, 256> kTable = MakeTable(293);
    return kTable;
}

const std::array<std::uint8_t, 256>& LumobuttonDarkerTable() {
    static const std::array<std::uint8_t, 256> kTable = MakeTable(217);
    return kTable;
}

// Builds a Painter for one redraw and discards it; what lasts is the returned layout and fore
// colour.
lumobuttonPainted PaintLumobutton(Surface& surface, const lumobuttonProperties& properties,
                                  const lumobuttonState& state, bool userMode) {
    return Painter(surface, properties, state, userMode).Paint();
}

} // namespace rewrix
