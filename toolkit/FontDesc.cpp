/*
 * Converts a font's point size to pixels at 96 dpi, clamped to 1..4096; for example, 7.5 points
 * give 10.
 */
#include "toolkit/FontDesc.h"

#include "toolkit/Rounding.h"

#include <algorithm>

namespace rewrix {

int FontDesc::PixelSize() const {
    return std::clamp(RoundHalfEven(points * 96.0 / 72.0), 1, 4096);
}

} // namespace rewrix
