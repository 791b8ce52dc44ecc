/*
 * Checks a dictionary's decoded text by splitting it into lines and fields as the loader does, and
 * reports entries that would change articles in ways not meant. The Checker keeps string views
 * into the caller's text, so that text must outlive it. Run makes three passes in order: checks of
 * each line alone, a hash pass for repeated words and reversed pairs, and one automaton search for
 * chains and hidden words. Add numbers each finding by its line in the file and tallies it by
 * kind, and Summary and Text turn those figures into Chinese text. CheckDictFile reads the file
 * first through the text reader.
 */
#include "engine/DictCheck.h"

#include <algorithm>
#include <system_error>
#include <unordered_map>

#include "engine/DictTable.h"
#include "engine/LineBreaks.h"
#include "engine/WordAutomaton.h"
#include "textio/FSO.h"

namespace rewrix::engine {
namespace {

// One dictionary line, held as views into the checked text. The word is the text before the first
// "|", so it is empty when the line starts with "|".
struct Line {
    std::u16string_view text;
    std::u16string_view word;
    std::optional<std::u16string_view> replacement; // nullopt: no "|" at all
    std::vector<std::u16string_view> alternatives;  // non-empty fields after the replacement
    // Lines longer than kLongDictLine still get every check of their own, but
    // CheckAgainstEarlierWords skips them.
    bool scanned = false; // short enough for the search of chains and hidden words
};

// Counts a valid surrogate pair as one code point and a lone surrogate as one, so a word of one
// character outside the BMP (two units) still counts as 1.
std::size_t CodePoints(std::u16string_view s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const bool pair = s[i] >= 0xD800 && s[i] <= 0xDBFF && i + 1 < s.size() &&
                          s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF;
        i += pair ? 1 : 0;
        ++n;
    }
    return n;
}

// Digits and Latin letters in their ASCII and full-width forms, and the
// numbered signs (①, ⑴, ⒈, Ⅻ, ...) that stand for numbers in a text.
bool IsDigitOrLatin(char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') ||
           (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) ||
           (c >= 0xFF41 && c <= 0xFF5A) || (c >= 0x2160 && c <= 0x2188) ||
           (c >= 0x2460 && c <= 0x24FF) || (c >= 0x2776 && c <= 0x2793) ||
           (c >= 0x3251 && c <= 0x325F) || (c >= 0x3280 && c <= 0x3289) ||
           (c >= 0x32B1 && c <= 0x32BF);
}

bool HasDigitOrLatin(std::u16string_view s) {
    return std::any_of(s.begin(), s.end(), IsDigitOrLatin);
}

// A field as the report quotes it: cut short when long.
std::u16string Quote(std::u16string_view s) {
    // A 25-unit field shows its first 20 units and then "…". If unit 20 is a high surrogate, only
    // 19 are shown, so that no pair is split.
    constexpr std::size_t kShown = 20;
    std::u16string out = u"“";
    if (s.size() <= kShown) {
        out += s;
    } else {
        std::size_t cut = kShown;
        if (s[cut - 1] >= 0xD800 && s[cut - 1] <= 0xDBFF) {
            --cut; // keep a surrogate pair whole
        }
        out += s.substr(0, cut);
        out += u"…";
    }
    out += u"”";
    return out;
}

// The digits from to_string are ASCII, so widening each char gives the same digits in UTF-16.
std::u16string Number(std::size_t n) {
    std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

class Checker {
public:
    explicit Checker(std::u16string_view text) {
        // The loader strips CR LF pairs at both ends; the ones at the start
        // still count as lines of the file for the user's editor.
        std::u16string_view rest = text;
        while (rest.starts_with(kCrLf)) {
            rest.remove_prefix(kCrLf.size());
            ++firstLine_;
        }
        while (rest.ends_with(kCrLf)) {
            rest.remove_suffix(kCrLf.size());
        }
        if (rest.empty()) {
            return;
        }
        for (std::u16string_view piece : SplitPieces(rest, kCrLf)) {
            Line line;
            line.text = piece;
            std::vector<std::u16string_view> fields = SplitPieces(piece, u"|");
            line.word = fields[0];
            // A "|" with nothing after it still sets the replacement, to an empty view, which
            // CheckAlone then reports as EmptyReplacement rather than NoSeparator.
            if (fields.size() > 1) {
                line.replacement = fields[1];
            }
            for (std::size_t f = 2; f < fields.size(); ++f) {
                if (!fields[f].empty()) {
                    line.alternatives.push_back(fields[f]);
                }
            }
            line.scanned = piece.size() <= kLongDictLine;
            lines_.push_back(std::move(line));
        }
    }

    // The passes run in a fixed order and append findings. The stable sort then orders them by
    // line and kind, and findings with the same line and kind keep the order they were added in.
    DictCheckReport Run() {
        report_.entries = lines_.size();
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            CheckAlone(i);
        }
        CheckPairs();
        CheckAgainstEarlierWords();
        std::stable_sort(report_.findings.begin(), report_.findings.end(),
                         [](const DictFinding& a, const DictFinding& b) {
                             return a.line != b.line ? a.line < b.line : a.issue < b.issue;
                         });
        return std::move(report_);
    }

private:
    // The report line is 1-based through firstLine_. Counts are indexed by the enum's value, which
    // must stay below kDictIssueKinds.
    void Add(std::size_t index, DictIssue issue, std::u16string message) {
        report_.findings.push_back({firstLine_ + index, issue, std::move(message)});
        ++report_.counts[static_cast<std::size_t>(issue)];
    }

    std::u16string LineRef(std::size_t index) const {
        return u"第 " + Number(firstLine_ + index) + u" 行";
    }

    // Whether the entry takes every occurrence of its word out of the text
    // for good: its own output never holds the word again.
    bool Removes(std::size_t i) const {
        // "A|C" and a bare "A" remove A. "A|AB" does not, because its output holds A again, so a
        // later line can still match A.
        const Line& l = lines_[i];
        return !l.word.empty() &&
               (!l.replacement || l.replacement->find(l.word) == std::u16string_view::npos);
    }

    void CheckAlone(std::size_t i) {
        const Line& l = lines_[i];
        if (l.text.find(u'\uFFFD') != std::u16string_view::npos) {
            Add(i, DictIssue::Undecodable,
                u"含有无法按 GBK（代码页 936）解码的字节，显示为“\uFFFD”");
        }
        if (l.text.find_first_of(u"\r\n") != std::u16string_view::npos) {
            Add(i, DictIssue::LoneLineBreak,
                u"含有不成对的回车或换行符：词典的行应以 CR LF 分隔，否则多行会被当作一个词条");
        }
        if (l.text.size() > kLongDictLine) {
            Add(i, DictIssue::LongLine,
                u"长 " + Number(l.text.size()) + u" 个字符，不像词条（未检查它与其他行的关系）");
        }
        // An empty line or an empty word ends the checks here, so such a line gets no other
        // findings from this pass.
        if (l.text.empty()) {
            Add(i, DictIssue::EmptyWord, u"空行，这个词条不起作用");
            return;
        }
        if (l.word.empty()) {
            Add(i, DictIssue::EmptyWord, u"词为空（行首是“|”），这个词条不起作用");
            return;
        }
        if (!l.replacement) {
            Add(i, DictIssue::NoSeparator,
                u"没有“|”：文章中的每个" + Quote(l.word) + u"都会被删除");
        } else if (l.replacement->empty()) {
            Add(i, DictIssue::EmptyReplacement,
                u"替换词为空：文章中的每个" + Quote(l.word) + u"都会被删除");
        }
        if (CodePoints(l.word) == 1) {
            Add(i, DictIssue::OneCharacterWord,
                u"单字词" + Quote(l.word) + u"也会在其他词语内部被替换，拆坏词语");
        }
        // The else-if chain gives at most one DigitOrLatin finding per line: the word is checked
        // first, then the replacement, then the alternatives.
        if (HasDigitOrLatin(l.word)) {
            Add(i, DictIssue::DigitOrLatin,
                u"词" + Quote(l.word) + u"含数字、拉丁字母或编号符号，会改坏数字、日期或外文");
        } else if (l.replacement && HasDigitOrLatin(*l.replacement)) {
            Add(i, DictIssue::DigitOrLatin,
                u"替换词" + Quote(*l.replacement) +
                    u"含数字、拉丁字母或编号符号，会把它们带进文章");
        } else if (std::any_of(l.alternatives.begin(), l.alternatives.end(), HasDigitOrLatin)) {
            Add(i, DictIssue::DigitOrLatin, u"备选词含数字、拉丁字母或编号符号，会把它们带进文章");
        }
        if (l.replacement && *l.replacement == l.word) {
            Add(i, DictIssue::SelfMap, u"词" + Quote(l.word) + u"被替换为它自己，这个词条不起作用");
        }
    }

    // Duplicates and undo pairs: the same word, or the pair reversed, on an
    // earlier line.
    void CheckPairs() {
        // firstWord maps each word to the first line that holds it. firstPair maps
        // "word|replacement" to the first line with that pair.
        std::unordered_map<std::u16string_view, std::size_t> firstWord;
        std::unordered_map<std::u16string, std::size_t> firstPair;
        for (std::size_t j = 0; j < lines_.size(); ++j) {
            const Line& l = lines_[j];
            if (l.word.empty()) {
                continue;
            }
            // emplace keeps the earliest index, so every later duplicate is reported against the
            // first occurrence, not the previous one.
            auto [w, freshWord] = firstWord.emplace(l.word, j);
            if (!freshWord) {
                const std::size_t i = w->second;
                Add(j, DictIssue::DuplicateWord,
                    u"词" + Quote(l.word) + u"已在" + LineRef(i) +
                        (Removes(i) ? u"出现并被替换掉，这一行永远不会生效"
                                    : u"出现，这一行只作用于前面词条留下的文字"));
            }
            // Deletions and self-maps record no pair, so they can never form an undo pair.
            if (!l.replacement || l.replacement->empty() || *l.replacement == l.word) {
                continue;
            }
            std::u16string key(l.word);
            key += u'|';
            key += *l.replacement;
            firstPair.emplace(std::move(key), j);
            std::u16string reversed(*l.replacement);
            reversed += u'|';
            reversed += l.word;
            if (auto r = firstPair.find(reversed); r != firstPair.end() && r->second < j) {
                Add(j, DictIssue::UndoPair,
                    u"与" + LineRef(r->second) + u"互逆：" + Quote(*l.replacement) + u"→" +
                        Quote(l.word) + u"又被改回" + Quote(*l.replacement));
            }
        }
    }

    // Chains (a later word inside an earlier line's replacement or
    // alternatives) and hidden words (an earlier word inside this line's
    // word), found with one automaton over all short words.
    void CheckAgainstEarlierWords() {
        // The automaton is given one entry per line, so a word's entries are line indices. Long
        // lines leave their word empty.
        std::vector<DictTable::Entry> words(lines_.size());
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            if (lines_[i].scanned) {
                words[i].word = lines_[i].word;
            }
        }
        const WordAutomaton automaton(words);
        std::vector<bool> chained(lines_.size(), false);
        std::vector<int32_t> found;
        // Leaves in `found` each word id matched in `text` once, in ascending order.
        auto distinctWordsIn = [&](std::u16string_view text) {
            found.clear();
            automaton.Scan(text, [&](int32_t word, std::size_t) { found.push_back(word); });
            std::sort(found.begin(), found.end());
            found.erase(std::unique(found.begin(), found.end()), found.end());
        };

        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Line& l = lines_[i];
            if (!l.scanned || l.word.empty() || !l.replacement) {
                continue;
            }
            auto chainFrom = [&](std::u16string_view field, bool alternative) {
                distinctWordsIn(field);
                for (int32_t w : found) {
                    auto entries = automaton.EntriesOf(w);
                    auto later =
                        std::upper_bound(entries.begin(), entries.end(), static_cast<int32_t>(i));
                    if (later == entries.end()) {
                        continue;
                    }
                    const auto j = static_cast<std::size_t>(*later);
                    const Line& m = lines_[j];
                    // Only the replacement can form an undo pair. An alternative that maps back is
                    // still reported as a chain.
                    const bool undo = !alternative && m.replacement && *m.replacement == l.word &&
                                      m.word == *l.replacement;
                    // chained[j] keeps a line to at most one Chain finding, whichever earlier
                    // line's field reaches it first.
                    if (chained[j] || m.word == l.word || undo) {
                        continue; // a duplicate or an undo pair, reported as such
                    }
                    chained[j] = true;
                    Add(j, DictIssue::Chain,
                        u"词" + Quote(m.word) + u"出现在" + LineRef(i) +
                            (alternative ? u"的备选词" : u"的替换词") + Quote(field) +
                            u"中：那一行替换进来的文字又被这一行改写");
                }
            };
            chainFrom(*l.replacement, false);
            for (std::u16string_view alternative : l.alternatives) {
                chainFrom(alternative, true);
            }
        }

        for (std::size_t j = 0; j < lines_.size(); ++j) {
            const Line& l = lines_[j];
            if (!l.scanned || l.word.empty()) {
                continue;
            }
            distinctWordsIn(l.word);
            std::size_t hider = lines_.size();
            for (int32_t w : found) {
                // front() is the first line with that word, the one that acts on the text before
                // any duplicate of it.
                const auto i = static_cast<std::size_t>(automaton.EntriesOf(w).front());
                if (i < j && lines_[i].word != l.word && Removes(i)) {
                    hider = std::min(hider, i);
                }
            }
            if (hider < lines_.size()) {
                Add(j, DictIssue::NeverMatches,
                    u"词" + Quote(l.word) + u"含有" + LineRef(hider) + u"的词" +
                        Quote(lines_[hider].word) + u"，那一行先把它替换掉，这一行不会生效");
            }
        }
    }

    std::vector<Line> lines_;
    std::size_t firstLine_ = 1;
    DictCheckReport report_;
};

} // namespace

// The names follow the enum's order, so a kind added to the enum needs its name at the same place.
std::u16string_view DictIssueName(DictIssue issue) {
    static constexpr std::u16string_view kNames[kDictIssueKinds] = {
        u"无法解码",   u"换行不是 CR LF", u"行过长",       u"空词",       u"缺少“|”",
        u"替换词为空", u"单字词",         u"含数字或字母", u"替换为自身", u"重复的词",
        u"互逆词条",   u"连锁替换",       u"不会生效"};
    return kNames[static_cast<std::size_t>(issue)];
}

// Kinds appear in enum order, and those with a zero count are left out.
std::u16string DictCheckReport::Summary() const {
    std::u16string out = u"共 " + Number(entries) + u" 个词条，";
    if (findings.empty()) {
        return out + u"未发现问题。";
    }
    out += u"发现 " + Number(findings.size()) + u" 个问题：";
    bool first = true;
    for (std::size_t k = 0; k < kDictIssueKinds; ++k) {
        if (counts[k] == 0) {
            continue;
        }
        out += first ? u"" : u"，";
        out += DictIssueName(static_cast<DictIssue>(k));
        out += u" " + Number(counts[k]);
        first = false;
    }
    return out + u"。";
}

// With 5 findings and maxFindings 3, three lines are listed and then "……另有 2 个问题未列出。". The default
// of npos lists them all.
std::u16string DictCheckReport::Text(std::size_t maxFindings) const {
    std::u16string out;
    const std::size_t shown = std::min(maxFindings, findings.size());
    for (std::size_t k = 0; k < shown; ++k) {
        out += u"第 " + Number(findings[k].line) + u" 行：" + findings[k].message + u"\n";
    }
    if (shown < findings.size()) {
        out += u"……另有 " + Number(findings.size() - shown) + u" 个问题未列出。\n";
    }
    return out + Summary() + u"\n";
}

DictCheckReport CheckDictText(std::u16string_view text) {
    return Checker(text).Run();
}

// A regular file of size 0 is checked as empty text without being opened, giving 0 entries and no
// findings. Any error from status or file_size falls through to the reader, whose error text
// becomes `why`.
std::optional<DictCheckReport> CheckDictFile(const std::filesystem::path& path,
                                             std::u16string& why) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!ec && std::filesystem::is_regular_file(status) &&
        std::filesystem::file_size(path, ec) == 0 && !ec) {
        return CheckDictText({}); // the loader reads an empty file as a table without entries
    }
    textio::FSO reader;
    if (!reader.OpenFile(path)) {
        why = reader.GetErrorInfo();
        return std::nullopt;
    }
    return CheckDictText(reader.GetFileText());
}

} // namespace rewrix::engine
