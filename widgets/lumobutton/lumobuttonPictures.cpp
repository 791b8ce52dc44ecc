// Pictures drawn pixel by pixel: opacity, the transparent colour, the hot and pressed effects,
// grey and solid silhouettes, the alpha channel of 32-bit bitmaps, and the shadow.

#include "widgets/lumobutton/lumobuttonPainter.h"

#include "toolkit/Rounding.h"
#include "toolkit/Surface.h"

#include <QImage>
#include <QPainter>

#include <vector>

namespace rewrix {

namespace {

std::array<std::uint8_t, 256> MakeTable(int numerator) {
    std::array<std::uint8_t, 256> table{};
    for (int i = 0; i < 256; ++i) {
        table[static_cast<size_t>(i)] =
            static_cast<std::uint8_t>(std::min(255, i * numerator / 255));
    }
    return table;
}

// A w × h area as 24-bit rows, each padded to a multiple of four bytes.
struct Buffer24 {
    int w = 0;
    int h = 0;
    int stride = 0;
    std::vector<std::uint8_t> bytes;
    Buffer24(int width, int height)
        : w(width), h(height), stride((width * 3 + 3) & ~3),
          bytes(static_cast<size_t>(stride) * static_cast<size_t>(height)) {}
    std::uint8_t* At(int x, int y) {
        return bytes.data() + static_cast<size_t>(y) * static_cast<size_t>(stride) +
               3 * static_cast<size_t>(x);
    }
};

// The area must lie on the surface.
void ReadSurface24(const Surface& surface, int x, int y, Buffer24& d) {
    const QImage& image = surface.Image();
    for (int j = 0; j < d.h; ++j) {
        const int sy = y + j;
        if (sy < 0 || sy >= image.height()) {
            continue;
        }
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(sy));
        for (int i = 0; i < d.w; ++i) {
            const int sx = x + i;
            if (sx < 0 || sx >= image.width()) {
                continue;
            }
            std::uint8_t* p = d.At(i, j);
            p[0] = static_cast<std::uint8_t>(qBlue(row[sx]));
            p[1] = static_cast<std::uint8_t>(qGreen(row[sx]));
            p[2] = static_cast<std::uint8_t>(qRed(row[sx]));
        }
    }
}

void WriteSurface24(Surface& surface, int x, int y, Buffer24& d) {
    for (int j = 0; j < d.h; ++j) {
        surface.SetImageRow24(x, y + j, d.w, d.At(0, j));
    }
}

std::uint8_t Mix(int a, int source, int destination) {
    return static_cast<std::uint8_t>((a * source + (255 - a) * destination) / 256);
}

// A blended 24-bit pixel (blue, green, red): opaque sources replace it, others mix into it.
void PutPixel(std::uint8_t* p, int a, int red, int green, int blue) {
    if (a >= 255) {
        p[0] = static_cast<std::uint8_t>(blue);
        p[1] = static_cast<std::uint8_t>(green);
        p[2] = static_cast<std::uint8_t>(red);
    } else {
        p[0] = Mix(a, blue, p[0]);
        p[1] = Mix(a, green, p[1]);
        p[2] = Mix(a, red, p[2]);
    }
}

// The surface's pixels in `r`, which lies on the surface, row by row.
std::vector<Colour> ReadSurface(const Surface& surface, const Rect& r) {
    std::vector<Colour> out(static_cast<size_t>(r.Width()) * static_cast<size_t>(r.Height()));
    size_t n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            out[n++] = surface.Pixel(x, y);
        }
    }
    return out;
}

// The part `part` (in picture coordinates) of an icon scaled to w × h on a canvas of colour t.
QImage IconCanvas(const QImage& source, const Rect& part, int w, int h, Colour t) {
    QImage canvas(part.Width(), part.Height(), QImage::Format_RGB32);
    canvas.fill(QColor(RedOf(t), GreenOf(t), BlueOf(t)));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-part.left, -part.top);
    painter.drawImage(QRect(0, 0, w, h), source);
    return canvas;
}

int GreyOf(int red, int green, int blue) {
    return RoundHalfEven(RoundHalfEven(red * 0.3) + green * 0.59 + blue * 0.11);
}

} // namespace

const std::array<std::uint8_t, 256>& lumobuttonPainter::LighterTable() {
    static const std::array<std::uint8_t, 256> kTable = MakeTable(293);
    return kTable;
}

const std::array<std::uint8_t, 256>& lumobuttonPainter::DarkerTable() {
    static const std::array<std::uint8_t, 256> kTable = MakeTable(217);
    return kTable;
}

void lumobuttonPainter::DrawPicture(const Rect& r, std::int32_t k) {
    const PictureRef& picture = layout_.CurrentPicture;
    if (!picture || picture->GetPixels().isNull()) {
        return;
    }
    const bool icon = picture->GetType() == PictureObject::Type::Icon;
    const Colour t = icon ? TranslateColor(Rgb(192, 192, 192)) : p_.MaskColor;
    // A bitmap with an alpha channel is the 32-bit kind; any other is blended as 24-bit.
    if (!icon && picture->HasAlpha()) {
        BlendAlphaPicture(r.left, r.top, layout_.PicWidth, layout_.PicHeight, *picture, k);
    } else {
        BlendPicture(r.left, r.top, layout_.PicWidth, layout_.PicHeight, *picture, t, k);
    }
}

int lumobuttonPainter::PictureOpacity(bool alpha) const {
    // A disabled button fades its picture, or greys it at three quarters of its opacity; any
    // other mode hides it.
    int disabled = 0;
    if (p_.DisabledPictureMode == 0) {
        disabled = 52;
    } else if (p_.DisabledPictureMode == 1) {
        disabled = RoundHalfEven(p_.PictureOpacity * 0.75);
    }
    if (alpha) {
        return !p_.Enabled         ? disabled
               : drawState_ == Hot ? p_.PictureOpacityOnOver
                                   : p_.PictureOpacity;
    }
    return drawState_ == Hot ? p_.PictureOpacityOnOver : p_.Enabled ? p_.PictureOpacity : disabled;
}

lumobuttonPainter::PixelLook lumobuttonPainter::PictureLook(std::int32_t k) const {
    using E = lumobuttonPictureEffect;
    PixelLook look;
    if (k != -1) {
        look.solid = true;
        look.red = RedOf(static_cast<Colour>(k));
        look.green = GreenOf(static_cast<Colour>(k));
        look.blue = BlueOf(static_cast<Colour>(k));
        return look;
    }
    look.grey = !p_.Enabled && p_.DisabledPictureMode == 1;
    const E effect = drawState_ == Hot    ? p_.PictureEffectOnOver
                     : drawState_ == Down ? p_.PictureEffectOnDown
                                          : E::EffectNone;
    look.table = effect == E::EffectLighter  ? &LighterTable()
                 : effect == E::EffectDarker ? &DarkerTable()
                                             : nullptr;
    return look;
}

inline void lumobuttonPainter::PixelLook::Apply(int& r, int& g, int& b) const {
    if (solid) {
        r = red;
        g = green;
        b = blue;
    } else if (grey) {
        r = g = b = GreyOf(r, g, b);
    } else if (table) {
        r = (*table)[static_cast<size_t>(r)];
        g = (*table)[static_cast<size_t>(g)];
        b = (*table)[static_cast<size_t>(b)];
    }
}

// The part of the area (x, y, w, h) that lies on the surface; a size below 0 is the picture's
// own. Only that part is read, blended and written back, so a picture whose stored size is out
// of all proportion costs no more than the button. Empty when nothing of it shows.
Rect lumobuttonPainter::VisibleArea(int x, int y, int& w, int& h, const QImage& source) const {
    if (w == 0 || h == 0 || source.isNull()) {
        return {};
    }
    w = w < 0 ? source.width() : w;
    h = h < 0 ? source.height() : h;
    return Rect{x, y, x + w, y + h}.Intersected(s_.GetRect());
}

void lumobuttonPainter::BlendPicture(int x, int y, int w, int h, const PictureObject& picture,
                                     Colour t, std::int32_t k) {
    const QImage& source = picture.GetPixels();
    const Rect visible = VisibleArea(x, y, w, h, source);
    if (visible.IsEmpty()) {
        return;
    }
    const bool bitmap = picture.GetType() == PictureObject::Type::Bitmap;
    // A bitmap as it is, from its top-left corner; an icon scaled to the area on a canvas of the
    // transparent colour, which starts where the buffer does.
    const QImage pixels = bitmap ? source.convertToFormat(QImage::Format_RGB32)
                                 : IconCanvas(source, visible.Translated(-x, -y), w, h, t);
    const int px0 = bitmap ? visible.left - x : 0;
    const int py0 = bitmap ? visible.top - y : 0;
    Buffer24 d(visible.Width(), visible.Height());
    ReadSurface24(s_, visible.left, visible.top, d);
    const int a = PictureOpacity(false);
    const PixelLook pixel = PictureLook(k);
    const bool masked = p_.UseMaskColor;
    const int rows = std::min(d.h, pixels.height() - py0);
    const int columns = std::min(d.w, pixels.width() - px0);
    for (int j = 0; j < rows && a > 0; ++j) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(py0 + j)) + px0;
        for (int i = 0; i < columns; ++i) {
            int red = qRed(row[i]);
            int green = qGreen(row[i]);
            int blue = qBlue(row[i]);
            // The surface is 32-bit: the colour it shows for a pixel is the pixel itself.
            if (masked && Rgb(red, green, blue) == t) {
                continue;
            }
            pixel.Apply(red, green, blue);
            PutPixel(d.At(i, j), a, red, green, blue);
        }
    }
    WriteSurface24(s_, visible.left, visible.top, d);
}

void lumobuttonPainter::BlendAlphaPicture(int x, int y, int w, int h, const PictureObject& picture,
                                          std::int32_t k) {
    const QImage& source = picture.GetPixels();
    const Rect visible = VisibleArea(x, y, w, h, source);
    if (visible.IsEmpty()) {
        return;
    }
    const QImage pixels = source.convertToFormat(QImage::Format_ARGB32);
    const int o = PictureOpacity(true);
    const PixelLook pixel = PictureLook(k);
    const int ox = visible.left - x;
    const int oy = visible.top - y;
    // The destination as explicit colours; the surface keeps no alpha of its own.
    std::vector<Colour> d = ReadSurface(s_, visible);
    const int vw = visible.Width();
    const int rows = std::min(visible.Height(), pixels.height() - oy);
    const int columns = std::min(vw, pixels.width() - ox);
    for (int j = 0; j < rows; ++j) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(oy + j)) + ox;
        for (int i = 0; i < columns; ++i) {
            const int m = qAlpha(row[i]) * o / 255;
            if (m <= 0) {
                continue;
            }
            int red = qRed(row[i]);
            int green = qGreen(row[i]);
            int blue = qBlue(row[i]);
            pixel.Apply(red, green, blue);
            Colour& p = d[static_cast<size_t>(j) * vw + i];
            p = m >= 255 ? Rgb(red, green, blue)
                         : Rgb(Mix(m, red, RedOf(p)), Mix(m, green, GreenOf(p)),
                               Mix(m, blue, BlueOf(p)));
        }
    }
    s_.DrawPixels(visible.left, visible.top, vw, visible.Height(), d.data());
}

void lumobuttonPainter::DrawPictureShadow() {
    const Colour s0 = AverageColor(TranslateColor(Rgb(128, 128, 128)), b_);
    const Rect& r = layout_.PictureRect;
    DrawPicture(r.Translated(2, 2), static_cast<std::int32_t>(ShiftColor(s0, 0.05f)));
    DrawPicture(r.Translated(1, 1), static_cast<std::int32_t>(ShiftColor(s0, -0.1f)));
    DrawPicture(r, -1);
}

} // namespace rewrix
