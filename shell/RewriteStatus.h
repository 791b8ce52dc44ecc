#pragma once

#include "engine/RewriteFigures.h"

#include <QString>

#include <cstddef>
#include <string_view>

namespace rewrix {

// The figures of a rewrite as the window shows them. Texts longer than
// kMaxMeasuredLength code units together are not compared shingle by
// shingle on the window's thread: their originality and similarity read "—".
struct WindowFigures {
    engine::RewriteFigures figures;
    bool shinglesMeasured = false;
};

inline constexpr std::size_t kMaxMeasuredLength = 4'000'000;

WindowFigures MeasureForWindow(std::u16string_view a, std::u16string_view b,
                               std::size_t replacements, std::size_t removedCodePoints);

// "原创度 63% · 相似度 0.37 · 改动 21% · 替换 214 处 · 用时 8 ms", with "—" for
// what was not measured.
QString RewriteStatusLine(const WindowFigures& figures, long long milliseconds);

// How many characters a conversion changed: the code points of `after` that
// differ from those of `before` in the same place, once a common beginning
// and end are set aside.
std::size_t ConvertedCharacters(std::u16string_view before, std::u16string_view after);

// "已转换 N 个字符为繁体".
QString ConversionStatusLine(std::size_t converted);

} // namespace rewrix
