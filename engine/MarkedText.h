#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/DictTable.h"
#include "engine/SynonymOptions.h"

namespace rewrix::engine {

// The text of one synonym run with what the options need to know of each
// code unit: whether a word boundary lies before it and whether it is
// protected (only in whole-word mode or with protected spans), and, when a
// report is asked for, where it came from (a place in the input, or the
// replacement that wrote it). Positions move with the text because the marks
// are edited together with it. With plain options it is the bare text.
class MarkedText {
public:
    MarkedText(const std::u16string& input, const SynonymOptions& options);

    const std::u16string& Text() const { return text_; }
    std::u16string TakeText() { return std::move(text_); }

    // Whether the occurrence of a word at [at, at + length) may be replaced:
    // on boundaries in whole-word mode, and clear of protected text.
    bool Accepts(std::size_t at, std::size_t length) const {
        if (flags_.empty()) {
            return true;
        }
        if (checkBoundaries_ &&
            ((flags_[at] & kBoundary) == 0 || (flags_[at + length] & kBoundary) == 0)) {
            return false;
        }
        for (std::size_t i = at; i < at + length; ++i) {
            if (flags_[i] & kProtected) {
                return false;
            }
        }
        return true;
    }

    struct Occurrence {
        std::size_t at;
        std::u16string_view replacement;
    };
    // Replaces the occurrences of one entry's word (each `length` long,
    // ascending, not overlapping; length > 0) by their replacements. When
    // `written` is given, appends where each replacement now starts and how
    // long it is.
    void Replace(const std::vector<Occurrence>& occurrences, std::size_t length, int32_t entry,
                 std::vector<TextSpan>* written);

    // Whether no marks are kept (plain options).
    bool Bare() const { return flags_.empty() && !reporting_; }

    // For a bare text: every occurrence of `word` (not empty) becomes
    // `replacement`, in one left-to-right pass. Appends where each replacement
    // now stands to `written` when given. Returns whether there was any.
    bool ReplaceAllBare(std::u16string_view word, std::u16string_view replacement,
                        std::vector<TextSpan>* written);

    // Fills `report` with what the replacements so far changed.
    void Finish(SynonymReport& report);

private:
    static constexpr uint8_t kBoundary = 1;
    static constexpr uint8_t kProtected = 2;

    // One replacement, or several merged where a later one rewrote part of an
    // earlier one's text; `parent` leads to the one that merged it.
    struct Record {
        std::size_t inputBegin;
        std::size_t inputEnd;
        int32_t entry;
        int32_t parent;
    };
    int32_t Root(int32_t record);
    void Note(const Occurrence& occurrence, std::size_t length, int32_t entry);

    std::u16string text_;
    bool checkBoundaries_ = false;
    std::vector<uint8_t> flags_; // one per unit and one for the end, or none

    bool reporting_ = false;
    std::u16string input_;
    std::vector<int32_t> origin_; // by unit: the input place, or -1 - record
    std::vector<char> removed_;   // by input unit
    std::vector<Record> records_;
    std::size_t replacements_ = 0;
};

// The text that replaces one occurrence of `entry`'s word: with `vary` and two
// or more alternatives, one of them drawn at random; else the replacement.
std::u16string_view ChooseReplacement(const DictTable::Entry& entry, RandomSource* vary);

} // namespace rewrix::engine
