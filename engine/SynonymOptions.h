#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "engine/RandomSource.h"
#include "engine/SynonymReport.h"

namespace rewrix::engine {

// A stretch [begin, end) of a text, in UTF-16 code units.
struct TextSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool operator==(const TextSpan&) const = default;
};

// What the synonym pass is asked beyond plain replacement. Left as it is
// (every member empty), the pass replaces every occurrence as it always did.
struct SynonymOptions {
    // Whole-word mode: the word boundaries of the pass's input, ascending
    // positions from 0 to its length (both ends count as boundaries whether
    // listed or not). An occurrence is replaced only when it starts and ends
    // on one; what a replacement writes counts as one word.
    std::optional<std::vector<std::size_t>> boundaries;
    // Stretches of the input that no entry may change: an occurrence that
    // overlaps one is passed over. Text a replacement writes is never protected.
    std::vector<TextSpan> protectedSpans;
    // When set, an entry with two or more alternatives draws one from here for
    // each occurrence it replaces, in the order they are replaced.
    RandomSource* vary = nullptr;
    // When set, filled with what the run changed.
    SynonymReport* report = nullptr;

    // Whether nothing beyond plain replacement is asked.
    bool Plain() const {
        return !boundaries && protectedSpans.empty() && vary == nullptr && report == nullptr;
    }
};

} // namespace rewrix::engine
