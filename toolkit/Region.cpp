/*
 * Builds row-span shapes. FromRect fills one span per row; FromRoundRect starts from that
 * rectangle and overwrites the spans of the top and bottom corner bands with inset spans.
 * FromRoundRectCall shrinks the bounds by one column and one row first. Contains and BoundingRect
 * index spans by offset from the top row.
 */
#include "toolkit/Region.h"

#include "toolkit/Rounding.h"

#include <algorithm>
#include <cmath>

namespace rewrix {

Region Region::FromRect(const Rect& r) {
    Region region;
    // An empty rectangle gives a region with no rows.
    if (r.IsEmpty()) {
        return region;
    }
    region.top_ = r.top;
    region.spans_.assign(static_cast<size_t>(r.Height()), Span{r.left, r.right});
    return region;
}

Region Region::FromRoundRect(const Rect& r, int ellipseWidth, int ellipseHeight) {
    Region region = FromRect(r);
    if (region.IsEmpty()) {
        return region;
    }
    const int ew = std::min(std::abs(ellipseWidth), r.Width());
    const int eh = std::min(std::abs(ellipseHeight), r.Height());
    // Clamping first means an oversized ellipse rounds at most to the rectangle's own size.
    if (ew < 2 || eh < 2) {
        return region;
    }
    const double a = ew / 2.0;
    const double b = eh / 2.0;
    // The clamped height keeps band at most half the rows, so row i and its mirror never collide;
    // 10 × 10 with a 6 × 6 ellipse gives insets 1, 0, 0.
    const int band = static_cast<int>(std::floor(b));
    const int rows = r.Height();
    for (int i = 0; i < band; ++i) {
        const double d = i + 0.5;
        const double t = (b - d) / b;
        const int inset = RoundHalfEven(a - a * std::sqrt(std::max(0.0, 1.0 - t * t)));
        const Span span{r.left + inset, r.right - inset};
        region.spans_[static_cast<size_t>(i)] = span;
        region.spans_[static_cast<size_t>(rows - 1 - i)] = span;
    }
    return region;
}

Region Region::FromRoundRectCall(const Rect& bounds, int ellipseWidth, int ellipseHeight) {
    return FromRoundRect({bounds.left, bounds.top, bounds.right - 1, bounds.bottom - 1},
                         ellipseWidth, ellipseHeight);
}

bool Region::Contains(int x, int y) const {
    if (y < top_ || y >= Bottom()) {
        return false;
    }
    const Span& s = spans_[static_cast<size_t>(y - top_)];
    return x >= s.left && x < s.right;
}

Rect Region::BoundingRect() const {
    if (spans_.empty()) {
        return {};
    }
    int left = spans_.front().left;
    int right = spans_.front().right;
    for (const Span& s : spans_) {
        left = std::min(left, s.left);
        right = std::max(right, s.right);
    }
    return {left, top_, right, Bottom()};
}

} // namespace rewrix
