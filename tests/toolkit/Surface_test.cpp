/*
 * Tests for Surface, a pixel canvas whose drawing calls take rectangles with exclusive right and
 * bottom ends. Its colours may be system colour references, which TranslateColour resolves through
 * the current system colour source. The fixture sets that source to Classic before each test and
 * back to Palette afterwards, and every expected colour below is a Classic value. Fills, frames,
 * lines, round rectangles, gradients, 3D edges, focus rectangles, raw image rows, font lookup and
 * text are checked pixel by pixel.
 */
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"

#include <QFontInfo>
#include <gtest/gtest.h>

#include "toolkit/Fonts.h"

using namespace rewrix;

namespace {

class SurfaceTest : public testing::Test {
protected:
    // Classic gives the numbered system colours fixed values, which the expectations below are
    // written against.
    void SetUp() override { SetSystemColourSource(SystemColourSource::Classic); }
    void TearDown() override { SetSystemColourSource(SystemColourSource::Palette); }
};

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kBack = Rgb(240, 240, 240);

// Counts the pixels exactly equal to c over the whole surface, to check how many pixels a call
// painted.
int CountColour(const Surface& s, Colour c) {
    int n = 0;
    for (int y = 0; y < s.Height(); ++y) {
        for (int x = 0; x < s.Width(); ++x) {
            n += s.Pixel(x, y) == c;
        }
    }
    return n;
}

} // namespace

TEST_F(SurfaceTest, ClassicSystemColoursAndTheirTranslation) {
    struct Case {
        int number;
        Colour value;
    };
    for (Case c :
         {Case{12, Rgb(171, 171, 171)}, Case{15, Rgb(240, 240, 240)}, Case{16, Rgb(160, 160, 160)},
          Case{17, Rgb(109, 109, 109)}, Case{18, Rgb(0, 0, 0)}, Case{20, Rgb(255, 255, 255)},
          Case{21, Rgb(105, 105, 105)}, Case{22, Rgb(227, 227, 227)}, Case{24, Rgb(255, 255, 225)},
          Case{30, Rgb(240, 240, 240)}}) {
        // SystemColourRef(n) builds the reference for system colour n, and TranslateColour maps it
        // to the RGB value listed in the case.
        EXPECT_EQ(TranslateColour(SystemColourRef(c.number)), c.value) << c.number;
    }
    EXPECT_EQ(TranslateColour(Rgb(1, 2, 3)), Rgb(1, 2, 3));
    // Numbers the table does not know translate to 0xFFFFFFFF. Pixel gives the same value outside
    // the surface.
    EXPECT_EQ(TranslateColour(SystemColourRef(25)), 0xFFFFFFFFu);
    EXPECT_EQ(TranslateColour(SystemColourRef(31)), 0xFFFFFFFFu);
    EXPECT_EQ(TranslateColour(0x80001234u), 0xFFFFFFFFu);
}

TEST_F(SurfaceTest, NewSurfaceIsButtonFaceAndPixelReadsOutsideGiveMinusOne) {
    Surface s(4, 3);
    // A new surface is filled with colour 15, Rgb(240, 240, 240), so all 4 × 3 = 12 pixels equal
    // kBack.
    EXPECT_EQ(CountColour(s, kBack), 12);
    EXPECT_EQ(s.Pixel(4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(s.Pixel(-1, 0), 0xFFFFFFFFu);
    // The reference is resolved when the pixel is set, so reading back gives the Classic value of
    // colour 17.
    s.SetPixel(3, 2, SystemColourRef(ColourGreyText));
    EXPECT_EQ(s.Pixel(3, 2), Rgb(109, 109, 109));
}

TEST_F(SurfaceTest, FillFrameAndLineAreRightAndBottomExclusive) {
    Surface s(10, 10);
    // Rect {2, 3, 5, 4} covers columns 2 to 4 of row 3 only, which is 3 pixels.
    s.FillRect({2, 3, 5, 4}, kRed);
    EXPECT_EQ(CountColour(s, kRed), 3);
    EXPECT_EQ(s.Pixel(4, 3), kRed);
    EXPECT_EQ(s.Pixel(5, 3), kBack);

    s.Clear();
    s.FrameRect({1, 1, 5, 4}, kRed); // columns 1 and 4, rows 1 and 3
    EXPECT_EQ(s.Pixel(4, 3), kRed);
    EXPECT_EQ(s.Pixel(5, 1), kBack);
    EXPECT_EQ(s.Pixel(2, 2), kBack);
    // Rows 1 and 3 give 4 pixels each, and row 2 adds its two sides, so 10 pixels in all.
    EXPECT_EQ(CountColour(s, kRed), 10);

    s.Clear();
    s.DrawLine(0, 0, 5, 0, kRed);
    // The end point (5, 0) is not drawn, so a line from x 0 to 5 paints 5 pixels.
    EXPECT_EQ(CountColour(s, kRed), 5);
    EXPECT_EQ(s.Pixel(5, 0), kBack);
    s.DrawLine(0, 9, 0, 9, kRed); // a line of no length draws nothing
    EXPECT_EQ(CountColour(s, kRed), 5);
    s.Clear();
    // A diagonal from (0, 0) to (4, 4) paints (0, 0) to (3, 3) and leaves out its end.
    s.DrawLine(0, 0, 4, 4, kRed);
    EXPECT_EQ(CountColour(s, kRed), 4);
    EXPECT_EQ(s.Pixel(3, 3), kRed);
    EXPECT_EQ(s.Pixel(4, 4), kBack);
}

TEST_F(SurfaceTest, RoundRectOutlineIsHollowExclusiveAndSymmetric) {
    Surface s(30, 20);
    // The outline can only fall in columns 0 to 28 and rows 0 to 18, with an 8-pixel ellipse at
    // each corner.
    s.RoundRect({0, 0, 29, 19}, 8, 8, kRed);
    // Nothing on the right column and bottom row: both are exclusive.
    for (int y = 0; y < 20; ++y) {
        EXPECT_EQ(s.Pixel(29, y), kBack);
    }
    for (int x = 0; x < 30; ++x) {
        EXPECT_EQ(s.Pixel(x, 19), kBack);
    }
    EXPECT_EQ(s.Pixel(14, 9), kBack); // hollow
    EXPECT_EQ(s.Pixel(14, 0), kRed);  // straight top edge
    EXPECT_EQ(s.Pixel(0, 9), kRed);   // straight left edge
    EXPECT_EQ(s.Pixel(28, 9), kRed);
    EXPECT_EQ(s.Pixel(0, 0), kBack); // cut corner
    // The mirror axes run through the last drawn column and row, 28 and 18.
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 29; ++x) {
            ASSERT_EQ(s.Pixel(x, y), s.Pixel(28 - x, y)) << x << "," << y;
            ASSERT_EQ(s.Pixel(x, y), s.Pixel(x, 18 - y)) << x << "," << y;
        }
    }
    // A square outline is the frame of the same rectangle.
    Surface a(12, 12), b(12, 12);
    // With a zero ellipse, RoundRect must match FrameRect over the whole image.
    a.RoundRect({1, 1, 11, 10}, 0, 0, kRed);
    b.FrameRect({1, 1, 11, 10}, kRed);
    EXPECT_EQ(a.Image(), b.Image());
}

TEST_F(SurfaceTest, GradientFollowsThePinnedSixteenBitRule) {
    // One channel in 8.8 fixed point: c1 · 256 plus the truncated quotient (c2 − c1) · 256 · i /
    // n, then shifted back down. The long long keeps the product in range. Example: 248 to 233 at
    // i = 12 of n = 13 gives 63488 + (−46080 / 13 = −3544) = 59944, and 59944 >> 8 = 234.
    auto expected = [](int c1, int c2, int i, int n) {
        return static_cast<int>((c1 * 256 + ((c2 - c1) * 256 * static_cast<long long>(i)) / n) >>
                                8);
    };
    Surface s(705, 25);
    const Colour from = Rgb(248, 246, 242), to = Rgb(233, 227, 211);
    // The rectangle holds rows 12 to 24, so n = 13 and row y uses i = y − 12, one colour across
    // the whole row.
    s.GradientFill({0, 12, 705, 25}, from, to, GradientDirection::Vertical);
    EXPECT_EQ(s.Pixel(0, 11), kBack); // rows above the rectangle untouched
    for (int y = 12; y < 25; ++y) {
        const Colour want = Rgb(expected(248, 233, y - 12, 13), expected(246, 227, y - 12, 13),
                                expected(242, 211, y - 12, 13));
        EXPECT_EQ(s.Pixel(0, y), want) << y;
        EXPECT_EQ(s.Pixel(704, y), want) << y;
    }
    // At i = 0 the first row gets the start colour exactly.
    EXPECT_EQ(s.Pixel(0, 12), from);

    Surface h(7, 2);
    // Horizontal: columns 1 to 5 give n = 5 and i = x − 1, and the blue channel stays 10
    // throughout.
    h.GradientFill({1, 0, 6, 2}, Rgb(0, 255, 10), Rgb(255, 0, 10), GradientDirection::Horizontal);
    for (int x = 1; x < 6; ++x) {
        EXPECT_EQ(h.Pixel(x, 1), Rgb(expected(0, 255, x - 1, 5), expected(255, 0, x - 1, 5), 10))
            << x;
    }
    EXPECT_EQ(h.Pixel(6, 0), kBack);

    Surface e(5, 5);
    // Left and right are both 2, so the rectangle is empty and nothing is painted.
    e.GradientFill({2, 0, 2, 5}, kRed, kRed, GradientDirection::Horizontal);
    EXPECT_EQ(CountColour(e, kBack), 25);
}

TEST_F(SurfaceTest, EdgesUseTheThreeDColours) {
    const Colour light = Rgb(227, 227, 227), dark = Rgb(105, 105, 105);
    const Colour hilite = Rgb(255, 255, 255), shadow = Rgb(160, 160, 160);
    Surface s(6, 5);
    // Raised: the outer ring is light (colour 22) at the top and left and dark (21) at the right
    // and bottom. The inner ring is highlight (20) and shadow (16) in the same way.
    s.DrawEdge({0, 0, 6, 5}, EdgeRaised);
    EXPECT_EQ(s.Pixel(0, 0), light);
    EXPECT_EQ(s.Pixel(4, 0), light);
    EXPECT_EQ(s.Pixel(5, 0), dark); // top-right corner belongs to the right side
    EXPECT_EQ(s.Pixel(0, 4), dark); // bottom-left corner belongs to the bottom side
    EXPECT_EQ(s.Pixel(1, 1), hilite);
    EXPECT_EQ(s.Pixel(4, 3), shadow);
    EXPECT_EQ(s.Pixel(2, 2), kBack);

    s.Clear();
    // Sunken reverses both rings: shadow over highlight outside, and dark over light inside.
    s.DrawEdge({0, 0, 6, 5}, EdgeSunken);
    EXPECT_EQ(s.Pixel(0, 0), shadow);
    EXPECT_EQ(s.Pixel(5, 4), hilite);
    EXPECT_EQ(s.Pixel(1, 1), dark);
    EXPECT_EQ(s.Pixel(4, 3), light);

    s.Clear();
    s.DrawEdge({0, 0, 6, 5}, EdgeRaisedInner); // alone it lies on the rectangle's edge
    EXPECT_EQ(s.Pixel(0, 0), hilite);
    EXPECT_EQ(s.Pixel(5, 4), shadow);
    EXPECT_EQ(s.Pixel(1, 1), kBack);
}

TEST_F(SurfaceTest, FocusRectInvertsEveryOtherPixelAndUndoesItself) {
    Surface s(8, 6);
    s.DrawFocusRect({0, 0, 8, 6});
    // Inverting 240 gives 255 − 240 = 15 in each channel. Along the border the pixels alternate,
    // starting inverted at (0, 0).
    EXPECT_EQ(s.Pixel(0, 0), Rgb(15, 15, 15));
    EXPECT_EQ(s.Pixel(1, 0), kBack);
    EXPECT_EQ(s.Pixel(2, 0), Rgb(15, 15, 15));
    EXPECT_EQ(s.Pixel(3, 3), kBack);
    s.DrawFocusRect({0, 0, 8, 6});
    // The second call inverts the same pixels again, so all 8 × 6 = 48 are background once more.
    EXPECT_EQ(CountColour(s, kBack), 48);
}

TEST_F(SurfaceTest, ImageRowsArrivePixelForPixel) {
    Surface s(4, 2);
    const std::uint8_t row[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    // The bytes arrive in blue, green, red order, so bytes 1, 2, 3 become Rgb(3, 2, 1). Writing
    // starts at x = 2 of row 1.
    s.SetImageRow24(2, 1, 3, row); // the third pixel falls outside and is clipped
    EXPECT_EQ(s.Pixel(2, 1), Rgb(3, 2, 1));
    EXPECT_EQ(s.Pixel(3, 1), Rgb(6, 5, 4));
    EXPECT_EQ(s.Pixel(1, 1), kBack);
}

TEST_F(SurfaceTest, FacesOfTheLayoutsResolveToInstalledFaces) {
    FontDesc song;
    // A default FontDesc asks for 12 pixels.
    EXPECT_EQ(song.PixelSize(), 12);
    // The face names the layouts use must resolve to particular installed families, and the family
    // that was found is printed on failure.
    EXPECT_TRUE(QFontInfo(QFontFor(song)).family().startsWith("AR PL UMing"))
        << QFontInfo(QFontFor(song)).family().toStdString();
    FontDesc tahoma;
    tahoma.face = "Tahoma";
    EXPECT_EQ(QFontInfo(QFontFor(tahoma)).family(), "DejaVu Sans");
}

TEST_F(SurfaceTest, TextIsDrawnInTheTextColourOnATransparentBackground) {
    Surface s(80, 20);
    s.FillRect({0, 0, 40, 20}, kRed);
    s.SetTextColour(Rgb(0, 0, 255));
    const SizeF size = s.MeasureText("HH");
    // A two-letter width above 8 and a height of at least 12 show that a real font was measured.
    EXPECT_GT(size.width, 8);
    EXPECT_GE(size.height, 12);
    s.DrawText(2, 2, "HH");
    int blue = 0, other = 0;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 80; ++x) {
            const Colour c = s.Pixel(x, y);
            blue += c == Rgb(0, 0, 255);
            // Any colour other than blue, red or the background would come from antialiasing or a
            // background box.
            other += c != Rgb(0, 0, 255) && c != kRed && c != kBack;
        }
    }
    EXPECT_GT(blue, 10);
    EXPECT_EQ(other, 0); // no antialiasing, no background box
    // (1, 1) lies above and to the left of the text origin (2, 2), so it stays red.
    EXPECT_EQ(s.Pixel(1, 1), kRed);
}

TEST_F(SurfaceTest, WrappedTextBreaksAtBlanksAndBetweenIdeographs) {
    Surface s(200, 100);
    const int oneLine =
        s.DrawTextBox({0, 0, 200, 100}, "alpha beta", TextMeasureOnly | TextWordBreak).Height();
    const Rect narrow =
        s.DrawTextBox({0, 0, 40, 100}, "alpha beta", TextMeasureOnly | TextWordBreak);
    // At 40 pixels "alpha beta" breaks at its blank into exactly two lines.
    EXPECT_EQ(narrow.Height(), 2 * oneLine);
    // Text without blanks still wraps between its characters, and no line may exceed the 30-pixel
    // box.
    const Rect cjk = s.DrawTextBox({0, 0, 30, 100}, "伪原创处理", TextMeasureOnly | TextWordBreak);
    EXPECT_GE(cjk.Height(), 2 * oneLine);
    EXPECT_LE(cjk.Width(), 30);
    // Centred lines sit in the middle of the box.
    s.SetTextColour(Rgb(0, 0, 0));
    const Rect drawn = s.DrawTextBox({0, 0, 200, 40}, "I", TextCentre | TextWordBreak);
    int minX = 200, maxX = -1;
    for (int y = 0; y < 40; ++y) {
        for (int x = 0; x < 200; ++x) {
            if (s.Pixel(x, y) == Rgb(0, 0, 0)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
        }
    }
    // The ink of a centred "I" must lie within 3 pixels of x = 100, the middle of the 200-pixel
    // box.
    EXPECT_NEAR((minX + maxX) / 2.0, 100, 3);
    EXPECT_EQ(drawn.top, 0);
}
