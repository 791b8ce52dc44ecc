#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/DictTable.h"
#include "engine/MarkedText.h"
#include "engine/Progress.h"
#include "engine/SynonymOptions.h"
#include "engine/YieldHook.h"

namespace rewrix::engine {

class WordAutomaton;

// Synonym replacement on the text as one string, for the cases the block
// pass (SynonymPass) handles badly or not at all: articles where most entries
// touch most of the text, and the options (whole words, protected text,
// varied alternatives, the report), which need marks on every code unit.
//
// As in the block pass, one scan with the table's automaton finds the words
// present, and only entries whose word may be present are taken, in file
// order; the text around each replacement is scanned again for the words it
// can have made. An entry that is taken searches the whole text (eight code
// units at a time) and rewrites it in one go, or in place when every
// replacement keeps the word's length. An occurrence that the options pass
// over stays, so its word is kept in view for the word's next entry.
class WholeTextPass {
public:
    explicit WholeTextPass(const DictTable& table);

    // The whole pass, with the progress reports of the plain one.
    std::u16string Run(const std::u16string& text, Progress& progress, const YieldHook& yield,
                       const SynonymOptions& options);

    // The entries and their progress reports, after the pass has announced
    // itself and yielded.
    std::u16string Continue(const std::u16string& text, Progress& progress,
                            const SynonymOptions& options);

private:
    // The pass when every word is one code unit and no option needs marks.
    std::u16string SubstituteUnits(const std::u16string& text) const;
    void Found(int32_t word, int32_t after);
    void Apply(int32_t entry, MarkedText& text, const SynonymOptions& options);
    // Notes the words that the replacements of `entry`, at written_, can have made.
    void FindCreatedWords(int32_t entry, const MarkedText& text, const SynonymOptions& options,
                          std::size_t reach);

    const DictTable& table_;
    const WordAutomaton& automaton_;
    std::vector<char> queued_;   // by word
    std::vector<int32_t> queue_; // a min-heap of entry numbers
    std::vector<MarkedText::Occurrence> occurrences_;
    std::vector<TextSpan> written_;
};

} // namespace rewrix::engine
