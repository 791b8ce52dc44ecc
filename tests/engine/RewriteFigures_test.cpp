#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <set>

#include "engine/RewriteFigures.h"

using namespace rewrix::engine;

namespace {

// 64-bit FNV-1a straight from its definition, over bytes written out by hand.
std::uint64_t FnvBytes(std::string_view bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (unsigned char byte : bytes) {
        h = (h ^ byte) * 1099511628211ull;
    }
    return h;
}

std::string Utf8(const char8_t* text) {
    return reinterpret_cast<const char*>(text);
}

} // namespace

// A worked example, figured out by hand.
//   A = "今天天气很好"  shingles {今天天气很, 天天气很好}
//   B = "今天天气很棒"  shingles {今天天气很, 天天气很棒}
//   ∩ = {今天天气很}: 1;  ∪: 3
//   similarity  = 1/3           = 0.3333
//   originality = round(100×2/3) = round(66.67) = 67
//   Each text has two shingles of weight 1: a bit is set in the fingerprint
//   only where both hashes have it (one of two is a tie, and a tie gives 0),
//   so the fingerprint is the AND of the two hashes.
//   Entries (好, 佳) then (佳, 棒) make 2 replacements but remove 1 code
//   point of A's 6 (the second removes what the first wrote):
//   changed = 1/6 = 0.1667.
TEST(RewriteFigures, WorkedExample) {
    const std::uint64_t common = FnvBytes(Utf8(u8"今天天气很"));
    const std::uint64_t fingerprintA = common & FnvBytes(Utf8(u8"天天气很好"));
    const std::uint64_t fingerprintB = common & FnvBytes(Utf8(u8"天天气很棒"));

    const ShingleComparison shingles = CompareShingles(u"今天天气很好", u"今天天气很棒");
    EXPECT_EQ(shingles.shared, 1u);
    EXPECT_EQ(shingles.all, 3u);
    EXPECT_EQ(shingles.fingerprintA, fingerprintA);
    EXPECT_EQ(shingles.fingerprintB, fingerprintB);

    const RewriteFigures figures = MeasureRewrite(u"今天天气很好", u"今天天气很棒", 2, 1);
    EXPECT_EQ(figures.replacements, 2u);
    EXPECT_EQ(FormatRatio(figures.removedCodePoints, figures.articleCodePoints, 4), "0.1667");
    EXPECT_EQ(FormatRatio(figures.sharedShingles, figures.allShingles, 4), "0.3333");
    EXPECT_EQ(figures.Originality(), 67);
    EXPECT_EQ(figures.simhashDistance, std::popcount(fingerprintA ^ fingerprintB));
}

TEST(RewriteFigures, FnvOverUtf8WithLoneSurrogatesAsReplacementCharacter) {
    EXPECT_EQ(Fnv1a64(U""), 0xcbf29ce484222325ull);
    EXPECT_EQ(Fnv1a64(U"a"), 0xaf63dc4c8601ec8cull);
    EXPECT_EQ(Fnv1a64(U"foobar"), 0x85944171f73967e8ull);
    EXPECT_EQ(Fnv1a64(U"今天天气很"), 0x8d7e3ef5e03af0c5ull);
    EXPECT_EQ(Fnv1a64(U"é😀"), FnvBytes("\xC3\xA9\xF0\x9F\x98\x80"));
    const char32_t lone[] = {0xD800, 0xDFFF};
    EXPECT_EQ(Fnv1a64(std::u32string_view(lone, 1)), FnvBytes("\xEF\xBF\xBD"));
    EXPECT_EQ(Fnv1a64(std::u32string_view(lone, 2)), FnvBytes("\xEF\xBF\xBD\xEF\xBF\xBD"));
}

TEST(RewriteFigures, ShortAndEmptyTextsHaveOneShingleOfThemselves) {
    struct Case {
        std::u16string a, b;
        std::size_t shared, all;
        int originality;
    } cases[] = {
        {u"", u"", 1, 1, 0},
        {u"", u"a", 0, 2, 100},
        {u"abcd", u"abcd", 1, 1, 0},
        {u"abcd", u"abcde", 0, 2, 100},    // four code points against one five-shingle
        {u" \r\n\t ", u"", 1, 1, 0},       // nothing but White_Space is empty
        {u"a b c d e", u"abcde", 1, 1, 0}, // five once the blanks are gone
        {u"ab\u3000cd", u"abcd", 1, 1, 0}, // the ideographic space is White_Space
        {u"\u00A0a\u2028b\u0085", u"ab", 1, 1, 0},
        {u"a\u200Bb", u"ab", 0, 2, 100},                    // a zero-width space is not White_Space
        {std::u16string(u"ab\0cd", 5), u"abcd", 0, 2, 100}, // nor is NUL
    };
    for (const Case& c : cases) {
        const ShingleComparison s = CompareShingles(c.a, c.b);
        EXPECT_EQ(s.shared, c.shared) << testing::PrintToString(c.a);
        EXPECT_EQ(s.all, c.all) << testing::PrintToString(c.a);
        EXPECT_EQ(RoundedPercent(s.all - s.shared, s.all), c.originality);
    }
    // One shingle of weight 1: the fingerprint is its hash.
    EXPECT_EQ(CompareShingles(u"", u"a").fingerprintA, 0xcbf29ce484222325ull);
    EXPECT_EQ(CompareShingles(u"", u"a").fingerprintB, 0xaf63dc4c8601ec8cull);
}

TEST(RewriteFigures, RepeatedShinglesCountOnceAndVoteOnce) {
    // "aaaaaaab": aaaaa three times, then aaaab. Distinct, they are two
    // shingles of one vote each, a tie on every bit where they differ; had
    // each place voted, aaaaa would win every bit.
    const std::uint64_t a5 = FnvBytes("aaaaa"), a4b = FnvBytes("aaaab");
    const ShingleComparison twice = CompareShingles(u"aaaaaaab", u"aaaaaaaaaa");
    EXPECT_EQ(twice.shared, 1u);
    EXPECT_EQ(twice.all, 2u);
    EXPECT_EQ(twice.fingerprintA, a5 & a4b);
    EXPECT_EQ(twice.fingerprintB, a5);

    // Three shingles: a bit is set where at least two of them have it.
    const std::uint64_t h1 = FnvBytes("abcde"), h2 = FnvBytes("bcdea"), h3 = FnvBytes("cdeab");
    EXPECT_EQ(CompareShingles(u"abcdeab", u"").fingerprintA, (h1 & h2) | (h1 & h3) | (h2 & h3));
}

TEST(RewriteFigures, EmojiAreOneCodePointAndLoneSurrogatesHashAsReplacementCharacter) {
    const std::u16string smiles = u"😀😀😀😀😀😀"; // six code points, twelve units
    EXPECT_EQ(CountCodePoints(smiles), 6u);
    const ShingleComparison emoji = CompareShingles(smiles, u"😀😀😀😀😀");
    EXPECT_EQ(emoji.shared, 1u);
    EXPECT_EQ(emoji.all, 1u);
    EXPECT_EQ(emoji.fingerprintA, FnvBytes("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"
                                           "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"));

    const std::u16string highAlone(1, char16_t(0xD800));
    const std::u16string lowThenHigh = {char16_t(0xDC00), char16_t(0xD800)};
    EXPECT_EQ(CountCodePoints(highAlone), 1u);
    EXPECT_EQ(CountCodePoints(lowThenHigh), 2u);
    EXPECT_EQ(CountCodePoints(u"a" + highAlone), 2u);

    // A lone surrogate is a code point of its own, so its shingle differs from
    // that of U+FFFD, but both hash alike.
    const ShingleComparison lone = CompareShingles(highAlone, u"\uFFFD");
    EXPECT_EQ(lone.shared, 0u);
    EXPECT_EQ(lone.all, 2u);
    EXPECT_EQ(lone.fingerprintA, FnvBytes("\xEF\xBF\xBD"));
    EXPECT_EQ(lone.Distance(), 0);
    EXPECT_EQ(CompareShingles(highAlone, highAlone).shared, 1u);
    EXPECT_EQ(CompareShingles(lowThenHigh, highAlone + std::u16string(1, char16_t(0xDC00))).shared,
              0u);
}

TEST(RewriteFigures, TextNoEntryTouches) {
    const std::u16string article = u"春眠不觉晓，处处闻啼鸟。\r\n夜来风雨声，花落知多少。";
    const RewriteFigures f = MeasureRewrite(article, article, 0, 0);
    EXPECT_EQ(f.replacements, 0u);
    EXPECT_EQ(f.removedCodePoints, 0u);
    EXPECT_EQ(FormatRatio(f.removedCodePoints, f.articleCodePoints, 4), "0.0000");
    EXPECT_EQ(FormatRatio(f.sharedShingles, f.allShingles, 4), "1.0000");
    EXPECT_DOUBLE_EQ(f.Similarity(), 1.0);
    EXPECT_EQ(f.Originality(), 0);
    EXPECT_EQ(f.simhashDistance, 0);
}

TEST(RewriteFigures, ChangedIsTheShareOfTheArticleRemoved) {
    // A self-map leaves the text as it was and still counts as changed.
    const RewriteFigures self = MeasureRewrite(u"你好世界你好", u"你好世界你好", 2, 4);
    EXPECT_EQ(self.articleCodePoints, 6u);
    EXPECT_EQ(FormatRatio(self.removedCodePoints, self.articleCodePoints, 4), "0.6667");
    EXPECT_EQ(self.Originality(), 0);
    EXPECT_NEAR(self.Changed(), 4.0 / 6.0, 1e-12);

    // Nothing replaced: 0, whatever else was passed; never above the whole.
    EXPECT_EQ(MeasureRewrite(u"abc", u"abc", 0, 3).removedCodePoints, 0u);
    EXPECT_EQ(MeasureRewrite(u"abc", u"x", 1, 9).removedCodePoints, 3u);
    EXPECT_EQ(MeasureRewrite(u"", u"", 0, 0).Changed(), 0.0);
    // White_Space is part of the article: four code points, emoji as one.
    EXPECT_EQ(MeasureRewrite(u"a b😀", u"", 0, 0).articleCodePoints, 4u);
}

TEST(RewriteFigures, RoundingIsExactWithHalvesUp) {
    struct Case {
        std::size_t numerator, denominator;
        int decimals;
        const char* text;
        int percent;
    } cases[] = {
        {1, 8, 4, "0.1250", 13}, // 12.5 % rounds up, not to the even 12
        {7, 8, 4, "0.8750", 88},    {1, 3, 4, "0.3333", 33},  {2, 3, 4, "0.6667", 67},
        {1, 20000, 4, "0.0001", 0},                         // an exact half in the fourth place
        {1, 20001, 4, "0.0000", 0}, {1, 200, 2, "0.01", 1}, // 0.5 % rounds to 1
        {0, 0, 4, "0.0000", 0},     {5, 5, 4, "1.0000", 100}, {1, 2, 0, "1", 50},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FormatRatio(c.numerator, c.denominator, c.decimals), c.text)
            << c.numerator << "/" << c.denominator;
        EXPECT_EQ(RoundedPercent(c.numerator, c.denominator), c.percent)
            << c.numerator << "/" << c.denominator;
    }
    // The half-up rule in the originality figure: 8 shingles, 7 shared.
    const RewriteFigures f = MeasureRewrite(u"abcdefghijk", u"abcdefghijkl", 0, 0);
    EXPECT_EQ(f.sharedShingles, 7u);
    EXPECT_EQ(f.allShingles, 8u);
    EXPECT_EQ(f.Originality(), 13);
}

// Random texts over a tiny alphabet (so that shingles repeat and collide),
// with White_Space, emoji and lone surrogates mixed in, against sets built
// the obvious way.
TEST(RewriteFigures, AgreesWithPlainSetsOnRandomTexts) {
    const std::u16string alphabet[] = {u"a",
                                       u"b",
                                       u"字",
                                       u" ",
                                       u"\u3000",
                                       u"😀",
                                       std::u16string(1, char16_t(0xD800)),
                                       std::u16string(1, char16_t(0xDC01)),
                                       u"\uFFFD"};
    std::mt19937 random(5);
    auto makeText = [&](std::size_t length) {
        std::u16string text;
        std::uniform_int_distribution<int> pick(0, std::size(alphabet) - 1);
        for (std::size_t i = 0; i < length; ++i) {
            text += alphabet[pick(random)];
        }
        return text;
    };
    auto shingles = [](const std::u16string& text) {
        std::u32string points;
        for (std::size_t i = 0; i < text.size(); ++i) {
            char32_t c = text[i];
            if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                ++i;
            }
            if (c != u' ' && c != 0x3000) {
                points += c;
            }
        }
        std::set<std::u32string> set;
        if (points.size() < 5) {
            set.insert(points);
        }
        for (std::size_t i = 0; i + 5 <= points.size(); ++i) {
            set.insert(points.substr(i, 5));
        }
        return set;
    };
    auto fingerprint = [](const std::set<std::u32string>& set) {
        std::uint64_t result = 0;
        for (int bit = 0; bit < 64; ++bit) {
            std::size_t ones = 0;
            for (const std::u32string& s : set) {
                ones += (Fnv1a64(s) >> bit) & 1;
            }
            if (ones * 2 > set.size()) {
                result |= std::uint64_t{1} << bit;
            }
        }
        return result;
    };
    // Texts of more than 4,095 distinct characters are packed differently: a
    // long stretch of distinct CJK characters, and small-alphabet noise around
    // it so that shingles still repeat.
    std::u16string wide;
    for (char16_t c = 0x4E00; c < 0x4E00 + 5000; ++c) {
        wide += c;
    }
    auto makeWideText = [&]() {
        const std::size_t cut = random() % wide.size();
        return makeText(random() % 40) + wide.substr(cut, random() % 3000) +
               makeText(random() % 40) + wide.substr(0, random() % 2000) + makeText(5);
    };
    const ShingleComparison whole = CompareShingles(wide, wide.substr(100));
    EXPECT_EQ(whole.shared, 4896u); // the 4,996 shingles of A less the 100 cut off
    EXPECT_EQ(whole.all, 4996u);
    for (int round = 0; round < 220; ++round) {
        const bool wideRound = round >= 200;
        const std::u16string a = wideRound ? makeWideText() : makeText(random() % 40);
        const std::u16string b = wideRound ? makeWideText() : makeText(random() % 40);
        const auto setA = shingles(a), setB = shingles(b);
        std::size_t shared = 0;
        for (const auto& s : setA) {
            shared += setB.count(s);
        }
        const ShingleComparison s = CompareShingles(a, b);
        ASSERT_EQ(s.shared, shared) << round;
        ASSERT_EQ(s.all, setA.size() + setB.size() - shared) << round;
        ASSERT_EQ(s.fingerprintA, fingerprint(setA)) << round;
        ASSERT_EQ(s.fingerprintB, fingerprint(setB)) << round;
    }
}
