/*
 * Carries out synonym replacement. The two ReplaceSynonyms overloads only pick the pass:
 * SynonymPass when the options are plain, WholeTextPass otherwise. ReplaceSynonymsReference does
 * the work directly, entry by entry on one text, so each entry sees what every earlier entry
 * wrote, and ReplaceAll is its plain per-word step.
 */
#include "engine/ReplaceSynonyms.h"

#include "engine/MarkedText.h"
#include "engine/SynonymPass.h"
#include "engine/WholeTextPass.h"

namespace rewrix::engine {

std::u16string ReplaceSynonyms(const std::u16string& text, const DictTable& table,
                               Progress& progress, const YieldHook& yield) {
    return SynonymPass(table).Run(text, progress, yield);
}

std::u16string ReplaceSynonyms(const std::u16string& text, const DictTable& table,
                               Progress& progress, const YieldHook& yield,
                               const SynonymOptions& options) {
    if (options.Plain()) {
        return SynonymPass(table).Run(text, progress, yield);
    }
    return WholeTextPass(table).Run(text, progress, yield, options);
}

std::u16string ReplaceAll(const std::u16string& text, std::u16string_view word,
                          std::u16string_view replacement) {
    // An empty word would match at every position without moving the search forward, so the text
    // comes back unchanged.
    if (word.empty()) {
        return text;
    }
    std::u16string result;
    result.reserve(text.size());
    std::size_t start = 0;
    std::size_t at;
    // Matches are found left to right without overlap: "aaa" with word "aa" and replacement "b"
    // gives "ba", because the search resumes after the first match, at position 2.
    while ((at = text.find(word, start)) != std::u16string::npos) {
        result.append(text, start, at - start);
        result += replacement;
        start = at + word.size();
    }
    result.append(text, start);
    return result;
}

std::u16string ReplaceSynonymsReference(const std::u16string& text, const DictTable& table,
                                        Progress& progress, const YieldHook& yield,
                                        const SynonymOptions& options) {
    const int32_t last = table.Count() - 1;
    progress.Value(0);
    // With no entries the last index is -1, which is "not 0": Max receives
    // -1 and the bar clamps it, as it always did.
    if (last != 0) {
        progress.Max(last);
    }
    progress.Text(kSynonymsBusyText);
    CallYield(yield);

    if (!options.Plain()) {
        MarkedText marked(text, options);
        std::vector<MarkedText::Occurrence> occurrences;
        for (int32_t i = 0; i <= last; ++i) {
            const DictTable::Entry& entry = table.Entries()[i];
            const std::u16string& word = entry.word;
            occurrences.clear();
            // This is read again for each entry because the previous entry's Replace changed the
            // text. All of this entry's occurrences are gathered before its own Replace, since
            // their positions refer to this text.
            const std::u16string& current = marked.Text();
            for (std::size_t at = 0;
                 !word.empty() && (at = current.find(word, at)) != std::u16string::npos;) {
                // An accepted occurrence skips its whole length, so taken occurrences never
                // overlap. A rejected one moves on by one unit, so an occurrence starting inside
                // it can still be taken.
                if (marked.Accepts(at, word.size())) {
                    occurrences.push_back({at, ChooseReplacement(entry, options.vary)});
                    at += word.size();
                } else {
                    ++at; // passed over: the search goes on at the next code unit
                }
            }
            marked.Replace(occurrences, word.size(), i, nullptr);
            // The bar moves every 20 entries: with 45 entries it is set to 0, 20 and 40.
            if (i % 20 == 0) {
                progress.Value(i);
            }
        }
        if (options.report) {
            marked.Finish(*options.report);
        }
        return marked.TakeText();
    }

    std::u16string current = text;
    for (int32_t i = 0; i <= last; ++i) {
        const std::u16string& word = table.Word(i);
        // The search comes first so that an absent word costs no new string.
        if (!word.empty() && current.find(word) != std::u16string::npos) {
            current = ReplaceAll(current, word, table.Replacement(i));
        }
        if (i % 20 == 0) {
            progress.Value(i);
        }
    }
    return current;
}

} // namespace rewrix::engine
