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

std::uint8_t Mix(int a, int source, int destination) {
    return static_cast<std::uint8_t>((a * source + (255 - a) * destination) / 256);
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

// The colour a picture pixel is drawn in: solid, grey or through the state's effect table.
struct PixelLook {
    bool solid = false;
    bool grey = false;
    int red = 0;
    int green = 0;
    int blue = 0;
    const std::array<std::uint8_t, 256>* table = nullptr;

    void Apply(int& r, int& g, int& b) const {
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
};

// k = -1 draws the picture itself, any other k its silhouette in colour k.
PixelLook PictureLook(const lumobuttonProperties& p, lumobuttonDrawState state, std::int32_t k) {
    using E = lumobuttonPictureEffect;
    PixelLook look;
    if (k != -1) {
        look.solid = true;
        look.red = RedOf(static_cast<Colour>(k));
        look.green = GreenOf(static_cast<Colour>(k));
        look.blue = BlueOf(static_cast<Colour>(k));
        return look;
    }
    look.grey = !p.Enabled && p.DisabledPictureMode == 1;
    const E effect = state == Hot    ? p.PictureEffectOnOver
                     : state == Down ? p.PictureEffectOnDown
                                     : E::EffectNone;
    look.table = effect == E::EffectLighter  ? &lumobuttonPainter::LighterTable()
                 : effect == E::EffectDarker ? &lumobuttonPainter::DarkerTable()
                                             : nullptr;
    return look;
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

// Only the part of the picture that lies on the surface is read, blended and written back, so a
// picture whose stored size is out of all proportion costs no more than the button.
void lumobuttonPainter::DrawPicture(const Rect& r, std::int32_t k) {
    const PictureRef& picture = layout_.CurrentPicture;
    const int w = layout_.PicWidth;
    const int h = layout_.PicHeight;
    if (!picture || picture->GetPixels().isNull() || w == 0 || h == 0) {
        return;
    }
    const QImage& source = picture->GetPixels();
    const Rect area{r.left, r.top, r.left + (w < 0 ? source.width() : w),
                    r.top + (h < 0 ? source.height() : h)};
    const Rect visible = area.Intersected(s_.GetRect());
    if (visible.IsEmpty()) {
        return;
    }
    const bool icon = picture->GetType() == PictureObject::Type::Icon;
    const Colour t = icon ? TranslateColor(Rgb(192, 192, 192)) : p_.MaskColor;
    // A bitmap with an alpha channel is the 32-bit kind; any other is blended as 24-bit, through
    // the transparent colour. A bitmap is taken as it is, from its top-left corner; an icon is
    // scaled to the area on a canvas of the transparent colour, which starts where the visible
    // part does.
    const bool alpha = !icon && picture->HasAlpha();
    const bool direct = alpha || picture->GetType() == PictureObject::Type::Bitmap;
    const QImage pixels =
        direct ? source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32)
               : IconCanvas(source, visible.Translated(-r.left, -r.top), area.Width(),
                            area.Height(), t);
    const int ox = direct ? visible.left - r.left : 0;
    const int oy = direct ? visible.top - r.top : 0;
    const int o = PictureOpacity(alpha);
    const PixelLook pixel = PictureLook(p_, drawState_, k);
    const bool masked = !alpha && p_.UseMaskColor;
    // The destination as explicit colours; the surface keeps no alpha of its own.
    std::vector<Colour> d = ReadSurface(s_, visible);
    const int vw = visible.Width();
    const int rows = std::min(visible.Height(), pixels.height() - oy);
    const int columns = std::min(vw, pixels.width() - ox);
    for (int j = 0; j < rows && o > 0; ++j) {
        const auto* row = reinterpret_cast<const QRgb*>(pixels.constScanLine(oy + j)) + ox;
        for (int i = 0; i < columns; ++i) {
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
            p = m >= 255 ? Rgb(red, green, blue)
                         : Rgb(Mix(m, red, RedOf(p)), Mix(m, green, GreenOf(p)),
                               Mix(m, blue, BlueOf(p)));
        }
    }
    s_.DrawPixels(visible.left, visible.top, vw, visible.Height(), d.data());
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

void lumobuttonPainter::DrawPictureShadow() {
    const Colour s0 = AverageColor(TranslateColor(Rgb(128, 128, 128)), b_);
    const Rect& r = layout_.PictureRect;
    DrawPicture(r.Translated(2, 2), static_cast<std::int32_t>(ShiftColor(s0, 0.05f)));
    DrawPicture(r.Translated(1, 1), static_cast<std::int32_t>(ShiftColor(s0, -0.1f)));
    DrawPicture(r, -1);
}

} // namespace rewrix
