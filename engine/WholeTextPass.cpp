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
    written_.clear();
    text.Replace(occurrences_, length, entry, &written_);

    // A word the change can have made touches a replacement (or, for a
    // deletion, spans the point where the word was), so it lies within the
    // longest word less one on either side of it. Windows this close together
    // are scanned as one.
    const std::u16string_view current = text.Text();
    const std::size_t reach = automaton_.LongestWord() - 1;
    constexpr std::size_t kJoinGap = 64;
    std::size_t begin = 0, end = 0;
    auto scan = [&] {
        automaton_.Scan(current.substr(begin, end - begin),
                        [&](int32_t found, std::size_t) { Found(found, entry); });
    };
    bool open = false;
    for (const TextSpan& w : written_) {
        const std::size_t b = w.begin > reach ? w.begin - reach : 0;
        const std::size_t f = std::min(current.size(), w.end + reach);
        if (open && b <= end + kJoinGap) {
            end = std::max(end, f);
            continue;
        }
        if (open) {
            scan();
        }
        begin = b;
        end = f;
        open = true;
    }
    if (open) {
        scan();
    }
}

} // namespace rewrix::engine
