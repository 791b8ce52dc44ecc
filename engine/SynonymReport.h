#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rewrix::engine {

// A stretch of the synonym pass's result that replacements wrote.
struct ReplacedSpan {
    std::size_t offset = 0;  // where it starts in the result, in UTF-16 code units
    std::size_t length = 0;  // in UTF-16 code units; never 0
    std::u16string original; // the stretch of the pass's input it stands for
    int32_t entry = -1;      // the dictionary entry that wrote it last
};

// What one run of the synonym pass changed, for figures and highlighting.
// Asked for by handing the pass a SynonymReport*; with none, nothing of this
// is worked out. The report is filled afresh by each run.
//
// - `replacements` counts every replaced occurrence, of every entry, chained
//   ones included (A → B then B → C on one place counts 2).
// - `originalCodePointsRemoved` counts the code points of the pass's input
//   that replacements took away, each once: text that a replacement inserted
//   and a later one replaced again is not counted a second time. A surrogate
//   pair is one code point, and so is a lone surrogate.
// - `spans` are ascending and do not overlap. Each is the text that one
//   replacement wrote, or, where a later replacement rewrote part of an
//   earlier one's text, the two together (they then stand for the input the
//   two replaced between them). A deletion writes nothing and has no span;
//   neighbouring replacements keep their own spans even when they touch.
struct SynonymReport {
    std::size_t replacements = 0;
    std::size_t originalCodePointsRemoved = 0;
    std::vector<ReplacedSpan> spans;
};

} // namespace rewrix::engine
