/*
 * Pixel tests for ProgressBar drawing, with Classic system colours. A horizontal bar is two
 * stacked halves, split at the rounded middle row, each a vertical gradient. The filled part uses
 * the palette's Fill colours and the rest its Track colours, inside an outline in the Border
 * colour that also gives the window its shape. Ramp repeats the gradient arithmetic to compute
 * expected colours. Caption tests copy the bar drawn without a caption and draw the text on that
 * copy themselves, then compare whole images for themes, the custom theme, greying, orientations,
 * alignments and effects.
 */
#include "tests/support/HostLog.h"
#include "toolkit/ControlHost.h"
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

using namespace rewrix;

namespace {

constexpr Colour kFace = Rgb(240, 240, 240);

// The pinned gradient rule: row or column i of n.
Colour Ramp(Colour from, Colour to, int i, int n) {
    // Same fixed-point rule as GradientFill: a · 256 plus the truncated (b − a) · 256 · i / n,
    // then shifted down by 8. The long long keeps the product in range.
    auto ch = [&](int a, int b) {
        return static_cast<int>((a * 256 + (static_cast<long long>(b - a) * 256 * i) / n) >> 8);
    };
    return Rgb(ch(RedOf(from), RedOf(to)), ch(GreenOf(from), GreenOf(to)),
               ch(BlueOf(from), BlueOf(to)));
}

class BarPixels : public testing::Test {
protected:
    BarPixels() : host_("ProgressBar1"), bar_(host_) {
        SetSystemColourSource(SystemColourSource::Classic);
        host_.SetControl(&bar_);
        host_.ResizeControl(705, 25);
    }
    ~BarPixels() override { SetSystemColourSource(SystemColourSource::Palette); }

    // A placed bar without a caption, so that every pixel is gradient, outline or background.
    void Plain(int width, int height, int value, int max = 100) {
        // Sets the size, runs InitialiseNew, turns the caption off with style 0, and then sets max
        // before value so that the value is not clamped to an older max.
        host_.ResizeControl(width, height);
        bar_.InitialiseNew();
        bar_.SetTextStyle(0);
        bar_.SetMax(max);
        bar_.SetValue(value);
    }
    Colour At(int x, int y) const {
        return const_cast<ControlHost&>(host_).GetSurface().Pixel(x, y);
    }
    // The bar's present pixels, as the ground on which a test draws what it expects.
    void CopyPixelsTo(Surface& expected) const {
        for (int y = 0; y < expected.Height(); ++y) {
            for (int x = 0; x < expected.Width(); ++x) {
                // The copy keeps gradients and outline, so only the text the test draws itself can
                // differ.
                expected.SetPixel(x, y, At(x, y));
            }
        }
    }

    ControlHost host_;
    ProgressBar bar_;
};

} // namespace

TEST_F(BarPixels, HorizontalHalvesSplitAtTheRoundedMiddleRow) {
    // The palette after InitialiseNew holds the same colours as theme 1 in the theme table below.
    const BarPalette amber{Rgb(248, 246, 242), Rgb(233, 227, 211), Rgb(226, 215, 182),
                           Rgb(239, 233, 215), Rgb(251, 244, 223), Rgb(239, 213, 133),
                           Rgb(203, 166, 57),  Rgb(237, 224, 187), Rgb(204, 168, 62)};
    struct Case {
        int height, split;
    };
    for (Case c : {Case{25, 12}, Case{17, 8}}) {
        SCOPED_TRACE(c.height);
        Plain(705, c.height, 50);
        const int fill = 352; // 705 × 50 % = 352.5, to even
        // Row 0 and row height − 2 carry the outline, and the last row lies outside it, so only
        // rows between are checked.
        for (int y = 1; y < c.height - 2; ++y) {
            // Rows before the split belong to the top half, with i = y and n = split, and the rest
            // to the bottom half, with i = y − split and n = height − split. The middle is rounded
            // half to even: 12.5 gives 12 and 8.5 gives 8.
            const bool first = y < c.split;
            const int i = first ? y : y - c.split;
            const int n = first ? c.split : c.height - c.split;
            EXPECT_EQ(At(fill - 1, y), first ? Ramp(amber.Fill1From, amber.Fill1To, i, n)
                                             : Ramp(amber.Fill2From, amber.Fill2To, i, n))
                << y;
            EXPECT_EQ(At(fill, y), first ? Ramp(amber.Track1From, amber.Track1To, i, n)
                                         : Ramp(amber.Track2From, amber.Track2To, i, n))
                << y;
        }
        EXPECT_EQ(At(400, 0), amber.Border);
        EXPECT_EQ(At(0, c.height / 2), amber.Border);
        EXPECT_EQ(At(703, c.height / 2), amber.Border);
        // The outline leaves out the last column and row, where the gradients show.
        EXPECT_EQ(At(704, c.height / 2), At(702, c.height / 2));
        // The last row is the final step of the bottom track gradient, shown outside the outline.
        EXPECT_EQ(At(400, c.height - 1), Ramp(amber.Track2From, amber.Track2To,
                                              c.height - 1 - c.split, c.height - c.split));
    }
}

TEST_F(BarPixels, FillLengthEdges) {
    Plain(705, 25, 1, 100000); // 0.00705 pixels: nothing filled although the fill step runs
    // Column 1 of row 5 still shows the top track gradient, step 5 of the 12 top rows.
    EXPECT_EQ(At(1, 5), Ramp(Rgb(248, 246, 242), Rgb(233, 227, 211), 5, 12));
    Plain(705, 25, 100);
    // At 100 % the fill reaches column 704, past the outline at 703.
    EXPECT_EQ(At(702, 5), Ramp(Rgb(251, 244, 223), Rgb(239, 213, 133), 5, 12));
    EXPECT_EQ(At(704, 5), Ramp(Rgb(251, 244, 223), Rgb(239, 213, 133), 5, 12));
    Plain(705, 25, 0);
    EXPECT_EQ(At(1, 5), Ramp(Rgb(248, 246, 242), Rgb(233, 227, 211), 5, 12));
}

TEST_F(BarPixels, BorderFillAndTrackColoursPerTheme) {
    struct Case {
        int theme;
        Colour fill2From, track2From, border;
    };
    const Case cases[] = {
        {1, Rgb(203, 166, 57), Rgb(226, 215, 182), Rgb(204, 168, 62)},
        {2, Rgb(190, 203, 57), Rgb(222, 226, 182), Rgb(192, 204, 62)},
        {3, Rgb(57, 203, 70), Rgb(182, 226, 186), Rgb(62, 204, 74)},
        {4, Rgb(57, 203, 190), Rgb(182, 226, 222), Rgb(62, 204, 192)},
        {5, Rgb(70, 57, 203), Rgb(186, 182, 226), Rgb(74, 62, 204)},
        {6, Rgb(203, 57, 190), Rgb(226, 182, 222), Rgb(204, 62, 192)},
        {7, Rgb(203, 57, 57), Rgb(226, 182, 182), Rgb(204, 62, 62)},
        {8, Rgb(63, 112, 233), Rgb(199, 230, 249), Rgb(23, 139, 211)},
        {9, Rgb(26, 228, 26), Rgb(179, 189, 179), Rgb(188, 184, 188)},
    };
    Plain(705, 25, 50);
    for (const Case& c : cases) {
        bar_.SetTheme(c.theme);
        EXPECT_EQ(At(100, 12), c.fill2From) << c.theme;
        EXPECT_EQ(At(600, 12), c.track2From) << c.theme;
        EXPECT_EQ(At(100, 0), c.border) << c.theme;
    }
}

TEST_F(BarPixels, CustomThemeLightensItsBaseColours) {
    Plain(705, 25, 50);
    // Theme 10 builds its palette from the custom colours: colour 1 for the fill and border,
    // colour 2 for the track. Fill1From adds 180 to each channel, Fill1To 50 and Fill2To 80, each
    // channel capped at 255; Track1From's red is 200 + 180, capped at 255. The lower halves start
    // at the base colours themselves.
    bar_.SetPBSCustomeColor1(Rgb(0, 0, 0));
    bar_.SetPBSCustomeColor2(Rgb(200, 10, 0));
    bar_.SetTheme(10);
    EXPECT_EQ(bar_.Palette().Fill1From, Rgb(180, 180, 180));
    EXPECT_EQ(bar_.Palette().Fill1To, Rgb(50, 50, 50));
    EXPECT_EQ(bar_.Palette().Fill2To, Rgb(80, 80, 80));
    EXPECT_EQ(bar_.Palette().Track1From, Rgb(255, 190, 180));
    EXPECT_EQ(At(100, 1), Ramp(Rgb(180, 180, 180), Rgb(50, 50, 50), 1, 12));
    EXPECT_EQ(At(100, 12), Rgb(0, 0, 0));
    EXPECT_EQ(At(100, 0), Rgb(0, 0, 0));
    EXPECT_EQ(At(600, 12), Rgb(200, 10, 0));
    // System colour references resolve before the arithmetic.
    bar_.SetPBSCustomeColor1(SystemColourRef(ColourButtonShadow));
    // Colour 16 resolves to 160 grey first, and Fill2To then adds 80 to give 240.
    EXPECT_EQ(At(100, 12), Rgb(160, 160, 160));
    EXPECT_EQ(bar_.Palette().Fill2To, Rgb(240, 240, 240));
}

TEST_F(BarPixels, DisabledBarIsGreyWithGreyedCaptionColoursButTheFixedGreyStays) {
    host_.ResizeControl(705, 25);
    bar_.InitialiseNew();
    bar_.SetTheme(3);
    bar_.SetText("HHHHHHHH");
    bar_.SetTextForeColor(Rgb(255, 0, 0));
    bar_.SetTextEffectColor(Rgb(0, 0, 255));
    bar_.SetTextEffect(ProgressBar::EffectRaised);
    // Disabled, every pixel is grey, caption colours included: the red fore colour shows as 85
    // grey, and the blue effect colour as its GreyOf value.
    bar_.SetEnabled(false);
    int fore = 0, effect = 0, fixedGrey = 0;
    for (int y = 0; y < 25; ++y) {
        for (int x = 0; x < 705; ++x) {
            const Colour c = At(x, y);
            ASSERT_TRUE(RedOf(c) == GreenOf(c) && GreenOf(c) == BlueOf(c)) << x << "," << y;
            fore += c == Rgb(85, 85, 85);
            effect += c == GreyOf(Rgb(0, 0, 255));
            // The effect's 128 grey copy is already grey and is counted as it stands.
            fixedGrey += c == Rgb(128, 128, 128);
        }
    }
    EXPECT_GT(fore, 20);
    EXPECT_GT(effect, 5);
    EXPECT_GT(fixedGrey, 5);
    // The border is theme 3's border colour passed through GreyOf.
    EXPECT_EQ(bar_.Palette().Border, GreyOf(Rgb(62, 204, 74)));
}

TEST_F(BarPixels, ThemeOutsideTheTableKeepsThePreviousPalette) {
    host_.ResizeControl(300, 20);
    bar_.SetMax(100);
    bar_.SetValue(50);
    bar_.SetOrientations(1);
    bar_.SetTheme(0); // a fresh palette is black throughout
    EXPECT_EQ(At(10, 5), Rgb(0, 0, 0));
    EXPECT_EQ(At(200, 5), Rgb(0, 0, 0));
    bar_.SetTheme(3);
    const QImage green = host_.GetSurface().Image().copy();
    const BarPalette palette = bar_.Palette();
    // 11 lies past the table, so the palette and the picture stay exactly as under theme 3.
    bar_.SetTheme(11);
    EXPECT_EQ(bar_.Palette(), palette);
    EXPECT_EQ(host_.GetSurface().Image(), green);
}

TEST_F(BarPixels, OrientationsOtherThanOneAndTwo) {
    Plain(40, 100, 30);
    bar_.SetOrientations(2); // vertical: the top 30 % filled, halves left and right
    const BarPalette& p = bar_.Palette();
    // Vertical: the 40 columns split into halves of 20, with i = x − 20 · half and n = 20. Rows 0
    // to 29, which is 30 % of 100, are filled.
    EXPECT_EQ(At(5, 29), Ramp(p.Fill1From, p.Fill1To, 5, 20));
    EXPECT_EQ(At(5, 30), Ramp(p.Track1From, p.Track1To, 5, 20));
    EXPECT_EQ(At(25, 29), Ramp(p.Fill2From, p.Fill2To, 5, 20));
    // Column 20 is the first of the right half, so it shows Track2From exactly.
    EXPECT_EQ(At(20, 60), p.Track2From);

    bar_.SetOrientations(3); // the cleared background and the outline only
    EXPECT_EQ(At(20, 50), kFace);
    EXPECT_EQ(At(20, 0), p.Border);
    // Column 39 lies past the outline.
    EXPECT_EQ(At(39, 50), kFace);
}

TEST_F(BarPixels, RoundedValueShapesTheWindowAndTheOutline) {
    Plain(705, 25, 50);
    // A rounded value of 5 shapes the window as a 704 by 24 round rectangle with 5-pixel corners.
    // A value of 0 gives the plain rectangle, whose corner pixel (0, 0) is then outline.
    EXPECT_EQ(host_.WindowRegion(), Region::FromRoundRect({0, 0, 704, 24}, 5, 5));
    bar_.SetRoundedValue(0);
    EXPECT_EQ(host_.WindowRegion(), Region::FromRect({0, 0, 704, 24}));
    EXPECT_EQ(At(0, 0), bar_.Palette().Border);
}

// The outline is the edge of the window's shape: no strip of track shows outside it, and every
// pixel of the shape's edge is outline.
TEST_F(BarPixels, NoTrackShowsOutsideTheOutline) {
    for (const auto& [w, h, rounded] : {std::tuple{705, 25, 5}, std::tuple{689, 17, 5},
                                        std::tuple{705, 25, 0}, std::tuple{120, 40, 12}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h << " rounded " << rounded);
        Plain(w, h, 50);
        bar_.SetRoundedValue(rounded);
        const Region& shape = host_.WindowRegion();
        const Colour border = bar_.Palette().Border;
        EXPECT_FALSE(shape.Contains(w - 1, 5)) << "the light strip's column";
        EXPECT_FALSE(shape.Contains(5, h - 1)) << "the light strip's row";
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (!shape.Contains(x, y)) {
                    continue;
                }
                // A pixel of the shape with any of its four neighbours outside lies on the edge,
                // so it must be outline.
                const bool edge = !shape.Contains(x - 1, y) || !shape.Contains(x + 1, y) ||
                                  !shape.Contains(x, y - 1) || !shape.Contains(x, y + 1);
                if (edge) {
                    ASSERT_EQ(At(x, y), border) << x << "," << y;
                }
            }
        }
    }
}

TEST_F(BarPixels, CaptionAnchorsFollowTheAlignmentTable) {
    host_.ResizeControl(705, 25);
    bar_.InitialiseNew();
    bar_.SetText("Ag");
    bar_.SetTextEffect(ProgressBar::EffectPlain);
    bar_.SetTextForeColor(Rgb(0, 0, 255));
    const SizeF size = host_.GetSurface().MeasureText("Ag");
    // Alignments 1 to 9 run down each column: (a − 1) / 3 picks left, centre or right, and (a − 1)
    // % 3 picks top, middle or bottom. Other values anchor at (0, 0). Example: alignment 5 puts x
    // at 352.5 − tw / 2 − 1.
    auto anchor = [&](int alignment) -> std::pair<double, double> {
        const double sw = 705, sh = 25, tw = size.width, th = size.height;
        if (alignment < 1 || alignment > 9) {
            return {0, 0};
        }
        const int col = (alignment - 1) / 3, row = (alignment - 1) % 3;
        const double xs[] = {1, sw / 2 - tw / 2 - 1, sw - tw - 3};
        const double ys[] = {0, sh / 2 - th / 2 - 1, sh - th - 1};
        return {xs[col], ys[row]};
    };
    for (int alignment : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
        SCOPED_TRACE(alignment);
        // Style 0 removes the caption before the copy, and style 3 afterwards draws the free text
        // onto the bar.
        bar_.SetTextStyle(0);
        Surface expected(705, 25);
        CopyPixelsTo(expected);
        expected.SetFont(*bar_.TextFont());
        expected.SetTextColour(Rgb(0, 0, 255));
        const auto [X, Y] = anchor(alignment);
        // The anchor is rounded to the nearest whole pixel before drawing.
        expected.DrawText(static_cast<int>(std::nearbyint(X)), static_cast<int>(std::nearbyint(Y)),
                          "Ag");
        bar_.SetTextAlignment(alignment);
        bar_.SetTextStyle(3);
        EXPECT_EQ(host_.GetSurface().Image(), expected.Image());
    }
}

TEST_F(BarPixels, EffectsDrawTheirCopiesInOrder) {
    struct Step {
        int dx, dy;
        char colour; // 'e' effect, 'g' fixed grey, 't' text
    };
    // For each effect number, the copies in drawing order, each with its offset from the anchor
    // and its colour. Effects 0 and 6 draw nothing, and the text itself always comes last.
    const std::vector<std::vector<Step>> sequences = {
        {},
        {{0, 0, 't'}},
        {{-1, -1, 'e'}, {1, 1, 'g'}, {0, 0, 't'}},
        {{1, 1, 'e'}, {-1, 0, 'g'}, {0, 0, 't'}},
        {{1, 0, 'e'}, {-1, 0, 'e'}, {0, -1, 'e'}, {0, 1, 'e'}, {0, 0, 't'}},
        {{1, 1, 'e'}, {0, 0, 't'}},
        {},
    };
    host_.ResizeControl(705, 25);
    bar_.InitialiseNew();
    bar_.SetText("伪原创处理中....");
    bar_.SetTextForeColor(Rgb(0, 0, 255));
    bar_.SetTextEffectColor(Rgb(255, 255, 0));
    // Alignment 1 anchors at (1, 0), so each copy is drawn at 1 + dx, dy.
    bar_.SetTextAlignment(1);
    for (int effect = 0; effect <= 6; ++effect) {
        SCOPED_TRACE(effect);
        bar_.SetTextStyle(0);
        Surface expected(705, 25);
        CopyPixelsTo(expected);
        expected.SetFont(*bar_.TextFont());
        for (const Step& s : sequences[static_cast<size_t>(effect)]) {
            expected.SetTextColour(s.colour == 'e'   ? Rgb(255, 255, 0)
                                   : s.colour == 'g' ? Rgb(128, 128, 128)
                                                     : Rgb(0, 0, 255));
            expected.DrawText(1 + s.dx, 0 + s.dy, "伪原创处理中....");
        }
        bar_.SetTextEffect(effect);
        bar_.SetTextStyle(3);
        EXPECT_EQ(host_.GetSurface().Image(), expected.Image());
    }
}

TEST_F(BarPixels, ARedrawOfAnUnchangedBarKeepsItsPicture) {
    host_.ResizeControl(705, 25);
    bar_.InitialiseNew();
    const QImage first = host_.GetSurface().Image().copy();
    HostLog log(host_);
    bar_.SetValue(50);
    // A setter that changes nothing still presents once, and the picture stays identical.
    EXPECT_EQ(log.presents, 1);
    EXPECT_EQ(host_.GetSurface().Image(), first);
    // A value that moves the fill by less than a pixel leaves the picture as it is; one that
    // reaches the next pixel paints it.
    bar_.SetMax(100000);
    const QImage atZero = host_.GetSurface().Image().copy();
    // 705 · 70 / 100000 = 0.4935 pixels rounds to no column, while 71 gives 0.50055, which rounds
    // to one.
    bar_.SetValue(70); // 0.49 pixels
    EXPECT_EQ(host_.GetSurface().Image(), atZero);
    bar_.SetValue(71); // 0.50055 pixels: one column filled
    EXPECT_NE(host_.GetSurface().Image(), atZero);
    // The one filled column is under the outline at x = 0, so that pixel still shows the border.
    EXPECT_EQ(At(0, 5), bar_.Palette().Border);
    bar_.SetValue(50000);
    bar_.SetMax(100);
    // Someone drawing over the surface makes the next redraw paint again.
    host_.GetSurface().FillRect({0, 0, 705, 25}, Rgb(1, 1, 1));
    bar_.SetValue(50);
    // After the overpainting, the redraw brings back the whole first picture, so no pixel may be
    // skipped on the belief that it is already right.
    EXPECT_EQ(host_.GetSurface().Image(), first);
}
