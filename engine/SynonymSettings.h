#pragma once

#include <string>
#include <vector>

#include "engine/RandomSource.h"
#include "engine/SynonymOptions.h"
#include "engine/WordSegmenter.h"

namespace rewrix::engine {

// The choices a user makes for the synonym step of a rewrite. Left as they
// are, the step replaces every occurrence of every word.
struct SynonymSettings {
    // Replace whole words only, as `segmenter` cuts the text; protects tokens too.
    bool wholeWords = false;
    const WordSegmenter* segmenter = nullptr; // needed for wholeWords
    // Leave numbers, dates, Latin words, web and e-mail addresses alone.
    bool protectTokens = false;
    // Terms never changed, wherever they occur (empty ones are ignored).
    std::vector<std::u16string> protectedTerms;
    // Draw each replacement among an entry's alternatives.
    bool vary = false;
    // Filled with what the synonym step changed, when set.
    SynonymReport* report = nullptr;
};

// The pass's options for `text`, the text as it stands before the first
// entry: its word boundaries and protected stretches are found here, once.
// Throws std::logic_error when whole words are asked without a segmenter.
SynonymOptions PrepareSynonymOptions(const std::u16string& text, const SynonymSettings& settings,
                                     RandomSource& random);

} // namespace rewrix::engine
