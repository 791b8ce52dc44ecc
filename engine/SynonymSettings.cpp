/*
 * Turns a user's synonym settings into the pass's options for one text, working out word
 * boundaries and protected stretches once, before any entry runs; the random source and the report
 * go through as pointers.
 */
#include "engine/SynonymSettings.h"

#include <stdexcept>

#include "engine/ProtectedText.h"

namespace rewrix::engine {

SynonymOptions PrepareSynonymOptions(const std::u16string& text, const SynonymSettings& settings,
                                     RandomSource& random) {
    SynonymOptions options;
    if (settings.wholeWords) {
        if (settings.segmenter == nullptr) {
            throw std::logic_error("whole-word replacement needs a word segmenter");
        }
        options.boundaries = settings.segmenter->Boundaries(text);
    }
    // Whole-word mode protects tokens even when protectTokens is off.
    if (settings.wholeWords || settings.protectTokens) {
        options.protectedSpans = FindProtectedTokens(text);
    }
    if (!settings.protectedTerms.empty()) {
        // Protected terms are combined with any token spans found above rather than replacing
        // them.
        options.protectedSpans =
            MergeSpans(std::move(options.protectedSpans), FindTerms(text, settings.protectedTerms));
    }
    // A null source means no entry draws among its alternatives.
    options.vary = settings.vary ? &random : nullptr;
    options.report = settings.report;
    return options;
}

} // namespace rewrix::engine
