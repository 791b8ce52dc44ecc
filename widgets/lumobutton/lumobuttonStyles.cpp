// The drawing primitives of the image button and the style recipes: for each style and state,
// which primitives run, where and in which colours.

#include "widgets/lumobutton/lumobuttonPainter.h"

#include "toolkit/Rounding.h"
#include "toolkit/Surface.h"
#include "toolkit/VisualStyle.h"

#include <algorithm>
#include <vector>

namespace rewrix {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

Colour S(Colour c, float f) {
    return ShiftColor(c, f);
}
Colour A(Colour a, Colour b) {
    return AverageColor(a, b);
}
Colour Sys(int number) {
    return TranslateColor(SystemColourRef(number));
}

} // namespace

// w_ and h_ are read once here, so the surface must already have its final size. checked_ needs
// both a nonzero Mode and a true Value. b_ is the back colour, translated once for every recipe.
// foreColor_ starts from the property, and a recipe may change it.
lumobuttonPainter::lumobuttonPainter(Surface& surface, const lumobuttonProperties& properties,
                                     const lumobuttonState& state, bool userMode)
    : s_(surface), p_(properties), in_(state), userMode_(userMode),
      checked_(properties.Mode != 0 && properties.Value),
      drawState_(static_cast<lumobuttonDrawState>(state.DrawState)), layout_(state),
      foreColor_(properties.ForeColor), b_(TranslateColor(properties.BackColor)),
      w_(surface.Width()), h_(surface.Height()) {}

lumobuttonLayout lumobuttonPainter::Paint() {
    using P = lumobuttonPainter;
    // By style; the themed one draws only with visual styles (the button turned into the
    // rounded one without them).
    static constexpr void (P::*kRecipes[])(lumobuttonDrawState) = {
        &P::PaintEdgeFamily,    &P::PaintEdgeFamily,   &P::PaintRoundedRim, &P::PaintSoftBlue,
        &P::PaintToolbar,       &P::PaintWarmGradient, &P::PaintSoftBevel,  &P::PaintLightFrame,
        &P::PaintSplitGradient, &P::PaintGlass,        &P::PaintTopBand,    &P::PaintEdgeFamily,
        &P::PaintEdgeFamily,    &P::PaintThemed};
    // The style's number indexes fourteen recipes, and four styles share PaintEdgeFamily, which
    // tells them apart with IsStyle. A negative number becomes a huge size_t, so it is skipped, as
    // is any number from 14 up; in both cases Paint returns the layout it was given.
    const auto style = static_cast<std::size_t>(p_.ButtonStyle);
    if (style < std::size(kRecipes)) {
        (this->*kRecipes[style])(drawState_);
    }
    return layout_;
}

bool lumobuttonPainter::DropDownRoom() const {
    // Room is kept when a drop-down symbol is chosen (nonzero) or the separator is on.
    return p_.DropDownSymbol != 0 || p_.DropDownSeparator;
}

bool lumobuttonPainter::IsStyle(std::initializer_list<lumobuttonStyle> styles) const {
    return std::find(styles.begin(), styles.end(), p_.ButtonStyle) != styles.end();
}

void lumobuttonPainter::DrawGradient(Surface& surface, int x, int y, int w, int h, Colour c1,
                                     Colour c2, int direction) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // Direction 0 runs left to right with one step per column, and 1 runs top to bottom with one
    // step per row. Any other value runs diagonally with w + h - 1 steps, so a 4 × 3 block has 6.
    const int n = direction == 0 ? w : direction == 1 ? h : w + h - 1;
    std::vector<Colour> steps(static_cast<size_t>(n));
    // With a single step, the ends are averaged by halving each channel before adding. For
    // example, reds of 255 and 255 give 127 + 127 = 254.
    if (n == 1) {
        steps[0] = Rgb((RedOf(c1) >> 1) + (RedOf(c2) >> 1), (GreenOf(c1) >> 1) + (GreenOf(c2) >> 1),
                       (BlueOf(c1) >> 1) + (BlueOf(c2) >> 1));
    } else {
        const int dr = RedOf(c2) - RedOf(c1);
        const int dg = GreenOf(c2) - GreenOf(c1);
        const int db = BlueOf(c2) - BlueOf(c1);
        // Integer interpolation from c1 to c2. With 3 steps and reds from 0 to 255, the steps are
        // 0, 127 and 255; the last step always equals c2.
        for (int i = 0; i < n; ++i) {
            steps[static_cast<size_t>(i)] =
                Rgb(RedOf(c1) + dr * i / (n - 1), GreenOf(c1) + dg * i / (n - 1),
                    BlueOf(c1) + db * i / (n - 1));
        }
    }
    std::vector<Colour> image(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        Colour* line = image.data() + static_cast<size_t>(row) * static_cast<size_t>(w);
        if (direction == 0) {
            std::copy(steps.begin(), steps.end(), line);
        } else if (direction == 1) {
            std::fill(line, line + w, steps[static_cast<size_t>(row)]);
        } else {
            // Row r in direction 2 copies w steps starting at step r, so the top-left pixel is
            // step 0 and the bottom-right is step w + h - 2. Other diagonal directions start at h
            // - 1 - r, which puts step 0 at the bottom-left. Either way, the last index read is n
            // - 1.
            std::copy_n(steps.begin() + (direction == 2 ? row : h - 1 - row), w, line);
        }
    }
    // The whole block reaches the surface in one call.
    surface.DrawPixels(x, y, w, h, image.data());
}

void lumobuttonPainter::DrawGradient(int x, int y, int w, int h, Colour c1, Colour c2,
                                     int direction) {
    // This overload translates both colours first; the static one expects colours that are already
    // translated, on any surface.
    DrawGradient(s_, x, y, w, h, TranslateColor(c1), TranslateColor(c2), direction);
}

void lumobuttonPainter::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
    s_.DrawLine(x1, y1, x2, y2, TranslateColor(colour));
}

void lumobuttonPainter::DrawFrame(int x, int y, int w, int h, Colour colour) {
    // A zero or negative size draws nothing.
    if (w > 0 && h > 0) {
        s_.FrameRect({x, y, x + w, y + h}, TranslateColor(colour));
    }
}

void lumobuttonPainter::FillButton(Colour colour) {
    s_.FillRect({0, 0, w_, h_}, TranslateColor(colour));
}

// Marks the pixel one step in from each corner. On a 75 × 23 button these are (1,1), (1,21),
// (73,1) and (73,21).
void lumobuttonPainter::DrawCorners(Colour colour) {
    const Colour c = TranslateColor(colour);
    s_.SetPixel(1, 1, c);
    s_.SetPixel(1, h_ - 2, c);
    s_.SetPixel(w_ - 2, 1, c);
    s_.SetPixel(w_ - 2, h_ - 2, c);
}

void lumobuttonPainter::DrawEdge3D(int edge) {
    s_.DrawEdge({0, 0, w_, h_}, edge);
}

void lumobuttonPainter::PaintThemed(lumobuttonDrawState state) {
    s_.SetBackColour(SystemColourRef(15));
    // A disabled button stays Disabled whatever the state. Otherwise Normal and Hot map directly,
    // and every other state draws pressed.
    PushButtonState part = PushButtonState::Disabled;
    if (p_.Enabled) {
        part = state == Normal ? PushButtonState::Normal
               : state == Hot  ? PushButtonState::Hot
                               : PushButtonState::Pressed;
        // The default look needs the normal state, focus or default status, and an active parent.
        if (state == Normal && (in_.HasFocus || in_.IsDefault) && in_.ParentActive) {
            part = PushButtonState::Default;
        }
    }
    // The bevel goes first so that the caption and picture land on top of it.
    DrawPushButtonBevel(s_, s_.GetRect(), part);
    DrawCaptionAndPicture();
}

void lumobuttonPainter::PaintEdgeFamily(lumobuttonDrawState state) {
    using Style = lumobuttonStyle;
    // The resting edge: raised for the standard button, a thin rim for the flat one.
    auto restingEdge = [this] {
        // Only Standard and Flat get a resting edge; the other styles sharing this recipe draw
        // none at rest.
        if (IsStyle({Style::Standard})) {
            DrawEdge3D(5);
        } else if (IsStyle({Style::Flat})) {
            DrawEdge3D(4);
        }
    };
    // A disabled button gets no fill here, only the resting edge and its content.
    if (!p_.Enabled) {
        restingEdge();
        DrawCaptionAndPicture();
        return;
    }
    // A checked button ignores the state. HoverFlat shows only the shifted fill; the others add
    // the sunken edge, and Standard also adds the focus frame when ShowFocusRect is on and it has
    // focus.
    if (checked_) {
        FillButton(S(b_, 0.02f));
        DrawCaptionAndPicture();
        if (IsStyle({Style::HoverFlat})) {
            return;
        }
        DrawEdge3D(10);
        if (p_.ShowFocusRect && in_.HasFocus && IsStyle({Style::Standard})) {
            DrawFrame(4, 4, w_ - 7, h_ - 7, Sys(12));
        }
        return;
    }
    FillButton(b_);
    // The content is drawn before the edges so that the edges stay on top of it.
    DrawCaptionAndPicture();
    if (state == Normal) {
        restingEdge();
    } else if (state == Hot) {
        // When hot, Flat and HoverFlat take edge 4, and any other style takes edge 5.
        DrawEdge3D(IsStyle({Style::Flat, Style::HoverFlat}) ? 4 : 5);
    } else if (IsStyle({Style::Standard})) {
        DrawFrame(1, 1, w_ - 2, h_ - 2, Rgb(172, 168, 153));
        DrawFrame(0, 0, w_, h_, kBlack);
    } else if (IsStyle({Style::Hover3D})) {
        DrawEdge3D(10);
    } else {
        // The pressed look for styles other than Standard and Hover3D.
        DrawFrame(0, 0, w_, h_, kWhite);
        // Its right and bottom lines fall outside the surface.
        DrawFrame(0, 0, w_ + 1, h_ + 1, Sys(17));
    }
    // Focus marks come last so that they lie over the edges.
    PaintEdgeFocus(state);
}

void lumobuttonPainter::PaintEdgeFocus(lumobuttonDrawState state) {
    using Style = lumobuttonStyle;
    // A button with neither focus nor default status draws no marks.
    if (!in_.HasFocus && !in_.IsDefault) {
        return;
    }
    if (userMode_ && p_.ShowFocusRect && in_.ParentActive) {
        // Standard and Hover3D are inset by 4, the rest by 3. For example, a 75 × 23 Standard
        // button gets the rectangle (4,4,71,19).
        const int inset = IsStyle({Style::Standard, Style::Hover3D}) ? 4 : 3;
        s_.DrawFocusRect({inset, inset, w_ - inset, h_ - inset});
    }
    // The default button's black frame, which a pressed button does not show.
    if (IsStyle({Style::Standard}) && state != Down) {
        // The edge and the Sys(12) frame stop one pixel short of the right and bottom. The black
        // frame drawn last covers the shared top and left lines, so the Sys(12) colour survives
        // only on the inner right column and bottom row.
        s_.DrawEdge({0, 0, w_ - 1, h_ - 1}, 5);
        DrawFrame(0, 0, w_ - 1, h_ - 1, Sys(12));
        DrawFrame(0, 0, w_, h_, kBlack);
    }
}

void lumobuttonPainter::PaintRim(Colour r1, Colour r2, Colour r34, Colour r56, Colour r7,
                                 Colour r8) {
    // Row 2 takes r1 and row 1 takes r2. Columns 1 and w-2 take r34, columns 2 and w-3 take r56,
    // and rows h-3 and h-2 take r7 and r8. Later lines overwrite earlier ones where they cross, so
    // r34 owns the pixel at (1,1).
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
void lumobuttonPainter::PaintRoundedRimFace(lumobuttonDrawState state) {
    const bool silver = p_.ColorScheme == lumobuttonScheme::Silver;
    // Rounds half to even: a height of 23 gives 11.5, which rounds to 12, and a height of 21 gives
    // 10.5, which rounds to 10.
    const int half = RoundHalfEven(h_ / 2.0);
    // Pressed in the silver scheme: two gradients with the content over them, then a white inner
    // frame.
    if (state == Down && silver) {
        DrawGradient(0, 0, w_, h_ - 6, S(b_, -0.2f), S(b_, 0.05f));
        DrawGradient(0, h_ - 6, w_, h_ - 1, S(b_, 0.08f), kWhite);
        DrawCaptionAndPicture();
        DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
    } else if (state == Down) {
        FillButton(S(b_, -0.05f));
        DrawCaptionAndPicture();
        // Pressed in the other drawn schemes: after the content, two lines along the top and left
        // and one each along the bottom and right.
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

void lumobuttonPainter::PaintRoundedRim(lumobuttonDrawState state) {
    using C = lumobuttonScheme;
    const C scheme = p_.ColorScheme;
    // Schemes of their own draw only the hot rim: the host paints the rest.
    const bool drawn =
        scheme == C::Blue || scheme == C::Olive || scheme == C::Silver || scheme == C::Custom;
    // The disabled look ignores both the scheme and the state.
    if (!p_.Enabled) {
        FillButton(A(Sys(15), S(b_, 0.1f)));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, S(b_, -0.1f));
        DrawCorners(S(b_, -0.1f));
        return;
    }
    if (drawn) {
        PaintRoundedRimFace(state);
    }
    // The hot rim is drawn for every scheme, over the face where the scheme has one.
    if (state == Hot) {
        PaintRim(Rgb(253, 216, 137), Rgb(255, 240, 207), Rgb(249, 189, 73), Rgb(252, 210, 122),
                 Rgb(248, 179, 48), Rgb(229, 151, 0));
    }
    // Any scheme not in the drawn list stops after the hot rim.
    if (!drawn) {
        return;
    }
    // The marks need an active parent and either focus or default status.
    const bool marked = in_.ParentActive && (in_.HasFocus || in_.IsDefault);
    if (state == Normal && marked && scheme == C::Olive) {
        PaintRim(Rgb(194, 209, 143), Rgb(177, 203, 128), Rgb(160, 200, 104), Rgb(160, 200, 104),
                 Rgb(160, 200, 104), Rgb(168, 167, 102));
    } else if (state == Normal && marked) {
        // The silver scheme differs from blue and custom only in its r56 lines, which are white.
        PaintRim(Rgb(188, 212, 246), Rgb(206, 231, 255), Rgb(142, 175, 230),
                 scheme == C::Silver ? kWhite : Rgb(184, 209, 244), Rgb(137, 173, 228),
                 Rgb(105, 130, 238));
    }
    if (marked && p_.ShowFocusRect) {
        s_.DrawFocusRect({2, 2, w_ - 2, h_ - 2});
    }
    const Colour border = scheme == C::Olive ? Rgb(55, 98, 6) : Rgb(0, 60, 116);
    // The border and corners are drawn last in every drawn scheme and enabled state.
    DrawFrame(0, 0, w_, h_, border);
    DrawCorners(S(border, 0.3f));
}

void lumobuttonPainter::PaintSoftBlue(lumobuttonDrawState state) {
    // A disabled button gets two frames and corners, whatever its state.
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
        DrawGradient(1, RoundHalfEven(h_ / 2.0), w_ - 2, h_ - 2, S(b_, -0.02f), S(b_, -0.15f));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, Rgb(112, 112, 112));
        DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
    } else {
        PaintSoftBlueLit(state == Down);
    }
    // Marks need an active parent. The focus or default frames appear only at rest, while the
    // focus rectangle follows ShowFocusRect and focus in any state.
    if (in_.ParentActive) {
        if (state == Normal && (in_.HasFocus || in_.IsDefault)) {
            DrawFrame(0, 0, w_, h_, Rgb(50, 117, 167));
            DrawFrame(1, 1, w_ - 2, h_ - 2, Rgb(72, 216, 251));
        }
        if (p_.ShowFocusRect && in_.HasFocus) {
            s_.DrawFocusRect({2, 2, w_ - 2, h_ - 2});
        }
    }
    // The corners are drawn last, in every enabled state.
    DrawCorners(Rgb(95, 150, 190));
}

// Light blue with side bands five pixels wide, drawn across; darker, and shaded inside its
// frame, while pressed.
void lumobuttonPainter::PaintSoftBlueLit(bool down) {
    // For a height of 23: half = 12, q = RoundHalfEven(9.5) = 10 and t = RoundHalfEven(10.5) = 10.
    // So the upper bands cover rows 3 to 12, and the lower ones start at row 12 and overwrite that
    // shared row.
    const int half = RoundHalfEven(h_ / 2.0);
    const int q = RoundHalfEven(h_ / 2.0 - 2);
    const int t = RoundHalfEven(h_ - h_ / 2.0 - 1);
    // The left bands start at x = 1 and the right ones at w - 6, with their colour ends swapped,
    // so the outer colour sits at both outer edges.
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
    // When pressed, both gradients have equal ends and so are flat fills. The frame and lines are
    // drawn before the content, which lands on top of them.
    DrawGradient(1, 1, w_ - 1, h_, Rgb(194, 228, 246), Rgb(194, 228, 246));
    DrawGradient(1, half, w_ - 2, h_ - 2, Rgb(154, 210, 240), Rgb(154, 210, 240));
    DrawFrame(0, 0, w_, h_, Rgb(29, 65, 92));
    DrawLine(1, 1, w_ - 1, 1, Rgb(113, 156, 179));
    DrawLine(1, 2, w_ - 1, 2, Rgb(169, 198, 214));
    DrawLine(1, 3, w_ - 1, 3, Rgb(185, 217, 236));
    // The left column is split: one colour from row 1 down to about the middle, another from half
    // down.
    DrawLine(1, 1, 1, RoundHalfEven(h_ / 2.0 - 1), Rgb(115, 176, 207));
    DrawLine(1, half, 1, t, Rgb(43, 145, 197));
    bands(S(Rgb(145, 200, 230), 0.02f), S(Rgb(194, 228, 246), -0.01f), S(Rgb(78, 171, 220), 0.02f),
          S(Rgb(154, 210, 240), -0.01f));
    DrawCaptionAndPicture();
}

void lumobuttonPainter::PaintToolbar(lumobuttonDrawState state) {
    // The hot face and the frame in the blue, olive and silver schemes; the custom scheme
    // derives them from the face, any other has none.
    static constexpr Colour kHot[] = {Rgb(193, 210, 238), Rgb(212, 214, 186), Rgb(224, 223, 227)};
    static constexpr Colour kFrame[] = {Rgb(49, 106, 197), Rgb(147, 160, 112), Rgb(178, 180, 191)};
    // The scheme's number indexes the colour rows. Numbers 0 to 2 have a row, Custom derives both
    // colours from the face, and any other scheme leaves both black.
    const auto scheme = static_cast<std::size_t>(p_.ColorScheme);
    Colour h = kBlack;
    Colour k = kBlack;
    if (scheme < std::size(kHot)) {
        h = kHot[scheme];
        k = kFrame[scheme];
    } else if (p_.ColorScheme == lumobuttonScheme::Custom) {
        h = b_;
        k = S(b_, -0.12f);
    }
    // A checked button ignores the state; its shift is -0.01 while the cursor is inside and -0.05
    // otherwise.
    if (checked_) {
        FillButton(S(h, in_.CursorInside ? -0.01f : -0.05f));
        DrawFrame(0, 0, w_, h_, k);
        DrawCaptionAndPicture();
        return;
    }
    // At rest the button shows the plain face. Otherwise the hot colour is shifted by 0.03 when
    // hot and by -0.08 when pressed.
    FillButton(state == Normal ? b_ : S(h, state == Hot ? 0.03f : -0.08f));
    DrawCaptionAndPicture();
    // The frame appears only when hot or pressed.
    if (state != Normal) {
        DrawFrame(0, 0, w_, h_, k);
    }
}

void lumobuttonPainter::PaintWarmGradient(lumobuttonDrawState state) {
    if (!checked_ && state == Normal) {
        const int half = RoundHalfEven(h_ / 2.0);
        DrawGradient(0, 0, w_, half, A(kWhite, S(b_, 0.08f)), b_);
        // For a height of 23, the lower half starts at row 12 with a height of RoundHalfEven(12.5)
        // = 12, which reaches the last row.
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

void lumobuttonPainter::PaintSoftBevel(lumobuttonDrawState state) {
    const Colour buttonText = Sys(18);
    // The caption turns white while pressed and stays so until a draw in another state.
    foreColor_ = state == Down ? kWhite : buttonText;
    if (checked_ && in_.MouseHeld) {
        state = Down;
    }
    // A checked button that is not down gets a near-white face, the caption in the button-text
    // colour, and extra lines along the right and bottom when hot.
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

void lumobuttonPainter::PaintLightFrame(lumobuttonDrawState state) {
    // A disabled button takes the plain look whatever its state, and only that case adds the
    // corners in the face colour.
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
        // The lower part is flat from h / 1.7 down. For a height of 23 that is 13.53, which rounds
        // to row 14.
        DrawGradient(1, RoundHalfEven(h_ / 1.7), w_ - 2, h_ - 2, Rgb(208, 236, 248),
                     Rgb(208, 236, 248));
    } else {
        DrawGradient(1, 1, w_ - 2, h_ - 2, Rgb(176, 222, 241), Rgb(219, 241, 249));
    }
    const Colour f = Rgb(97, 158, 202);
    DrawCaptionAndPicture();
    // The outer frame, a white inner frame and the corners are drawn after the content in both the
    // hot and the pressed state.
    DrawFrame(0, 0, w_, h_, f);
    DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
    DrawCorners(S(f, 0.3f));
}

void lumobuttonPainter::PaintSplitGradient(lumobuttonDrawState state) {
    // For a height of 23, u = RoundHalfEven(8.52) = 9 and v = RoundHalfEven(14.48) = 14, so the
    // two parts cover all 23 rows.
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
    // A checked button ignores the state. With the cursor inside, the pressed halves and the frame
    // are painted again over the checked ones, and the content comes last.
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
        // At rest the face fill goes first, then the halves derived from it.
        halves(A(S(b_, 0.09f), kWhite), A(S(b_, 0.07f), b_), b_, S(b_, 0.03f));
    } else if (state == Hot) {
        halves(Rgb(255, 255, 225), Rgb(255, 234, 172), Rgb(255, 215, 103), Rgb(255, 228, 153));
    } else {
        pressed();
    }
    DrawCaptionAndPicture();
    DrawFrame(0, 0, w_, h_, border);
}

void lumobuttonPainter::PaintGlass(lumobuttonDrawState state) {
    const int half = RoundHalfEven(h_ / 2.0);
    // Only an enabled button can look pressed.
    const bool down = p_.Enabled && state == Down;
    const Colour middle = down ? S(b_, -0.1f) : b_;
    DrawGradient(0, 0, w_, half, kWhite, middle);
    DrawGradient(0, half, w_, h_, middle, down ? S(b_, -0.05f) : b_);
    DrawCaptionAndPicture();
    // This frame is h tall from row 1, so its bottom line falls past the last row and only its top
    // and sides show. The line along row h - 1 then covers the outer frame's bottom between x = 2
    // and w - 2.
    DrawFrame(1, 1, w_ - 2, h_, kWhite);
    DrawFrame(0, 0, w_, h_, S(b_, down ? -0.23f : -0.2f));
    DrawLine(2, h_ - 1, w_ - 2, h_ - 1, S(b_, down ? -0.4f : -0.25f));
    DrawCorners(S(b_, 0.05f));
    // The focus rectangle needs an active parent, ShowFocusRect, and focus or default status.
    if (in_.ParentActive && p_.ShowFocusRect && (in_.HasFocus || in_.IsDefault)) {
        s_.DrawFocusRect({3, 3, w_ - 3, h_ - 3});
    }
}

void lumobuttonPainter::PaintTopBand(lumobuttonDrawState state) {
    // The shifts of the band, the lower gradient's ends, the border and the corners: disabled,
    // then normal, hot and pressed.
    static constexpr float kShifts[4][5] = {{0.05f, -0.02f, 0.08f, -0.2f, -0.23f},
                                            {0.1f, -0.05f, 0.1f, -0.33f, -0.36f},
                                            {0.15f, -0.05f, 0.2f, -0.28f, -0.36f},
                                            {0.1f, -0.08f, 0.05f, -0.36f, -0.36f}};
    // A disabled button takes row 0. Otherwise the state's number plus one picks the row for
    // normal, hot or pressed.
    const float* f = kShifts[p_.Enabled ? state + 1 : 0];
    FillButton(p_.Enabled ? S(b_, -0.03f) : b_);
    // The band covers rows 0 to 4 and the lower gradient starts at row 6, so row 5 keeps the fill
    // colour.
    DrawGradient(0, 0, w_, 5, S(A(b_, kWhite), f[0]), b_);
    DrawGradient(0, 6, w_, h_ - 1, S(b_, f[1]), A(kWhite, S(b_, f[2])));
    DrawCaptionAndPicture();
    DrawFrame(0, 0, w_, h_, S(b_, f[3]));
    // The frame and corners use the last two shifts of the chosen row.
    DrawCorners(S(b_, f[4]));
}

} // namespace rewrix
