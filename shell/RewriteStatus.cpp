/*
 * Turns a rewrite's or conversion's results into the status bar's figures and lines.
 * MeasureForWindow runs the full shingle comparison only for texts up to kMaxMeasuredLength.
 * RewriteStatusLine shows a dash wherever that comparison was skipped. ConvertedCharacters counts
 * changed characters by code point, not by UTF-16 unit.
 */
#include "shell/RewriteStatus.h"

#include <algorithm>

namespace rewrix {

WindowFigures MeasureForWindow(std::u16string_view a, std::u16string_view b,
                               std::size_t replacements, std::size_t removedCodePoints) {
    WindowFigures result;
    if (a.size() + b.size() <= kMaxMeasuredLength) {
        result.figures = engine::MeasureRewrite(a, b, replacements, removedCodePoints);
        result.shinglesMeasured = true;
        return result;
    }
    engine::RewriteFigures& f = result.figures;
    f.replacements = replacements;
    f.articleCodePoints = engine::CountCodePoints(a);
    // Only the article's size and the removed code points are known here, and the removed count is
    // capped at the article's, so the change percentage stays at or below 100. It reads 0 when
    // nothing was replaced.
    f.removedCodePoints = replacements == 0 ? 0 : std::min(removedCodePoints, f.articleCodePoints);
    return result;
}

QString RewriteStatusLine(const WindowFigures& w, long long milliseconds) {
    const engine::RewriteFigures& f = w.figures;
    const QString dash = QStringLiteral("—");
    const QString originality =
        w.shinglesMeasured ? QString::number(f.Originality()) + QLatin1Char('%') : dash;
    const QString similarity =
        w.shinglesMeasured
            ? QString::fromStdString(engine::FormatRatio(f.sharedShingles, f.allShingles, 2))
            : dash;
    const QString changed =
        QString::number(engine::RoundedPercent(f.removedCodePoints, f.articleCodePoints)) +
        QLatin1Char('%');
    return QStringLiteral("原创度 %1 · 相似度 %2 · 改动 %3 · 替换 %4 处 · 用时 %5 ms")
        .arg(originality, similarity, changed, QString::number(f.replacements),
             QString::number(std::max(0LL, milliseconds)));
}

namespace {

// A valid surrogate pair becomes one code point; for example 0xD840 0xDC00 gives 0x10000 + (0x40
// << 10) + 0 = 0x20000. A lone or mismatched surrogate is kept as its own unit value.
std::u32string CodePoints(std::u16string_view text) {
    std::u32string points;
    points.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char16_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            points +=
                static_cast<char32_t>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            points += static_cast<char32_t>(u);
        }
    }
    return points;
}

} // namespace

std::size_t ConvertedCharacters(std::u16string_view before, std::u16string_view after) {
    const std::u32string a = CodePoints(before), b = CodePoints(after);
    // With equal lengths, each position is compared on its own, so two swapped characters count as
    // 2.
    if (a.size() == b.size()) {
        std::size_t differ = 0;
        for (std::size_t i = 0; i < a.size(); ++i) {
            differ += a[i] != b[i];
        }
        return differ;
    }
    // Lengths changed (a phrase became a longer or shorter one): what lies
    // between the common beginning and the common end counts, in its longer form.
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) {
        ++prefix;
    }
    std::size_t suffix = 0;
    // The suffix may not reach into the prefix. For "abc" against "aXYc" the prefix is 1 and the
    // suffix is 1, which gives max(3, 4) - 1 - 1 = 2.
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
        ++suffix;
    }
    return std::max(a.size(), b.size()) - prefix - suffix;
}

QString ConversionStatusLine(std::size_t converted) {
    return QStringLiteral("已转换 %1 个字符为繁体").arg(converted);
}

} // namespace rewrix
