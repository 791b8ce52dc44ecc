/*
 * Finds the stretches of a text that a synonym run should leave alone. FindProtectedTokens scans
 * once from left to right. A Latin letter or digit starts either a web address or a token of
 * letters, digits and inner marks, and a run of two or more Chinese numerals is taken with the
 * counting word after it. E-mail addresses come from a separate search for '@'. FindTerms finds
 * the caller's terms, as read by ParseTermLines, with a WordAutomaton. Both results pass through
 * MergeSpans, so they come back sorted, with overlapping or touching spans joined.
 */
#include "engine/ProtectedText.h"

#include <algorithm>

#include "engine/DictTable.h"
#include "engine/WordAutomaton.h"

namespace rewrix::engine {

namespace {

// Full-width forms sit at a fixed distance above their ASCII twins.
constexpr char16_t kWideOffset = 0xFEE0;

// Example: full-width A, U+FF21, minus 0xFEE0 gives U+0041. Anything outside FF01–FF5E comes back
// unchanged, so the checks below accept full-width and ASCII forms alike.
char16_t Narrow(char16_t c) {
    return c >= 0xFF01 && c <= 0xFF5E ? static_cast<char16_t>(c - kWideOffset) : c;
}

bool IsLatinLetter(char16_t c) {
    c = Narrow(c);
    // U+00C0–U+024F adds accented Latin letters. U+00D7 and U+00F7, the multiplication and
    // division signs, lie inside that range and are left out.
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
           (c >= 0x00C0 && c <= 0x024F && c != 0x00D7 && c != 0x00F7);
}

bool IsDigit(char16_t c) {
    c = Narrow(c);
    return c >= u'0' && c <= u'9';
}

bool IsAlnum(char16_t c) {
    return IsLatinLetter(c) || IsDigit(c);
}

// Marks that may stand between two letters or digits of one token.
bool IsInnerMark(char16_t c) {
    c = Narrow(c);
    return c == u'.' || c == u'-' || c == u'_' || c == u'/' || c == u':' || c == u'+' || c == u'%';
}

// Marks that may also end one (C++, 50%).
bool IsTrailingMark(char16_t c) {
    c = Narrow(c);
    return c == u'+' || c == u'%';
}

bool IsChineseNumeral(char16_t c) {
    return std::u16string_view(u"〇零一二三四五六七八九十百千万亿两").find(c) !=
           std::u16string_view::npos;
}

bool IsCountingWord(char16_t c) {
    return std::u16string_view(u"年月日号时分秒岁个次").find(c) != std::u16string_view::npos;
}

// What may stand in a web address; its end is trimmed of closing punctuation.
bool IsUrlChar(char16_t c) {
    // Printable ASCII other than space and the listed characters, so a space or any Chinese
    // character ends an address.
    return c < 0x80 && c > 0x20 && c != u'"' && c != u'<' && c != u'>' && c != u'\\' && c != u'^' &&
           c != u'`' && c != u'{' && c != u'|' && c != u'}';
}

bool IsEmailLocalChar(char16_t c) {
    // Only ASCII letters and digits count here, because c < 0x80 is checked before full-width
    // folding could admit wide ones.
    return (c < 0x80 && IsAlnum(c)) || c == u'.' || c == u'_' || c == u'%' || c == u'+' ||
           c == u'-';
}

bool IsDomainChar(char16_t c) {
    return (c < 0x80 && IsAlnum(c)) || c == u'.' || c == u'-';
}

// The prefix must be lower case, since only ASCII capitals in the text are folded. `at` must not
// exceed the text's size.
bool StartsWithCaseless(std::u16string_view text, std::size_t at, std::u16string_view prefix) {
    if (text.size() - at < prefix.size()) {
        return false;
    }
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        char16_t c = text[at + i];
        if (c >= u'A' && c <= u'Z') {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        if (c != prefix[i]) {
            return false;
        }
    }
    return true;
}

// The end of a web address starting at `at`, or `at` when there is none.
std::size_t UrlEnd(std::u16string_view text, std::size_t at) {
    std::size_t body = at;
    if (StartsWithCaseless(text, at, u"www.")) {
        body = at + 4;
    } else {
        std::size_t i = at;
        while (i < text.size() && text[i] < 0x80 && IsLatinLetter(text[i])) {
            ++i;
        }
        if (i == at || !StartsWithCaseless(text, i, u"://")) {
            return at;
        }
        body = i + 3;
    }
    std::size_t end = body;
    while (end < text.size() && IsUrlChar(text[end])) {
        ++end;
    }
    // A sentence's own full stop or closing bracket is no part of the address.
    while (end > body &&
           std::u16string_view(u".,;:!?)]'").find(text[end - 1]) != std::u16string_view::npos) {
        --end;
    }
    return end > body ? end : at;
}

// The e-mail address around the "@" at `at`, or an empty stretch.
TextSpan EmailAround(std::u16string_view text, std::size_t at) {
    // Walks left over local-part characters and right over domain characters, then trims any dots
    // and hyphens from the end of the domain.
    std::size_t begin = at;
    while (begin > 0 && IsEmailLocalChar(text[begin - 1])) {
        --begin;
    }
    std::size_t end = at + 1;
    while (end < text.size() && IsDomainChar(text[end])) {
        ++end;
    }
    while (end > at + 1 && (text[end - 1] == u'.' || text[end - 1] == u'-')) {
        --end;
    }
    const std::u16string_view domain = text.substr(at + 1, end - at - 1);
    const std::size_t dot = domain.rfind(u'.');
    if (begin == at || dot == std::u16string_view::npos || dot == 0 || dot + 2 > domain.size()) {
        return {};
    }
    return {begin, end};
}

} // namespace

// One term per line, with spaces, tabs and CR trimmed from both ends. Blank lines give nothing,
// duplicates are kept, and a last line without a newline is taken whole.
std::vector<std::u16string> ParseTermLines(std::u16string_view lines) {
    std::vector<std::u16string> terms;
    while (!lines.empty()) {
        const std::size_t end = lines.find(u'\n');
        std::u16string_view line = lines.substr(0, end);
        lines.remove_prefix(end == std::u16string_view::npos ? lines.size() : end + 1);
        constexpr std::u16string_view kBlanks = u" \t\r";
        const std::size_t first = line.find_first_not_of(kBlanks);
        if (first == std::u16string_view::npos) {
            continue;
        }
        line = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
        terms.emplace_back(line);
    }
    return terms;
}

std::vector<TextSpan> MergeSpans(std::vector<TextSpan> a, const std::vector<TextSpan>& b) {
    a.insert(a.end(), b.begin(), b.end());
    std::sort(a.begin(), a.end(),
              [](const TextSpan& x, const TextSpan& y) { return x.begin < y.begin; });
    std::vector<TextSpan> merged;
    for (const TextSpan& s : a) {
        if (s.begin >= s.end) {
            continue;
        }
        if (!merged.empty() && s.begin <= merged.back().end) {
            merged.back().end = std::max(merged.back().end, s.end);
        } else {
            merged.push_back(s);
        }
    }
    return merged;
}

std::vector<TextSpan> FindProtectedTokens(std::u16string_view text) {
    std::vector<TextSpan> spans;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n;) {
        const char16_t c = text[i];
        // A web address is tried first, so its slashes and dots do not split it into tokens.
        if (IsAlnum(c)) {
            const std::size_t url = UrlEnd(text, i);
            if (url > i) {
                spans.push_back({i, url});
                i = url;
                continue;
            }
            std::size_t end = i + 1;
            while (end < n) {
                if (IsAlnum(text[end])) {
                    ++end;
                } else if (IsInnerMark(text[end]) && end + 1 < n && IsAlnum(text[end + 1])) {
                    end += 2;
                } else if (IsTrailingMark(text[end])) {
                    ++end;
                } else {
                    break;
                }
            }
            spans.push_back({i, end});
            i = end;
            continue;
        }
        if (IsChineseNumeral(c)) {
            std::size_t end = i + 1;
            while (end < n && IsChineseNumeral(text[end])) {
                ++end;
            }
            // A lone numeral stays unprotected, and at most one counting word joins a run.
            if (end - i >= 2) {
                if (end < n && IsCountingWord(text[end])) {
                    ++end;
                }
                spans.push_back({i, end});
            }
            i = end;
            continue;
        }
        ++i;
    }
    // E-mail addresses reach across the marks that end a plain token.
    std::vector<TextSpan> emails;
    for (std::size_t at = text.find(u'@'); at != std::u16string_view::npos;
         at = text.find(u'@', at + 1)) {
        if (TextSpan e = EmailAround(text, at); e.end > e.begin) {
            emails.push_back(e);
        }
    }
    return MergeSpans(std::move(spans), emails);
}

std::vector<TextSpan> FindTerms(std::u16string_view text,
                                const std::vector<std::u16string>& terms) {
    DictTable table;
    for (const std::u16string& term : terms) {
        // A term longer than the text cannot be in it, and costs the search room.
        if (!term.empty() && term.size() <= text.size()) {
            table.Add(term, {});
        }
    }
    if (table.Count() == 0) {
        return {};
    }
    // Terms enter the table as entries with empty replacements so that the automaton can be built
    // over them.
    const WordAutomaton automaton(table.Entries());
    std::vector<TextSpan> spans;
    automaton.Scan(text, [&](int32_t word, std::size_t end) {
        // A hit reports where it ends, and its start follows from the term's length.
        const std::size_t begin = end - automaton.Length(word);
        // Hits that reach the last span are folded into it. MergeSpans then sorts and joins
        // whatever the order of the hits left apart.
        if (!spans.empty() && begin <= spans.back().end) {
            spans.back().end = std::max(spans.back().end, end);
            spans.back().begin = std::min(spans.back().begin, begin);
        } else {
            spans.push_back({begin, end});
        }
    });
    return MergeSpans(std::move(spans), {});
}

} // namespace rewrix::engine
