#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rewrix::engine {

// What a dictionary line can do to an article that its author did not mean.
enum class DictIssue {
    Undecodable,      // bytes that code page 936 cannot decode (shown as U+FFFD)
    LoneLineBreak,    // a CR or LF that does not end the line: the file's lines are not CR LF
    LongLine,         // far longer than any word list line
    EmptyWord,        // an empty line, or a line starting with "|": changes nothing
    NoSeparator,      // no "|": the word is deleted from every article
    EmptyReplacement, // "word|": the word is deleted from every article
    OneCharacterWord, // matches inside longer words
    DigitOrLatin,     // word or replacement holds digits, Latin letters or numbered signs
    SelfMap,          // replaced by itself: changes nothing
    DuplicateWord,    // the same word again on a later line
    UndoPair,         // A|B then B|A: the second turns the first's work back
    Chain,            // A|B then a line whose word occurs in B: rewrites the first's result
    NeverMatches,     // an earlier line always removes a part of this line's word
};
inline constexpr std::size_t kDictIssueKinds = 13;

// Lines longer than this (in UTF-16 code units) are reported as long, and
// left out of the search for chains and hidden words, which would grow with
// the square of their length.
inline constexpr std::size_t kLongDictLine = 200;

struct DictFinding {
    std::size_t line = 0; // 1-based, counting CR LF line ends as the loader does
    DictIssue issue = DictIssue::Undecodable;
    std::u16string message; // Chinese, for the user, without the line number
};

struct DictCheckReport {
    std::size_t entries = 0;           // the table's entries, as the program loads them
    std::vector<DictFinding> findings; // ascending by line, then by issue
    std::array<std::size_t, kDictIssueKinds> counts{};

    // "第 12 行：..." for each finding, then the summary. With `maxFindings`
    // the list stops there and says how many were left out.
    std::u16string Text(std::size_t maxFindings = std::u16string::npos) const;
    // One line: the entries and the count of each kind found.
    std::u16string Summary() const;
};

// The short Chinese name of a kind of finding, as the summary uses it.
std::u16string_view DictIssueName(DictIssue issue);

// Checks the decoded text of a dictionary file, reading its lines and fields
// exactly as the program's loader does (CR LF lines, "|" fields, CR LF pairs
// at both ends ignored). Further fields after the replacement are its
// alternatives and are checked like it.
DictCheckReport CheckDictText(std::u16string_view text);

// Reads and checks the file at `path`. nullopt, with `why` in Chinese, when
// the file cannot be read: missing, a folder, a pipe or device, unreadable. An
// empty file is a dictionary without entries.
std::optional<DictCheckReport> CheckDictFile(const std::filesystem::path& path,
                                             std::u16string& why);

} // namespace rewrix::engine
