/*
 * OpenccConverter is compared line by line with the reference OpenCC library. The test input is
 * the STPhrases table and lines that run its phrases together, for the four
 * Simplified-to-Traditional configurations and for t2s. Further tests check that the returned
 * segments tile both the input and the result, that MayChange holds for every character that
 * converts, and that Get rejects unknown or path-like names and returns the same converter for the
 * same name.
 */
#include <gtest/gtest.h>

#include "platform/OpenccConverter.h"
#include "tests/support/OpenccReference.h"

using rewrix::platform::OpenccConverter;
using namespace rewrix::test;

namespace {

// Our conversion and OpenCC's library agree on every line; the first few
// lines that differ are shown.
void ExpectSameAsOpencc(const std::string& config, const std::vector<std::u16string>& lines) {
    // Get returns null for a configuration it does not know, and the ASSERT stops this helper
    // there.
    const OpenccConverter* converter = OpenccConverter::Get(config);
    ASSERT_NE(converter, nullptr) << config;
    std::vector<std::u16string> expected = OpenccConvertLines(config, lines);
    ASSERT_EQ(expected.size(), lines.size());
    // shown caps the printed failures at five, while differing counts every mismatch, so a broken
    // table ends in one summary instead of thousands of failures.
    int shown = 0;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u16string ours = converter->Convert(lines[i]);
        if (ours != expected[i]) {
            ++differing;
            // With the post-increment, the first five mismatches (shown 0 to 4) are printed.
            if (shown++ < 5) {
                ADD_FAILURE() << config << ": " << ToUtf8(lines[i]) << " → " << ToUtf8(ours)
                              << ", OpenCC: " << ToUtf8(expected[i]);
            }
        }
    }
    EXPECT_EQ(differing, 0u) << config << " of " << lines.size() << " lines";
}

} // namespace

TEST(OpenccConverter, AgreesWithOpenccOnItsPhraseTablesAndOnPhrasesRunTogether) {
    std::vector<std::u16string> keys = OpenccPhrases("STPhrases");
    std::vector<std::u16string> values = OpenccPhrases("STPhrases", /*values=*/true);
    // The test fails early if the phrase table comes back short, since an almost empty corpus
    // would agree trivially.
    ASSERT_GT(keys.size(), 40000u);
    // Run together, phrases overlap (a longer match across two of them) and
    // meet characters no phrase knows; Latin letters and emoji between them.
    std::vector<std::u16string> corpus = keys;
    for (auto& line : RunTogether(keys, 7, u"")) {
        corpus.push_back(line);
    }
    // The separator puts a Latin letter, a character outside the BMP and a common character
    // between phrases.
    for (auto& line : RunTogether(keys, 5, u"a😀的")) {
        corpus.push_back(line);
    }
    for (const char* config : {"s2t", "s2tw", "s2twp", "s2hk"}) {
        ExpectSameAsOpencc(config, corpus);
    }
    // t2s is fed the Traditional side of the table, which is the input it is meant for.
    std::vector<std::u16string> traditional = values;
    for (auto& line : RunTogether(values, 7, u"")) {
        traditional.push_back(line);
    }
    ExpectSameAsOpencc("t2s", traditional);
}

TEST(OpenccConverter, SegmentsTileTheTextAndMarkThePhrases) {
    const OpenccConverter* s2t = OpenccConverter::Get("s2t");
    ASSERT_NE(s2t, nullptr);
    std::vector<OpenccConverter::Segment> segments;
    std::u16string text = u"我们的头发a😀很干燥";
    std::u16string result = s2t->Convert(text, &segments);
    EXPECT_EQ(result, u"我們的頭髮a😀很乾燥");
    // at and resultAt add up the lengths, so each segment must start exactly where the last ended.
    // For example, 头发 must start at 3 with length 2 in both strings.
    std::size_t at = 0, resultAt = 0;
    std::u16string phrases;
    for (const OpenccConverter::Segment& s : segments) {
        EXPECT_EQ(s.start, at);
        EXPECT_EQ(s.resultStart, resultAt);
        at += s.length;
        resultAt += s.resultLength;
        if (s.phrase) {
            phrases += text.substr(s.start, s.length) + u"|";
        }
    }
    EXPECT_EQ(at, text.size());
    EXPECT_EQ(resultAt, result.size());
    EXPECT_EQ(phrases, u"头发|很干|"); // 我们 goes character by character
}

TEST(OpenccConverter, SaysWhichCharactersItMayChange) {
    const OpenccConverter* t2s = OpenccConverter::Get("t2s");
    ASSERT_NE(t2s, nullptr);
    std::size_t changing = 0;
    // Only single code units below the surrogate range are scanned; a converter that changes a
    // character must report it.
    for (char32_t c = 0x80; c < 0xD800; ++c) {
        std::u16string one(1, static_cast<char16_t>(c));
        if (t2s->Convert(one) != one) {
            ++changing;
            // The check runs one way only: MayChange may also be true for characters that never
            // change.
            EXPECT_TRUE(t2s->MayChange(static_cast<char16_t>(c))) << static_cast<unsigned>(c);
        }
    }
    EXPECT_GT(changing, 2000u);
    EXPECT_FALSE(t2s->MayChange(u'a'));
    EXPECT_FALSE(t2s->MayChange(u'的'));
}

TEST(OpenccConverter, AnUnknownConfigurationIsNone) {
    EXPECT_EQ(OpenccConverter::Get("no-such-conversion"), nullptr);
    // A name containing a path is refused rather than looked up as a file.
    EXPECT_EQ(OpenccConverter::Get("../s2t"), nullptr);
    EXPECT_EQ(OpenccConverter::Get("s2t"), OpenccConverter::Get("s2t")); // loaded once
}
