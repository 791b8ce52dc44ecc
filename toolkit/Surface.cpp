/*
 * Implements a clipped software raster over a QImage in RGB32 form. Each drawing call fetches raw
 * pixel access once through GetPixels, converts the toolkit's 0x00BBGGRR colours into 0xFFRRGGBB
 * words, writes rows or single pixels directly, and ends with Touch so the generation counter
 * tells the host the picture changed. System colour references are resolved through
 * TranslateColour at the moment of drawing, not when they are stored. Text goes through Qt: the
 * font and its metrics are built lazily from the current FontDesc and dropped whenever SetFont
 * changes it, and the last line shaped by DrawText is cached for repeated draws.
 */
#include "toolkit/Surface.h"

#include "toolkit/Fonts.h"
#include "toolkit/SystemColours.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <vector>

namespace rewrix {
namespace {

// Rows of one colour are the bulk of every picture; the C library's wide fill writes them in
// vector stores where a plain loop does not.
static_assert(sizeof(wchar_t) == sizeof(std::uint32_t));
// Fills columns from up to to − 1 of one row; an empty or reversed range writes nothing, so
// callers may pass clipped bounds directly. The cast relies on the static_assert above: each
// wchar_t store is exactly one pixel.
void FillRow(std::uint32_t* row, int from, int to, std::uint32_t argb) {
    if (to > from) {
        std::wmemset(reinterpret_cast<wchar_t*>(row + from), static_cast<wchar_t>(argb),
                     static_cast<size_t>(to - from));
    }
}

} // namespace

// A 0 × 0 surface holds a null image; Clear then skips the fill but still advances the generation.
Surface::Surface() : Surface(0, 0) {}

// Negative sizes are clamped to zero. The background starts as the button-face system reference
// rather than a resolved colour, so each clear follows the current system colour source.
Surface::Surface(int width, int height)
    : image_(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32),
      backColour_(SystemColourRef(ColourButtonFace)) {
    Clear();
}

Surface::~Surface() = default;

// System references are resolved first; the result always carries alpha 0xFF and puts red in the
// high colour byte, the order the RGB32 image stores.
std::uint32_t Surface::ToArgb(Colour c) {
    c = TranslateColour(c);
    return 0xFF000000u | (static_cast<std::uint32_t>(RedOf(c)) << 16) |
           (static_cast<std::uint32_t>(GreenOf(c)) << 8) | static_cast<std::uint32_t>(BlueOf(c));
}

void Surface::Resize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // An unchanged size keeps both the picture and the generation; any other size discards the old
    // pixels rather than scaling them.
    if (width == image_.width() && height == image_.height()) {
        return;
    }
    image_ = QImage(width, height, QImage::Format_RGB32);
    Clear();
}

void Surface::SetBackColour(Colour colour) {
    backColour_ = colour;
}

void Surface::Clear() {
    if (!image_.isNull()) {
        image_.fill(ToArgb(backColour_));
    }
    Touch();
}

Colour Surface::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= Width() || y >= Height()) {
        return 0xFFFFFFFFu;
    }
    // Pixels are stored as 0xFFRRGGBB; the alpha byte is dropped and the channels are repacked
    // into the toolkit's colour form.
    const std::uint32_t p = reinterpret_cast<const std::uint32_t*>(image_.constScanLine(y))[x];
    return Rgb(static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF),
               static_cast<int>(p & 0xFF));
}

Surface::Pixels Surface::GetPixels() {
    if (image_.isNull()) {
        return {nullptr, 0, 0, 0};
    }
    // The stride is in pixels (bytes per line over 4), so Row(y) indexes 32-bit words. A null
    // image yields a null base with zero size, which makes Put reject every coordinate.
    return {reinterpret_cast<std::uint32_t*>(image_.bits()), image_.bytesPerLine() / 4,
            image_.width(), image_.height()};
}

void Surface::SetPixel(int x, int y, Colour colour) {
    const Pixels px = GetPixels();
    // Put drops coordinates outside the image, but the generation advances even then.
    px.Put(x, y, ToArgb(colour));
    Touch();
}

void Surface::FillRect(const Rect& r, Colour colour) {
    const Pixels px = GetPixels();
    // Clipping to the image first lets the row loop write without per-pixel bounds checks.
    const Rect c = r.Intersected(GetRect());
    if (c.IsEmpty()) {
        return;
    }
    const std::uint32_t argb = ToArgb(colour);
    for (int y = c.top; y < c.bottom; ++y) {
        auto* row = px.Row(y);
        FillRow(row, c.left, c.right, argb);
    }
    Touch();
}

void Surface::FillRegion(const Region& region, Colour colour) {
    const Pixels px = GetPixels();
    const std::uint32_t argb = ToArgb(colour);
    // The region gives one span per row starting at Top(); rows outside the image are skipped but
    // still advance y, so y stays aligned with the spans.
    int y = region.Top();
    for (const Region::Span& s : region.Spans()) {
        if (y >= 0 && y < Height()) {
            const int l = std::max(s.left, 0);
            const int r = std::min(s.right, Width());
            auto* row = px.Row(y);
            if (l < r) {
                FillRow(row, l, r, argb);
            }
        }
        ++y;
    }
    Touch();
}

void Surface::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
    const Pixels px = GetPixels();
    const std::uint32_t argb = ToArgb(colour);
    // Integer line stepping with one combined error term (dy is negative): each step moves in x,
    // in y or both, whichever keeps the error nearest zero. The loop stops on reaching (x2, y2)
    // before plotting it, so equal end points draw nothing. Example (0,0) to (3,1): dx 3, dy −1,
    // err 2; the pixels plotted are (0,0), (1,0) and (2,1).
    const int dx = std::abs(x2 - x1);
    const int dy = -std::abs(y2 - y1);
    const int sx = x1 < x2 ? 1 : -1;
    const int sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int x = x1;
    int y = y1;
    while (x != x2 || y != y2) {
        px.Put(x, y, argb);
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
    Touch();
}

void Surface::FrameRect(const Rect& r, Colour colour) {
    if (r.IsEmpty()) {
        return;
    }
    // Four one-pixel strips; the corners are painted twice, and a rectangle one pixel wide or high
    // comes out solid. Each strip advances the generation on its own.
    FillRect({r.left, r.top, r.right, r.top + 1}, colour);
    FillRect({r.left, r.bottom - 1, r.right, r.bottom}, colour);
    FillRect({r.left, r.top, r.left + 1, r.bottom}, colour);
    FillRect({r.right - 1, r.top, r.right, r.bottom}, colour);
}

void Surface::RoundRect(const Rect& r, int ellipseWidth, int ellipseHeight, Colour colour) {
    const Pixels px = GetPixels();
    // The outline is derived from the filled shape's spans rather than traced as curves, so it
    // lies exactly on the edge of FillRegion with the same region.
    const Region shape = Region::FromRoundRect(r, ellipseWidth, ellipseHeight);
    if (shape.IsEmpty()) {
        return;
    }
    const std::uint32_t argb = ToArgb(colour);
    const auto& spans = shape.Spans();
    const int rows = static_cast<int>(spans.size());
    for (int i = 0; i < rows; ++i) {
        const int y = shape.Top() + i;
        const Region::Span s = spans[static_cast<size_t>(i)];
        // The first and last rows have no row beyond them, so every pixel of theirs is boundary.
        if (i == 0 || i == rows - 1) {
            for (int x = s.left; x < s.right; ++x) {
                px.Put(x, y, argb);
            }
            continue;
        }
        const Region::Span up = spans[static_cast<size_t>(i - 1)];
        const Region::Span down = spans[static_cast<size_t>(i + 1)];
        // A pixel of the row is on the outline when its own row ends beside it or the row above
        // or below does not reach it.
        const int innerLeft = std::max({s.left + 1, up.left, down.left});
        // Example: span [0,10) with the row above [2,8) and below [1,9) gives innerLeft 2 and
        // innerRight 8, so columns 0, 1, 8 and 9 are drawn.
        const int innerRight = std::min({s.right - 1, up.right, down.right});
        // No interior remains between the two sides, so the whole row is outline.
        if (innerLeft >= innerRight) {
            for (int x = s.left; x < s.right; ++x) {
                px.Put(x, y, argb);
            }
            continue;
        }
        for (int x = s.left; x < innerLeft; ++x) {
            px.Put(x, y, argb);
        }
        for (int x = innerRight; x < s.right; ++x) {
            px.Put(x, y, argb);
        }
    }
    Touch();
}

void Surface::GradientFill(const Rect& r, Colour start, Colour end, GradientDirection direction) {
    GradientFill(r, start, end, direction, GetRect());
}

void Surface::GradientFill(const Rect& r, Colour start, Colour end, GradientDirection direction,
                           const Rect& clip) {
    const Pixels px = GetPixels();
    if (r.IsEmpty()) {
        return;
    }
    start = TranslateColour(start);
    end = TranslateColour(end);
    const bool horizontal = direction == GradientDirection::Horizontal;
    // n is the unclipped length, so clipping never changes the colour a column or row gets.
    const std::int64_t n = horizontal ? r.Width() : r.Height();
    const int s[3] = {RedOf(start), GreenOf(start), BlueOf(start)};
    const int e[3] = {RedOf(end), GreenOf(end), BlueOf(end)};
    auto colourAt = [&](std::int64_t i) {
        std::uint32_t argb = 0xFF000000u;
        for (int k = 0; k < 3; ++k) {
            // 64-bit arithmetic keeps (end − start)·256·i from overflowing on long rectangles.
            // Example: a channel from 0 to 255 over n = 4 gives 0, 63, 127 and 191 for i = 0 to 3;
            // the end value itself is never drawn.
            const std::int64_t v =
                std::int64_t{s[k]} * 256 + (std::int64_t{e[k] - s[k]} * 256 * i) / n;
            argb |= static_cast<std::uint32_t>((v >> 8) & 0xFF) << (16 - 8 * k);
        }
        return argb;
    };
    const Rect c = r.Intersected(GetRect()).Intersected(clip);
    if (c.IsEmpty()) {
        return;
    }
    if (horizontal) {
        // Horizontal: one row of colours is computed and copied to every clipped row. Vertical:
        // each row is a single colour and is filled in one call.
        std::vector<std::uint32_t> line(static_cast<size_t>(c.Width()));
        for (int x = c.left; x < c.right; ++x) {
            line[static_cast<size_t>(x - c.left)] = colourAt(x - r.left);
        }
        for (int y = c.top; y < c.bottom; ++y) {
            std::copy(line.begin(), line.end(), px.Row(y) + c.left);
        }
    } else {
        for (int y = c.top; y < c.bottom; ++y) {
            auto* row = px.Row(y);
            FillRow(row, c.left, c.right, colourAt(y - r.top));
        }
    }
    Touch();
}

void Surface::SetImageRow24(int x, int y, int count, const std::uint8_t* bgr) {
    const Pixels px = GetPixels();
    if (y < 0 || y >= Height() || count <= 0 || !bgr) {
        return;
    }
    auto* row = px.Row(y);
    for (int i = 0; i < count; ++i) {
        // The source index i advances even for columns outside the image, so the visible pixels
        // keep their place in the row.
        const int px = x + i;
        if (px < 0 || px >= Width()) {
            continue;
        }
        const std::uint8_t* p = bgr + 3 * static_cast<size_t>(i);
        // Source bytes run blue, green, red, so p[2] becomes the red byte of the image word.
        row[px] = 0xFF000000u | (std::uint32_t{p[2]} << 16) | (std::uint32_t{p[1]} << 8) | p[0];
    }
    Touch();
}

void Surface::DrawPixels(int x, int y, int w, int h, const Colour* source) {
    const Pixels px = GetPixels();
    if (w <= 0 || h <= 0 || !source) {
        return;
    }
    // The clipped span of columns, worked out once rather than per pixel.
    const int first = std::max(0, -x);
    // Example: x = −5 and w = 20 on a 10-wide image give first 5 and last 15, so source columns 5
    // to 14 land on image columns 0 to 9; when first ≥ last no column is written.
    const int last = std::min(w, px.w - x);
    for (int j = 0; j < h; ++j) {
        const int py = y + j;
        if (py < 0 || py >= px.h) {
            continue;
        }
        std::uint32_t* out = px.Row(py) + x;
        // Source rows are always w pixels apart, whatever part of them is clipped.
        const Colour* in = source + static_cast<size_t>(j) * static_cast<size_t>(w);
        // 0x00BBGGRR to 0xFFRRGGBB is a byte swap, which the compiler vectorises.
        for (int i = first; i < last; ++i) {
            // Example: 0x00332211 (red 0x11, blue 0x33) swaps to 0x11223300 and shifts to
            // 0x00112233, with red in the high colour byte as the image stores it.
            out[i] = 0xFF000000u | (__builtin_bswap32(in[i]) >> 8);
        }
    }
    Touch();
}

void Surface::DrawEdge(const Rect& r, int flags) {
    // Top and left sides are painted first in the top-left colour, then bottom and right at full
    // length, so the bottom-right colour wins at the top-right and bottom-left corners.
    auto ring = [this](const Rect& q, int topLeft, int bottomRight) {
        if (q.IsEmpty()) {
            return;
        }
        const Colour tl = SystemColourRef(topLeft);
        const Colour br = SystemColourRef(bottomRight);
        FillRect({q.left, q.top, q.right - 1, q.top + 1}, tl);
        FillRect({q.left, q.top, q.left + 1, q.bottom - 1}, tl);
        FillRect({q.left, q.bottom - 1, q.right, q.bottom}, br);
        FillRect({q.right - 1, q.top, q.right, q.bottom}, br);
    };
    Rect inner = r;
    // Raised wins when both outer bits are set, and likewise for the inner pair; the inner ring
    // moves in one pixel only when an outer ring was drawn.
    if (flags & EdgeRaisedOuter) {
        ring(r, Colour3DLight, Colour3DDarkShadow);
        inner = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    } else if (flags & EdgeSunkenOuter) {
        ring(r, ColourButtonShadow, ColourButtonHighlight);
        inner = {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
    }
    if (flags & EdgeRaisedInner) {
        ring(inner, ColourButtonHighlight, ColourButtonShadow);
    } else if (flags & EdgeSunkenInner) {
        ring(inner, Colour3DDarkShadow, Colour3DLight);
    }
}

void Surface::DrawFocusRect(const Rect& r) {
    const Pixels px = GetPixels();
    const Rect c = r;
    if (c.IsEmpty()) {
        return;
    }
    // r is not clipped, so each pixel is checked here; odd-parity pixels are skipped to make the
    // dots. Each remaining pixel is XORed once on its colour bits, leaving alpha, which is why a
    // second draw restores it.
    auto invert = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= Width() || y >= Height() || ((x + y) & 1) != 0) {
            return;
        }
        auto* row = px.Row(y);
        row[x] ^= 0x00FFFFFFu;
    };
    for (int x = c.left; x < c.right; ++x) {
        invert(x, c.top);
        // A one-row rectangle would otherwise invert its only row twice and cancel out; the check
        // on the right column below does the same for a one-column rectangle.
        if (c.bottom - 1 != c.top) {
            invert(x, c.bottom - 1);
        }
    }
    // The side columns skip the top and bottom rows, which the loop above already inverted.
    for (int y = c.top + 1; y < c.bottom - 1; ++y) {
        invert(c.left, y);
        if (c.right - 1 != c.left) {
            invert(c.right - 1, y);
        }
    }
    Touch();
}

void Surface::SetFont(const FontDesc& font) {
    // A change drops the Qt font, its metrics and the shaped-line cache; all are rebuilt on the
    // next measure or draw.
    if (qfont_ && font == font_) {
        return;
    }
    font_ = font;
    qfont_.reset();
    metrics_.reset();
    shapedRuns_.clear();
    shapedText_.clear();
}

// Builds the Qt font and its metrics on first use after a font change; it is const so that
// measuring calls can fill the mutable cache.
void Surface::EnsureFont() const {
    if (qfont_) {
        return;
    }
    qfont_ = std::make_unique<QFont>(QFontFor(font_));
    metrics_ = std::make_unique<QFontMetricsF>(*qfont_);
}

SizeF Surface::MeasureText(const QString& text) const {
    EnsureFont();
    double height = metrics_->height();
    // An underline may sit below the face's own cell; the text cell includes it.
    if (font_.underline) {
        height =
            std::max(height, metrics_->ascent() + metrics_->underlinePos() + metrics_->lineWidth());
    }
    return {metrics_->horizontalAdvance(text), height};
}

double Surface::LineHeight() const {
    EnsureFont();
    return metrics_->height();
}

double Surface::Ascent() const {
    EnsureFont();
    return metrics_->ascent();
}

void Surface::DrawText(int x, int y, const QString& text) {
    if (text.isEmpty() || image_.isNull()) {
        return;
    }
    EnsureFont();
    // The cache is keyed on the text alone; SetFont clears it, so a font change also forces
    // reshaping, and an empty run list always reshapes.
    if (shapedRuns_.isEmpty() || shapedText_ != text) {
        QTextLayout layout(text, *qfont_);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        shapedRuns_ = line.isValid() ? layout.glyphRuns() : QList<QGlyphRun>();
        shapedText_ = text;
    }
    // The glyph runs carry their own font, so the painter's font is never set here.
    QPainter p(&image_);
    p.setPen(QColor::fromRgb(ToArgb(textColour_)));
    // The runs are placed on a line whose top is at 0, so the cell's corner is the origin.
    for (const QGlyphRun& run : shapedRuns_) {
        p.drawGlyphRun(QPointF(x, y), run);
    }
    Touch();
}

Rect Surface::DrawTextBox(const Rect& box, const QString& text, int flags) {
    EnsureFont();
    const double boxWidth = std::max(box.Width(), 0);
    struct Line {
        QString text;
        double width;
    };
    std::vector<Line> lines;
    QString source = text;
    // Folding CRLF first makes it one break instead of a break plus a stray carriage return.
    source.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    const QStringList paragraphs = source.split(QLatin1Char('\n'));
    for (const QString& para : paragraphs) {
        // Without word breaking, and for an empty paragraph, each paragraph is one line; an empty
        // text still yields one empty line, so its extent is one line high.
        if (!(flags & TextWordBreak) || para.isEmpty()) {
            lines.push_back({para, metrics_->horizontalAdvance(para)});
            continue;
        }
        QTextLayout layout(para, *qfont_);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        if (flags & TextRightToLeft) {
            option.setTextDirection(Qt::RightToLeft);
        }
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(boxWidth);
            // Blanks at a break belong to neither line, as the measuring call reports them.
            QString piece = para.mid(line.textStart(), line.textLength());
            while (piece.endsWith(QLatin1Char(' '))) {
                piece.chop(1);
            }
            // Line widths come from the font metrics of the trimmed text, the same measure used
            // for lines that are not wrapped.
            lines.push_back({piece, metrics_->horizontalAdvance(piece)});
        }
        layout.endLayout();
    }
    double widest = 0;
    for (const Line& l : lines) {
        widest = std::max(widest, l.width);
    }
    const double lineHeight = metrics_->height();
    // Example: three lines of height 15.5 give a height of ceil(46.5) = 47.
    const Rect extent{box.left, box.top, box.left + static_cast<int>(std::ceil(widest)),
                      box.top + static_cast<int>(std::ceil(lineHeight * lines.size()))};
    // Measuring, or a null image, returns the extent without drawing and without advancing the
    // generation.
    if ((flags & TextMeasureOnly) || image_.isNull()) {
        return extent;
    }
    QPainter p(&image_);
    p.setFont(*qfont_);
    p.setPen(QColor::fromRgb(ToArgb(textColour_)));
    if (flags & TextRightToLeft) {
        p.setLayoutDirection(Qt::RightToLeft);
    }
    double y = box.top;
    for (const Line& l : lines) {
        double x = box.left;
        if (flags & TextCentre) {
            x = box.left + std::floor((boxWidth - l.width) / 2);
        } else if (flags & TextRightToLeft) {
            x = box.right - l.width;
        }
        // Each line is drawn at its base line, one ascent below the line's top.
        p.drawText(QPointF(x, y + metrics_->ascent()), l.text);
        y += lineHeight;
    }
    Touch();
    return extent;
}

} // namespace rewrix
