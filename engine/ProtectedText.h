#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/SynonymOptions.h"

namespace rewrix::engine {

// The stretches of `text` that a careful rewrite leaves alone, ascending and
// not overlapping:
// - runs of Latin letters and digits, half- or full-width, with the marks
//   that hold such a run together inside it (. - _ / : and + %, the last two
//   also at its end): versions, dates, model numbers, words;
// - web addresses (a scheme and "://", or "www.") and e-mail addresses;
// - runs of two or more Chinese numerals, with a counting word after them
//   (年 月 日 号 时 分 秒 岁 个 次) when there is one. A single numeral is
//   left out: it is usually part of a word (一定, 十分, 统一).
std::vector<TextSpan> FindProtectedTokens(std::u16string_view text);

// Every occurrence of every term in `text`, overlapping ones included, as
// stretches merged where they touch or overlap. Empty terms are ignored.
std::vector<TextSpan> FindTerms(std::u16string_view text, const std::vector<std::u16string>& terms);

// The terms of a list written one a line (LF or CR LF): blanks and tabs
// around a term are dropped, and so are lines left empty.
std::vector<std::u16string> ParseTermLines(std::u16string_view lines);

// The union of two sets of stretches, ascending and merged.
std::vector<TextSpan> MergeSpans(std::vector<TextSpan> a, const std::vector<TextSpan>& b);

} // namespace rewrix::engine
