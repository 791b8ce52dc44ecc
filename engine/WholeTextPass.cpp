#include "engine/WholeTextPass.h"

#include <algorithm>
#include <functional>

#include "engine/FindUnits.h"
#include "engine/ReplaceSynonyms.h"
#include "engine/WordAutomaton.h"

namespace rewrix::engine {

WholeTextPass::WholeTextPass(const DictTable& table)
    : table_(table), automaton_(table.Automaton()) {}

std::u16string WholeTextPass::Run(const std::u16string& text, Progress& progress,
                                  const YieldHook& yield, const SynonymOptions& options) {
    const int32_t last = table_.Count() - 1;
    progress.Value(0);
    // With no entries the last index is -1, which is "not 0": Max receives
    // -1 and the bar clamps it, as it always did.
    if (last != 0) {
        progress.Max(last);
    }
    progress.Text(kSynonymsBusyText);
    CallYield(yield);
    return Continue(text, progress, options);
}

std::u16string WholeTextPass::Continue(const std::u16string& text, Progress& progress,
                                       const SynonymOptions& options) {
    const int32_t last = table_.Count() - 1;
    MarkedText marked(text, options);
    if (automaton_.LongestWord() == 1 && marked.Bare() && options.vary == nullptr) {
        // No entry reports a value between the first and the last.
        std::u16string result = SubstituteUnits(text);
        for (int64_t entry = 0; entry <= last; entry += 20) {
            progress.Value(static_cast<int32_t>(entry));
        }
        return result;
    }
    queued_.assign(automaton_.WordCount(), 0);
    queue_.clear();
    automaton_.Scan(text, [&](int32_t word, std::size_t) { Found(word, -1); });

    // Every twentieth entry is reported, present or not, exactly when the
    // plain pass would report it.
    int64_t nextReport = 0;
    auto reportThrough = [&](int64_t entry) {
        for (; nextReport <= entry; nextReport += 20) {
            progress.Value(static_cast<int32_t>(nextReport));
        }
    };
    while (!queue_.empty()) {
        std::pop_heap(queue_.begin(), queue_.end(), std::greater<>());
        const int32_t entry = queue_.back();
        queue_.pop_back();
        reportThrough(int64_t{entry} - 1);
        Apply(entry, marked, options);
        reportThrough(entry);
    }
    reportThrough(last);
    if (options.report) {
        marked.Finish(*options.report);
    }
    return marked.TakeText();
}

std::u16string WholeTextPass::SubstituteUnits(const std::u16string& text) const {
    // A word of one code unit is found unit by unit and never across the ends of what an
    // earlier entry wrote, so replacing it everywhere in the text is replacing it in what
    // each unit of the original text has become. The pass is therefore one substitution per
    // code unit: each distinct unit of the text is followed through the entries in file
    // order, and the text is written once. Which units' expansions hold a unit is indexed,
    // so an entry costs only the expansions it changes.
    std::vector<int32_t> slotOf(0x10000, -1);
    std::vector<std::u16string> expansion;
    std::vector<std::vector<int32_t>> holders(0x10000);
    for (char16_t unit : text) {
        if (slotOf[unit] < 0) {
            slotOf[unit] = static_cast<int32_t>(expansion.size());
            expansion.emplace_back(1, unit);
            holders[unit].push_back(slotOf[unit]);
        }
    }
    for (const DictTable::Entry& e : table_.Entries()) {
        if (e.word.size() != 1) {
            continue; // an empty word replaces nothing
        }
        const char16_t unit = e.word[0];
        std::vector<int32_t> touched;
        touched.swap(holders[unit]);
        for (int32_t slot : touched) {
            std::u16string& current = expansion[static_cast<std::size_t>(slot)];
            if (current.find(unit) == std::u16string::npos) {
                continue; // an earlier entry took the unit out of this expansion
            }
            std::u16string rewritten;
            rewritten.reserve(current.size() + e.replacement.size());
            for (char16_t c : current) {
                if (c == unit) {
                    rewritten += e.replacement;
                } else {
                    rewritten += c;
                }
            }
            current = std::move(rewritten);
            for (char16_t c : e.replacement) {
                std::vector<int32_t>& list = holders[c];
                if (list.empty() || list.back() != slot) {
                    list.push_back(slot);
                }
            }
        }
    }
    std::size_t size = 0;
    for (char16_t unit : text) {
        size += expansion[static_cast<std::size_t>(slotOf[unit])].size();
    }
    std::u16string result;
    result.reserve(size);
    for (char16_t unit : text) {
        result += expansion[static_cast<std::size_t>(slotOf[unit])];
    }
    return result;
}

void WholeTextPass::Found(int32_t word, int32_t after) {
    if (queued_[word]) {
        return;
    }
    std::span<const int32_t> entries = automaton_.EntriesOf(word);
    auto next = std::upper_bound(entries.begin(), entries.end(), after);
    if (next == entries.end()) {
        return; // no later entry will look for this word
    }
    queue_.push_back(*next);
    std::push_heap(queue_.begin(), queue_.end(), std::greater<>());
    queued_[word] = 1;
}

void WholeTextPass::Apply(int32_t entry, MarkedText& text, const SynonymOptions& options) {
    const int32_t word = automaton_.WordOf(entry);
    queued_[word] = 0;
    const DictTable::Entry& e = table_.Entries()[entry];
    const std::u16string_view find = e.word;
    const std::size_t length = find.size();
    const bool varied = options.vary != nullptr && e.alternatives.size() >= 2;
    const std::size_t reach = automaton_.LongestWord() - 1;
    written_.clear();
    if (text.Bare() && !varied) {
        // Nothing to check or draw: the quick way.
        if (!text.ReplaceAllBare(find, e.replacement, reach > 0 ? &written_ : nullptr)) {
            return;
        }
        FindCreatedWords(entry, text, options, reach);
        return;
    }
    occurrences_.clear();
    bool passedOver = false;
    {
        const std::u16string_view current = text.Text();
        for (std::size_t at = 0;
             (at = FindUnits(current, find, at)) != std::u16string_view::npos;) {
            if (text.Accepts(at, length)) {
                occurrences_.push_back({at, ChooseReplacement(e, options.vary)});
                at += length;
            } else {
                passedOver = true;
                ++at;
            }
        }
    }
    if (passedOver) {
        Found(word, entry); // still there for the word's next entry
    }
    if (occurrences_.empty()) {
        return;
    }
    text.Replace(occurrences_, length, entry, &written_);
    FindCreatedWords(entry, text, options, reach);
}

void WholeTextPass::FindCreatedWords(int32_t entry, const MarkedText& text,
                                     const SynonymOptions& options, std::size_t reach) {
    const DictTable::Entry& e = table_.Entries()[entry];

    // A word the change can have made overlaps what a replacement wrote or,
    // for a deletion, spans the point where the word was; anything else was
    // there before and is accounted for. The words inside a replacement are
    // the same wherever it was written, so each text the entry can write is
    // scanned once; only the words across its ends need the text around each
    // place, the longest word less one on either side of each end. Windows
    // this close together are scanned as one.
    auto foundIn = [&](std::u16string_view written) {
        automaton_.Scan(written, [&](int32_t found, std::size_t) { Found(found, entry); });
    };
    if (options.vary != nullptr && e.alternatives.size() >= 2) {
        for (const std::u16string& alternative : e.alternatives) {
            foundIn(alternative);
        }
    } else {
        foundIn(e.replacement);
    }
    if (reach == 0) {
        return; // words of one code unit cannot cross an end
    }
    const std::u16string_view current = text.Text();
    constexpr std::size_t kJoinGap = 64;
    std::size_t begin = 0, end = 0;
    bool open = false;
    auto window = [&](std::size_t from, std::size_t to) {
        from = from > reach ? from - reach : 0;
        to = std::min(current.size(), to + reach);
        if (open && from <= end + kJoinGap) {
            end = std::max(end, to);
            return;
        }
        if (open) {
            foundIn(current.substr(begin, end - begin));
        }
        begin = from;
        end = to;
        open = true;
    };
    for (const TextSpan& w : written_) {
        if (w.end - w.begin <= 2 * reach + kJoinGap) {
            window(w.begin, w.end);
        } else {
            window(w.begin, w.begin);
            window(w.end, w.end);
        }
    }
    if (open) {
        foundIn(current.substr(begin, end - begin));
    }
}

} // namespace rewrix::engine
