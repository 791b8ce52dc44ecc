/*
 * Holds a surface, window region, manual clock and ambient font for a control drawn without a
 * window; ShapedImage paints white every pixel the region excludes.
 */
#include "toolkit/OffscreenSite.h"

namespace rewrix {

OffscreenSite::OffscreenSite(const QString& displayName, int width, int height)
    : displayName_(displayName), surface_(width, height) {}

QImage OffscreenSite::ShapedImage() const {
    QImage out = surface_.Image().convertToFormat(QImage::Format_ARGB32);
    if (region_.IsEmpty()) {
        return out;
    }
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            if (!region_.Contains(x, y)) {
                out.setPixel(x, y, qRgb(255, 255, 255));
            }
        }
    }
    return out;
}

} // namespace rewrix
