/*
 * Tests for Region, a shape held as one horizontal span per row. FromRoundRect cuts elliptical
 * corners from a rectangle whose right and bottom ends are exclusive. FromRect gives the plain
 * rectangle, and FromRoundRectCall first drops the last column and row. Contains, BoundingRect and
 * Spans let each result be checked pixel by pixel.
 */
#include "toolkit/Region.h"

#include <gtest/gtest.h>

#include <utility>

using namespace rewrix;

TEST(Region, RoundRectIsSymmetricWithStraightEdgesAndExclusiveEnds) {
    struct Case {
        int w, h, e;
    };
    // Odd and even widths, heights and ellipse sizes are mixed so that the mirror checks hold both
    // ways.
    for (Case c : {Case{705, 25, 5}, Case{689, 17, 5}, Case{40, 30, 12}, Case{21, 9, 8}}) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " e" << c.e);
        const Region r = Region::FromRoundRect({0, 0, c.w, c.h}, c.e, c.e);
        EXPECT_EQ(r.BoundingRect(), (Rect{0, 0, c.w, c.h}));
        for (int y = 0; y < c.h; ++y) {
            for (int x = 0; x < c.w; ++x) {
                // Mirroring x to w − 1 − x and y to h − 1 − y must keep membership, so all four
                // corners are cut alike.
                ASSERT_EQ(r.Contains(x, y), r.Contains(c.w - 1 - x, y)) << x << "," << y;
                ASSERT_EQ(r.Contains(x, y), r.Contains(x, c.h - 1 - y)) << x << "," << y;
            }
        }
        // Rows beyond the corner bands, and columns beyond the corners, are straight.
        for (int y = c.e / 2; y < c.h - c.e / 2; ++y) {
            EXPECT_TRUE(r.Contains(0, y) && r.Contains(c.w - 1, y)) << y;
        }
        for (int x = c.e / 2; x < c.w - c.e / 2; ++x) {
            EXPECT_TRUE(r.Contains(x, 0) && r.Contains(x, c.h - 1)) << x;
        }
        EXPECT_FALSE(r.Contains(0, 0));
        // Points at x = w or y = h lie outside, since the right and bottom ends are exclusive.
        EXPECT_FALSE(r.Contains(c.w, c.h / 2));
        EXPECT_FALSE(r.Contains(c.w / 2, c.h));
    }
}

TEST(Region, CornerInsetsOfAFivePixelEllipse) {
    const Region r = Region::FromRoundRect({0, 0, 705, 25}, 5, 5);
    // a = b = 2.5: row 0 is cut by round(2.5 − 2.5·sqrt(1 − 0.8²)) = 1, row 1 by 0.
    EXPECT_EQ(r.Spans()[0], (Region::Span{1, 704}));
    // A span is a left and an exclusive right end: row 0 loses one pixel at each side of the 705,
    // and row 1 keeps the full width.
    EXPECT_EQ(r.Spans()[1], (Region::Span{0, 705}));
    // The last row, 24, mirrors row 0.
    EXPECT_EQ(r.Spans()[24], (Region::Span{1, 704}));
}

TEST(Region, SmallEllipsesGiveAPlainRectangle) {
    // Ellipses of size 0 or 1 cut no pixel, so the result equals the plain rectangle.
    EXPECT_EQ(Region::FromRoundRect({2, 3, 10, 8}, 0, 0), Region::FromRect({2, 3, 10, 8}));
    EXPECT_EQ(Region::FromRoundRect({2, 3, 10, 8}, 1, 1), Region::FromRect({2, 3, 10, 8}));
    // Left and right are both 5, so the rectangle has no width and the region is empty.
    EXPECT_TRUE(Region::FromRect({5, 5, 5, 9}).IsEmpty());
}

// The region call leaves out its last column and row; the four corners of its shape are cut
// alike.
TEST(Region, RoundRectCallLeavesOutTheLastColumnAndRow) {
    EXPECT_EQ(Region::FromRoundRectCall({0, 0, 705, 25}, 5, 5),
              Region::FromRoundRect({0, 0, 704, 24}, 5, 5));
    const Region whole = Region::FromRoundRectCall({0, 0, 101, 31}, 4, 4);
    // A 101 by 31 rectangle loses its last column and row, leaving a 100 by 30 bounding box whose
    // four corner pixels are cut by the 4-pixel ellipse.
    EXPECT_EQ(whole.BoundingRect(), (Rect{0, 0, 100, 30}));
    for (const auto& [x, y] :
         {std::pair{0, 0}, std::pair{99, 0}, std::pair{0, 29}, std::pair{99, 29}}) {
        EXPECT_FALSE(whole.Contains(x, y)) << x << "," << y;
    }
    // Even without rounding, the call drops one column and one row and gives a 9 by 7 rectangle.
    EXPECT_EQ(Region::FromRoundRectCall({0, 0, 10, 8}, 0, 0), Region::FromRect({0, 0, 9, 7}));
}
