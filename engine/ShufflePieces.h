#pragma once

#include <string>
#include <string_view>

#include "engine/Progress.h"
#include "engine/RandomSource.h"
#include "engine/YieldHook.h"

namespace rewrix::engine {

inline constexpr std::u16string_view kFullStop = u"。";

// The text's pieces put in a random order by FleaRandom.
//
// Paragraphs (CR LF, or any separator but "。"): the pieces between
// occurrences of the separator, joined again by it, which is then stripped
// from both ends. Draws one random number per piece, one even for a text of
// one piece.
//
// Sentences ("。"): a sentence ends after a run of "。" and keeps it; the
// text after the last one stays last, and nothing is added or stripped, so
// no "。" is created or lost. Draws one number per sentence, none for a
// text without "。".
//
// An empty text draws nothing and reports nothing.
std::u16string ShufflePieces(std::u16string_view text, std::u16string_view separator,
                             Progress& progress, const YieldHook& yield = {},
                             RandomSource& random = RandomSource::Program());

} // namespace rewrix::engine
