/*
 * Keeps the text of a synonym run editable together with marks for each code unit. The constructor
 * sets boundary and protected flags and, when a report is asked for, an origin for each unit.
 * Replace and ReplaceAllBare then edit text and marks in step, so each position still names the
 * same unit in all of them. Finish turns the origins into the report. With reporting, each
 * replacement gets a Record, and a later replacement that rewrites units an earlier one wrote
 * absorbs that record through a parent link, so the report shows one span for the chain.
 */
#include "engine/MarkedText.h"

#include <algorithm>
#include <numeric>

#include "engine/FindUnits.h"

namespace rewrix::engine {

// Flags are allocated only when something reads them. The start and the end of the text always
// count as boundaries, boundaries past the input's length are dropped, and protected spans are
// clipped at the end.
MarkedText::MarkedText(const std::u16string& input, const SynonymOptions& options) : text_(input) {
    const std::size_t n = input.size();
    checkBoundaries_ = options.boundaries.has_value();
    if (checkBoundaries_ || !options.protectedSpans.empty()) {
        flags_.assign(n + 1, 0);
        flags_[0] |= kBoundary;
        flags_[n] |= kBoundary;
        if (options.boundaries) {
            for (std::size_t b : *options.boundaries) {
                if (b <= n) {
                    flags_[b] |= kBoundary;
                }
            }
        }
        for (const TextSpan& span : options.protectedSpans) {
            for (std::size_t i = span.begin; i < std::min(span.end, n); ++i) {
                flags_[i] |= kProtected;
            }
        }
    }
    // Every unit starts as its own input place, so origin_ maps 0, 1, 2 and so on to themselves,
    // and no input unit is marked removed yet.
    if (options.report != nullptr) {
        reporting_ = true;
        input_ = input;
        origin_.resize(n);
        std::iota(origin_.begin(), origin_.end(), 0);
        removed_.assign(n, 0);
    }
}

// Walks the parent links to the record that absorbed the others, then points each record on that
// path straight at it, so later lookups take one step. Finish calls it too, which is why it
// changes records_.
int32_t MarkedText::Root(int32_t record) {
    int32_t root = record;
    while (records_[root].parent >= 0) {
        root = records_[root].parent;
    }
    while (records_[record].parent >= 0) {
        const int32_t next = records_[record].parent;
        records_[record].parent = root;
        record = next;
    }
    return root;
}

// Takes the next record id, then widens that record's input range over each unit it covers. An
// input unit is marked removed and joins the range. A unit written earlier brings in its root's
// range and hangs that root under the new record. Example: input ab; a→xy is record 0; then yb→z
// at place 1 is record 1. Unit 1 merges record 0 (range 0..1) and unit 2 adds input 1, so record 1
// covers ab.
void MarkedText::Note(const Occurrence& occurrence, std::size_t length, int32_t entry) {
    const int32_t id = static_cast<int32_t>(records_.size());
    records_.push_back({SIZE_MAX, 0, entry, -1});
    for (std::size_t i = occurrence.at; i < occurrence.at + length; ++i) {
        const int32_t origin = origin_[i];
        Record& record = records_[id];
        if (origin >= 0) {
            removed_[origin] = 1;
            record.inputBegin = std::min<std::size_t>(record.inputBegin, origin);
            record.inputEnd = std::max<std::size_t>(record.inputEnd, origin + 1);
            continue;
        }
        // Once a root hangs under id, that root's remaining units find id as their root and are
        // skipped.
        const int32_t root = Root(-1 - origin);
        if (root != id) {
            record.inputBegin = std::min(record.inputBegin, records_[root].inputBegin);
            record.inputEnd = std::max(record.inputEnd, records_[root].inputEnd);
            records_[root].parent = id;
        }
    }
}

void MarkedText::Replace(const std::vector<Occurrence>& occurrences, std::size_t length,
                         int32_t entry, std::vector<TextSpan>* written) {
    if (occurrences.empty()) {
        return;
    }
    replacements_ += occurrences.size();
    // Record ids follow the order of the occurrences, so occurrence k owns record firstRecord + k.
    // Note runs before any edit, while each `at` still indexes the origins it reads.
    const int32_t firstRecord = static_cast<int32_t>(records_.size());
    if (reporting_) {
        for (const Occurrence& o : occurrences) {
            Note(o, length, entry);
        }
    }
    const bool marked = !flags_.empty();
    // Only the first unit of a replacement keeps a boundary, so a later whole-word match can
    // neither start nor end inside it. An origin of -1 - record means -1 stands for record 0.
    auto markInserted = [&](uint8_t* flags, int32_t* origin, std::size_t count, int32_t record) {
        if (marked && count > 0) {
            flags[0] = kBoundary; // a replacement is one word, and not protected
            std::fill(flags + 1, flags + count, uint8_t{0});
        }
        if (reporting_) {
            std::fill(origin, origin + count, -1 - record);
        }
    };
    const bool sameLength =
        std::all_of(occurrences.begin(), occurrences.end(),
                    [&](const Occurrence& o) { return o.replacement.size() == length; });
    // With equal lengths no position moves, so units are overwritten and their marks are reset
    // where they stand.
    if (sameLength) {
        for (std::size_t k = 0; k < occurrences.size(); ++k) {
            const Occurrence& o = occurrences[k];
            std::copy(o.replacement.begin(), o.replacement.end(), text_.begin() + o.at);
            markInserted(marked ? &flags_[o.at] : nullptr, reporting_ ? &origin_[o.at] : nullptr,
                         length, firstRecord + static_cast<int32_t>(k));
            if (written) {
                written->push_back({o.at, o.at + length});
            }
        }
        return;
    }

    // A few places are edited where they stand, from the right so that the
    // places still to edit do not move; the text after each is moved once.
    constexpr std::size_t kEditInPlace = 4;
    if (occurrences.size() <= kEditInPlace) {
        for (std::size_t k = occurrences.size(); k-- > 0;) {
            const Occurrence& o = occurrences[k];
            // An empty replacement leaves no units. No origin then points at its record, so Finish
            // reports no span for it, although its input still counts as removed.
            const std::size_t count = o.replacement.size();
            text_.replace(o.at, length, o.replacement);
            if (marked) {
                flags_.erase(flags_.begin() + o.at, flags_.begin() + o.at + length);
                flags_.insert(flags_.begin() + o.at, count, uint8_t{0});
            }
            if (reporting_) {
                origin_.erase(origin_.begin() + o.at, origin_.begin() + o.at + length);
                origin_.insert(origin_.begin() + o.at, count, 0);
            }
            markInserted(marked ? flags_.data() + o.at : nullptr,
                         reporting_ ? origin_.data() + o.at : nullptr, count,
                         firstRecord + static_cast<int32_t>(k));
        }
        // Starts are given in the final text, each moved by how much the earlier replacements grew
        // or shrank. Example: length 2, hits at 3 and 10 replaced by 4 and 1 units give spans 3..7
        // and 12..13.
        if (written) {
            std::ptrdiff_t shift = 0;
            for (const Occurrence& o : occurrences) {
                const std::size_t start =
                    static_cast<std::size_t>(static_cast<std::ptrdiff_t>(o.at) + shift);
                written->push_back({start, start + o.replacement.size()});
                shift += static_cast<std::ptrdiff_t>(o.replacement.size()) -
                         static_cast<std::ptrdiff_t>(length);
            }
        }
        return;
    }

    // With many hits, text, flags and origins are rebuilt once in new buffers. Each hit copies the
    // stretch before it and then its replacement, so the tail is not shifted once per hit.
    std::u16string text;
    std::vector<uint8_t> flags;
    std::vector<int32_t> origin;
    std::size_t size = text_.size();
    for (const Occurrence& o : occurrences) {
        // The final size is computed first, so no buffer grows while it is being filled.
        size = size - length + o.replacement.size();
    }
    text.reserve(size);
    if (marked) {
        flags.reserve(size + 1);
    }
    if (reporting_) {
        origin.reserve(size);
    }
    std::size_t done = 0;
    for (std::size_t k = 0; k < occurrences.size(); ++k) {
        const Occurrence& o = occurrences[k];
        text.append(text_, done, o.at - done);
        if (marked) {
            flags.insert(flags.end(), flags_.begin() + done, flags_.begin() + o.at);
        }
        if (reporting_) {
            origin.insert(origin.end(), origin_.begin() + done, origin_.begin() + o.at);
        }
        const std::size_t start = text.size();
        text += o.replacement;
        if (marked) {
            // Resizing creates the replacement's slots, and markInserted then sets them.
            flags.resize(text.size());
        }
        if (reporting_) {
            origin.resize(text.size());
        }
        markInserted(marked ? flags.data() + start : nullptr,
                     reporting_ ? origin.data() + start : nullptr, o.replacement.size(),
                     firstRecord + static_cast<int32_t>(k));
        if (written) {
            written->push_back({start, text.size()});
        }
        done = o.at + length;
    }
    text.append(text_, done);
    if (marked) {
        flags.insert(flags.end(), flags_.begin() + done, flags_.end()); // with the end's mark
        flags_ = std::move(flags);
    }
    if (reporting_) {
        origin.insert(origin.end(), origin_.begin() + done, origin_.end());
        origin_ = std::move(origin);
    }
    text_ = std::move(text);
}

bool MarkedText::ReplaceAllBare(std::u16string_view word, std::u16string_view replacement,
                                std::vector<TextSpan>* written) {
    std::size_t count = 0;
    if (replacement.size() == word.size()) {
        // In place: a place already rewritten lies before any later hit.
        char16_t* data = text_.data();
        ForEachOccurrence(text_, word, [&](std::size_t at) {
            std::copy(replacement.begin(), replacement.end(), data + at);
            if (written) {
                written->push_back({at, at + replacement.size()});
            }
            ++count;
        });
    } else {
        // Nothing is reserved or copied until the first hit, so a word that is absent leaves text_
        // untouched.
        std::u16string rebuilt;
        std::size_t done = 0;
        ForEachOccurrence(text_, word, [&](std::size_t at) {
            if (count == 0) {
                rebuilt.reserve(text_.size() + 64);
            }
            rebuilt.append(text_, done, at - done);
            if (written) {
                // rebuilt holds exactly the text before this hit, so its size is where the
                // replacement starts in the final text.
                written->push_back({rebuilt.size(), rebuilt.size() + replacement.size()});
            }
            rebuilt += replacement;
            done = at + word.size();
            ++count;
        });
        if (count > 0) {
            rebuilt.append(text_, done);
            text_ = std::move(rebuilt);
        }
    }
    // The total is counted even though no marks are kept, and Finish reports it.
    replacements_ += count;
    return count > 0;
}

// Without reporting, only the count is filled in. With reporting, removed input is counted in code
// points. Each run of neighbouring units written by the same merged record becomes one span: its
// place and length in the output, the input it took the place of, and the entry of the record that
// absorbed the others.
void MarkedText::Finish(SynonymReport& report) {
    report = SynonymReport{};
    report.replacements = replacements_;
    if (!reporting_) {
        return;
    }
    auto isHigh = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    auto isLow = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    for (std::size_t i = 0; i < removed_.size(); ++i) {
        if (!removed_[i]) {
            continue;
        }
        // The low half of a pair whose high half went too was counted with it.
        const bool counted = i > 0 && isLow(input_[i]) && isHigh(input_[i - 1]) && removed_[i - 1];
        // Example: U+20000, stored as D840 DC00 with both halves removed, adds one.
        if (!counted) {
            ++report.originalCodePointsRemoved;
        }
    }
    for (std::size_t i = 0; i < origin_.size();) {
        if (origin_[i] >= 0) {
            ++i;
            continue;
        }
        const int32_t root = Root(-1 - origin_[i]);
        std::size_t j = i + 1;
        // Two neighbouring replacements that never rewrote each other's units keep separate roots,
        // and so they get separate spans.
        while (j < origin_.size() && origin_[j] < 0 && Root(-1 - origin_[j]) == root) {
            ++j;
        }
        const Record& r = records_[root];
        report.spans.push_back(
            {i, j - i, input_.substr(r.inputBegin, r.inputEnd - r.inputBegin), r.entry});
        i = j;
    }
}

// With k alternatives, a draw d picks index floor(d·k), clamped to k - 1 so that a draw of 1 still
// lands on the last one. Example: k = 3 and d = 0.5 give index 1.
std::u16string_view ChooseReplacement(const DictTable::Entry& entry, RandomSource* vary) {
    const std::size_t k = entry.alternatives.size();
    if (vary == nullptr || k < 2) {
        return entry.replacement;
    }
    const std::size_t pick = static_cast<std::size_t>(vary->Next() * static_cast<double>(k));
    return entry.alternatives[std::min(pick, k - 1)];
}

} // namespace rewrix::engine
