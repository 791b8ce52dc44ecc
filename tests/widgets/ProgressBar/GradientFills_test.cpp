/*
 * Tests for the ProgressBar gradient helpers. GradientTwoColour fills between left, top, right and
 * bottom coordinates. DrawGradientFourColour takes left, top, width and height with four corner
 * colours, and throws before painting on sizes it refuses. BuildColourRamp fills a ColourRamp with
 * rounded steps between two colours. The fixture pins the Classic system colours, so untouched
 * pixels are 240 grey.
 */
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"
#include "widgets/ProgressBar/GradientFills.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace rewrix;

namespace {

constexpr Colour kFace = Rgb(240, 240, 240);

class Gradients : public testing::Test {
protected:
    void SetUp() override { SetSystemColourSource(SystemColourSource::Classic); }
    void TearDown() override { SetSystemColourSource(SystemColourSource::Palette); }
};

} // namespace

TEST_F(Gradients, TwoColourRectangleUsesRightAndBottomCoordinates) {
    Surface s(705, 25);
    const int left = 0, top = 12, right = 705, bottom = 25;
    // Mode 1 runs down the rows 12 to 24. The last row is step 12 of 13, so red is 130 · 12 / 13 =
    // 120, while column 704 of a horizontal fill would be near 130.
    GradientTwoColour(s, 1, Rgb(0, 0, 0), Rgb(130, 0, 0), left, top, right, bottom);
    EXPECT_EQ(s.Pixel(0, 11), kFace);
    EXPECT_EQ(s.Pixel(0, 12), Rgb(0, 0, 0));
    EXPECT_EQ(s.Pixel(704, 24), Rgb(120, 0, 0)); // 130 × 12 / 13, the end colour approached
    const int same = 30;
    // Left and right are both 30, so the area has no width and nothing is painted.
    GradientTwoColour(s, 0, Rgb(9, 9, 9), Rgb(9, 9, 9), same, left, same, bottom);
    EXPECT_EQ(s.Pixel(30, 5), kFace);
}

TEST_F(Gradients, FourColourExamples) {
    const int zero = 0, one = 1, two = 2, four = 4;
    Surface greys(4, 1);
    // The corner colours go top-left, top-right, bottom-left, bottom-right, so this row runs black
    // to white across x. With steps of 255 / 4 = 63.75, pixels get 0, 64, 128 (127.5 to even) and
    // 191.
    DrawGradientFourColour(greys, zero, zero, four, one, Rgb(0, 0, 0), Rgb(255, 255, 255),
                           Rgb(0, 0, 0), Rgb(255, 255, 255));
    EXPECT_EQ(greys.Pixel(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(greys.Pixel(1, 0), Rgb(64, 64, 64));
    EXPECT_EQ(greys.Pixel(2, 0), Rgb(128, 128, 128));
    EXPECT_EQ(greys.Pixel(3, 0), Rgb(191, 191, 191));

    Surface reds(2, 2);
    DrawGradientFourColour(reds, zero, zero, two, two, Rgb(0, 0, 0), Rgb(0, 0, 0), Rgb(255, 0, 0),
                           Rgb(0, 0, 0));
    EXPECT_EQ(reds.Pixel(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(reds.Pixel(1, 0), Rgb(0, 0, 0));
    // Only the bottom-left corner is red. (0, 1) is half-way down, so 127.5 rounds to 128, and (1,
    // 1) is also half-way across, so 63.75 rounds to 64.
    EXPECT_EQ(reds.Pixel(0, 1), Rgb(128, 0, 0));
    EXPECT_EQ(reds.Pixel(1, 1), Rgb(64, 0, 0));

    Surface flat(9, 7);
    const int l = 2, t = 1, w = 5, h = 4;
    const Colour c = Rgb(12, 200, 77);
    DrawGradientFourColour(flat, l, t, w, h, c, c, c, c);
    for (int y = 0; y < 7; ++y) {
        for (int x = 0; x < 9; ++x) {
            // One colour fills exactly columns 2 to 6 and rows 1 to 4, and nothing outside.
            EXPECT_EQ(flat.Pixel(x, y), (x >= 2 && x < 7 && y >= 1 && y < 5) ? c : kFace);
        }
    }
}

TEST_F(Gradients, FourColourRefusesImpossibleSizesWithoutPainting) {
    Surface s(4, 4);
    const int zero = 0, one = 1, minusOne = -1, huge = 800000000;
    // A negative height and a zero width throw std::out_of_range, and a width of 800000000 throws
    // std::overflow_error. A zero height is accepted and draws nothing, and the loop then confirms
    // that no pixel changed.
    EXPECT_THROW(DrawGradientFourColour(s, zero, zero, one, minusOne, 0, 0, 0, 0),
                 std::out_of_range);
    EXPECT_THROW(DrawGradientFourColour(s, zero, zero, zero, one, 0, 0, 0, 0), std::out_of_range);
    EXPECT_THROW(DrawGradientFourColour(s, zero, zero, huge, one, 0, 0, 0, 0), std::overflow_error);
    EXPECT_NO_THROW(DrawGradientFourColour(s, zero, zero, one, zero, 0, 0, 0, 0));
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            EXPECT_EQ(s.Pixel(x, y), kFace);
        }
    }
}

TEST(ColourRamp, EntriesRoundHalfToEvenBetweenTheEnds) {
    ColourRamp ramp;
    // Four steps give five entries, both ends included. Red climbs by 63.75 a step, green stays at
    // 10 and blue falls.
    BuildColourRamp(ramp, 4, {0, 10, 255}, {255, 10, 0});
    ASSERT_EQ(ramp.size(), 5u);
    const int want0[] = {0, 64, 128, 191, 255};
    const int want2[] = {255, 191, 128, 64, 0}; // 127.5 goes to 128 from either end
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ramp[static_cast<size_t>(i)][0], want0[i]);
        EXPECT_EQ(ramp[static_cast<size_t>(i)][1], 10);
        EXPECT_EQ(ramp[static_cast<size_t>(i)][2], want2[i]);
    }
    // SafeDivide gives 0 for a zero numerator and also for a zero divisor.
    EXPECT_EQ(SafeDivide(0, 3), 0);
    EXPECT_EQ(SafeDivide(3, 0), 0);
}
