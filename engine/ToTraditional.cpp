#include "engine/ToTraditional.h"

#include <vector>

#include "platform/Cp936.h"
#include "platform/OpenccConverter.h"

namespace rewrix::engine {
namespace {

using platform::OpenccConverter;

// Only the double-byte characters of code page 936 are changed, and only
// into others; ASCII, the single-byte euro sign and everything code page
// 936 cannot hold pass through untouched.
bool Convertible(char16_t c) {
    return c >= 0x80 && platform::Cp936Width(c) == 2;
}

// Text goes to the converter in runs without ASCII, so markup never does and
// no phrase (none holds ASCII) is cut; characters that code page 936 cannot
// hold stay in the run, where they are context for the phrases around them.
bool InRun(char16_t c) {
    return c >= 0x80;
}

const char* ConfigName(TraditionalStandard standard) {
    switch (standard) {
    case TraditionalStandard::Taiwan:
        return "s2tw";
    case TraditionalStandard::TaiwanPhrases:
        return "s2twp";
    case TraditionalStandard::HongKong:
        return "s2hk";
    case TraditionalStandard::General:
        break;
    }
    return "s2t";
}

// For each position of a text, the piece of the segmentation that decides
// its conversion: a dictionary phrase, or the character alone.
struct Piece {
    std::size_t start = 0;
    std::size_t length = 0;
    bool phrase = false;
};

std::vector<Piece> PiecesByPosition(const std::vector<OpenccConverter::Segment>& segments,
                                    std::size_t size) {
    std::vector<Piece> pieces(size);
    for (const OpenccConverter::Segment& s : segments) {
        for (std::size_t i = s.start; i < s.start + s.length; ++i) {
            pieces[i] = s.phrase ? Piece{s.start, s.length, true} : Piece{i, 1, false};
        }
    }
    return pieces;
}

// What the run reads as when taken for Simplified text that was converted
// before: its Simplified reading converted again, position by position with
// the pieces that decided it. Empty when the run holds nothing Traditional
// (its Simplified reading is itself) or the readings do not line up.
struct Reading {
    std::u16string text;
    std::vector<Piece> pieces;
};

Reading ReadAsConverted(std::u16string_view run, const OpenccConverter& converter) {
    const OpenccConverter* toSimplified = OpenccConverter::Get("t2s");
    if (toSimplified == nullptr) {
        return {};
    }
    bool any = false;
    for (char16_t c : run) {
        any = any || toSimplified->MayChange(c);
    }
    if (!any) {
        return {};
    }
    std::u16string simplified = toSimplified->Convert(run);
    if (simplified.size() != run.size() || simplified == run) {
        return {};
    }
    std::vector<OpenccConverter::Segment> segments;
    Reading reading{converter.Convert(simplified, &segments), {}};
    for (const OpenccConverter::Segment& s : segments) {
        if (s.length != s.resultLength) {
            return {};
        }
    }
    reading.pieces = PiecesByPosition(segments, run.size());
    return reading;
}

std::u32string CodePoints(std::u16string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            points.push_back(0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[++i] - 0xDC00));
        } else {
            points.push_back(c);
        }
    }
    return points;
}

void AppendPoint(std::u16string& out, char32_t c) {
    if (c >= 0x10000) {
        out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
        out.push_back(static_cast<char16_t>(c));
    }
}

bool ConvertiblePoint(char32_t c) {
    return c < 0x10000 && Convertible(static_cast<char16_t>(c));
}

// A piece whose result has another length in UTF-16: character for
// character where the characters pair up (复𫗧 → 覆餗, where only 复 may
// change), else a word for a word of another length (方便面 → 泡麵), whole
// or not at all when code page 936 cannot hold it.
void AppendReshaped(std::u16string& out, std::u16string_view source, std::u16string_view result) {
    std::u32string from = CodePoints(source), to = CodePoints(result);
    if (from.size() == to.size()) {
        for (std::size_t k = 0; k < from.size(); ++k) {
            bool change = ConvertiblePoint(from[k]) && ConvertiblePoint(to[k]);
            AppendPoint(out, change ? to[k] : from[k]);
        }
        return;
    }
    bool holds = true;
    for (char32_t c : from) {
        holds = holds && ConvertiblePoint(c);
    }
    for (char32_t c : to) {
        holds = holds && ConvertiblePoint(c);
    }
    out += holds ? result : source;
}

// One run of text without ASCII.
void AppendRun(std::u16string& out, std::u16string_view run, const OpenccConverter& converter,
               std::vector<OpenccConverter::Segment>& segments) {
    segments.clear();
    std::u16string converted = converter.Convert(run, &segments);
    if (converted == run) {
        out += run;
        return;
    }
    // A character that converting changes but that is already the form its
    // Simplified reading converts to stays, unless a phrase of the
    // dictionary decided it and the Simplified reading knows no longer or
    // other phrase there: the dictionary's phrases hold mixed spellings too
    // (軟肥皂 → 软肥皂), and those must convert as it says.
    Reading reading = ReadAsConverted(run, converter);
    std::vector<Piece> pieces;
    if (!reading.text.empty()) {
        pieces = PiecesByPosition(segments, run.size());
    }
    auto keeps = [&](std::size_t i) {
        if (reading.text.empty() || reading.text[i] != run[i]) {
            return false;
        }
        const Piece& mine = pieces[i];
        const Piece& theirs = reading.pieces[i];
        return !mine.phrase || theirs.length > mine.length ||
               (theirs.length == mine.length && theirs.start != mine.start);
    };
    for (const OpenccConverter::Segment& s : segments) {
        std::u16string_view source = run.substr(s.start, s.length);
        std::u16string_view result =
            std::u16string_view(converted).substr(s.resultStart, s.resultLength);
        if (s.length != s.resultLength) {
            AppendReshaped(out, source, result);
            continue;
        }
        for (std::size_t k = 0; k < s.length; ++k) {
            char16_t c = result[k];
            bool keep =
                c == source[k] || !Convertible(source[k]) || !Convertible(c) || keeps(s.start + k);
            out.push_back(keep ? source[k] : c);
        }
    }
}

} // namespace

std::optional<TraditionalStandard> TraditionalStandardFromName(std::string_view name) {
    for (TraditionalStandard s :
         {TraditionalStandard::General, TraditionalStandard::Taiwan,
          TraditionalStandard::TaiwanPhrases, TraditionalStandard::HongKong}) {
        if (TraditionalStandardName(s) == name) {
            return s;
        }
    }
    return std::nullopt;
}

std::string_view TraditionalStandardName(TraditionalStandard standard) {
    switch (standard) {
    case TraditionalStandard::Taiwan:
        return "tw";
    case TraditionalStandard::TaiwanPhrases:
        return "twp";
    case TraditionalStandard::HongKong:
        return "hk";
    case TraditionalStandard::General:
        break;
    }
    return "t";
}

namespace {

void AppendConverted(std::u16string& out, std::u16string_view text,
                     const OpenccConverter& converter) {
    std::vector<OpenccConverter::Segment> segments;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t end = i;
        while (end < text.size() && InRun(text[end])) {
            ++end;
        }
        if (end > i) {
            AppendRun(out, text.substr(i, end - i), converter, segments);
            i = end;
            continue;
        }
        while (end < text.size() && !InRun(text[end])) {
            ++end;
        }
        out.append(text, i, end - i);
        i = end;
    }
}

} // namespace

std::u16string ToTraditional(std::u16string text, TraditionalStandard standard) {
    const OpenccConverter* converter = OpenccConverter::Get(ConfigName(standard));
    if (converter == nullptr) {
        return text; // without OpenCC's files there is nothing to convert with
    }
    std::u16string result;
    result.reserve(text.size());
    AppendConverted(result, text, *converter);
    return result;
}

void AppendTraditional(std::u16string& out, std::u16string_view text,
                       TraditionalStandard standard) {
    const OpenccConverter* converter = OpenccConverter::Get(ConfigName(standard));
    if (converter == nullptr) {
        out += text;
        return;
    }
    AppendConverted(out, text, *converter);
}

} // namespace rewrix::engine
