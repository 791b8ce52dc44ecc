/*
 * Builds the one line of JSON that --report writes for each rewritten input. JsonString quotes a
 * byte string: it escapes quotes, backslashes and control bytes, copies each well-formed UTF-8
 * sequence whole, and turns every other byte into an escaped replacement character. Utf8Sequence
 * judges each non-ASCII byte, and ReportLine joins the quoted input name with the figures.
 */
#include "cli/ReportLine.h"

#include <cstdio>

namespace rewrix::cli {
namespace {

// The length of the well-formed UTF-8 sequence at `at`, or 0.
std::size_t Utf8Sequence(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length = 0;
    // Only the second byte's range depends on the lead: after E0 it starts at A0, ruling out
    // overlong forms, and after F0 at 90; after ED it ends at 9F and after F4 at 8F. Leads C0, C1
    // and F5 upward are refused, so E0 80 80 gives 0.
    unsigned char low = 0x80, high = 0xBF; // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF; // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    // The length is checked against the text's end before any later byte is read, so a sequence
    // cut off at the end gives 0.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

} // namespace

std::string JsonString(const std::string& text) {
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += static_cast<char>(c);
            ++i;
        } else if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            json += escaped;
            ++i;
        } else if (c < 0x80) {
            json += static_cast<char>(c);
            ++i;
        } else if (std::size_t length = Utf8Sequence(text, i)) {
            json.append(text, i, length);
            i += length;
        } else {
            // A stray byte such as a lone 0x80 becomes one escape, and the scan resumes at the
            // very next byte.
            json += "\\ufffd";
            ++i;
        }
    }
    return json + "\"";
}

std::string ReportLine(const std::string& input, const engine::RewriteFigures& figures,
                       std::int64_t milliseconds) {
    // The keys come in a fixed order, both ratios are formatted by FormatRatio with 4 as its last
    // argument, and the line ends in a newline.
    return "{\"input\":" + JsonString(input) +
           ",\"replacements\":" + std::to_string(figures.replacements) + ",\"changed\":" +
           engine::FormatRatio(figures.removedCodePoints, figures.articleCodePoints, 4) +
           ",\"similarity\":" +
           engine::FormatRatio(figures.sharedShingles, figures.allShingles, 4) +
           ",\"originality\":" + std::to_string(figures.Originality()) +
           ",\"simhash_distance\":" + std::to_string(figures.simhashDistance) +
           ",\"milliseconds\":" + std::to_string(milliseconds) + "}\n";
}

} // namespace rewrix::cli
