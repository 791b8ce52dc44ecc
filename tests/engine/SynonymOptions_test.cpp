// The synonym pass's options (whole words, protected text, varied
// alternatives, the report): the fast pass against the plain reference on
// seeded random cases, and what each option means on small cases.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <random>

#include "RecordingProgress.h"
#include "engine/ReplaceSynonyms.h"
#include "engine/WholeTextPass.h"

using namespace rewrix::engine;

namespace {

std::string Show(std::u16string_view text) {
    std::string out;
    for (char16_t c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += "\\u" + std::to_string(static_cast<int>(c));
        }
    }
    return out;
}

std::string Show(const SynonymReport& r) {
    std::string out = std::to_string(r.replacements) + " replaced, " +
                      std::to_string(r.originalCodePointsRemoved) + " removed;";
    for (const ReplacedSpan& s : r.spans) {
        out += " [" + std::to_string(s.offset) + "+" + std::to_string(s.length) + " " +
               Show(s.original) + " #" + std::to_string(s.entry) + "]";
    }
    return out;
}

struct Generator {
    std::mt19937 random;
    std::u16string alphabet;

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::u16string Text(int maxLength) {
        std::u16string text(Below(maxLength + 1), u' ');
        for (char16_t& c : text) {
            c = alphabet[Below(static_cast<int>(alphabet.size()))];
        }
        return text;
    }

    std::u16string Word(int maxLength) {
        std::u16string word = Text(maxLength - 1);
        word.push_back(alphabet[Below(static_cast<int>(alphabet.size()))]);
        return word;
    }

    DictTable Table(int maxEntries, int maxWord) {
        std::vector<DictTable::Entry> entries;
        for (int n = Below(maxEntries + 1); n > 0; --n) {
            DictTable::Entry e;
            e.word = Below(10) == 0 ? u"" : Word(maxWord);
            if (!entries.empty() && Below(5) == 0) {
                e.word = entries[Below(static_cast<int>(entries.size()))].word;
            }
            e.replacement = Below(4) == 0 ? u"" : Word(maxWord);
            if (!entries.empty() && Below(5) == 0) {
                e.replacement = entries[Below(static_cast<int>(entries.size()))].word;
            }
            if (Below(3) == 0) {
                for (int k = 2 + Below(3); k > 0; --k) {
                    e.alternatives.push_back(Word(maxWord));
                }
            }
            entries.push_back(std::move(e));
        }
        return DictTable(std::move(entries));
    }

    SynonymOptions Options(std::size_t textSize, SynonymReport* report, RandomSource* vary) {
        SynonymOptions o;
        if (Below(2) == 0) {
            o.boundaries.emplace();
            for (std::size_t i = 0; i <= textSize; ++i) {
                if (Below(3) != 0) {
                    o.boundaries->push_back(i);
                }
            }
        }
        for (int n = Below(3); n > 0 && textSize > 0; --n) {
            const std::size_t b = Below(static_cast<int>(textSize));
            o.protectedSpans.push_back({b, b + 1 + Below(3)});
        }
        std::sort(o.protectedSpans.begin(), o.protectedSpans.end(),
                  [](const TextSpan& x, const TextSpan& y) { return x.begin < y.begin; });
        if (Below(2) == 0) {
            o.vary = vary;
        }
        if (Below(4) != 0) {
            o.report = report;
        }
        return o;
    }
};

} // namespace

TEST(SynonymOptions, FastPassMatchesThePlainReferenceOnSeededRandomCases) {
    struct Family {
        std::u16string alphabet;
        int maxText, maxEntries, maxWord, cases;
    } families[] = {
        {u"ab", 12, 8, 3, 1500},
        {u"abc", 40, 25, 4, 1500},
        {u"头发展\xD83D\xDE00", 30, 20, 4, 600},
        {u"ab", 400, 60, 4, 100},
    };
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    int ran = 0;
    for (std::size_t f = 0; f < std::size(families); ++f) {
        Generator generate{std::mt19937(static_cast<unsigned>(77 + f)), families[f].alphabet};
        for (int i = 0; i < families[f].cases && std::chrono::steady_clock::now() < deadline;
             ++i, ++ran) {
            const std::u16string text = generate.Text(families[f].maxText);
            const DictTable table = generate.Table(families[f].maxEntries, families[f].maxWord);
            SynonymReport plainReport, fastReport;
            RandomSource plainRandom(i), fastRandom(i);
            const unsigned state = generate.random();
            generate.random.seed(state);
            const SynonymOptions plainOptions =
                generate.Options(text.size(), &plainReport, &plainRandom);
            generate.random.seed(state);
            const SynonymOptions fastOptions =
                generate.Options(text.size(), &fastReport, &fastRandom);
            RecordingProgress plainProgress, fastProgress;
            const std::u16string expected =
                ReplaceSynonymsReference(text, table, plainProgress, {}, plainOptions);
            const std::u16string result =
                ReplaceSynonyms(text, table, fastProgress, {}, fastOptions);
            ASSERT_EQ(Show(result), Show(expected))
                << "family " << f << ", case " << i << ", text " << Show(text);
            ASSERT_EQ(Show(fastReport), Show(plainReport)) << "family " << f << ", case " << i;
            ASSERT_EQ(fastProgress.calls, plainProgress.calls);
            ASSERT_EQ(fastRandom.Next(), plainRandom.Next()) << "the same draws were made";
        }
    }
    EXPECT_GT(ran, 1000);
}

namespace {

DictTable Table(const std::vector<std::pair<std::u16string, std::u16string>>& entries) {
    DictTable table;
    for (const auto& [word, replacement] : entries) {
        table.Add(word, replacement);
    }
    return table;
}

// Runs both passes, checks they agree, and gives the result.
std::u16string Rewrite(const std::u16string& text, const DictTable& table, SynonymOptions options) {
    NullProgress progress;
    SynonymReport fastReport;
    SynonymReport* asked = options.report;
    // The fast pass draws from a copy, so that both see the same numbers.
    std::optional<RandomSource> fastRandom;
    if (options.vary) {
        fastRandom = *options.vary;
    }
    std::u16string expected = ReplaceSynonymsReference(text, table, progress, {}, options);
    if (asked) {
        options.report = &fastReport;
    }
    if (fastRandom) {
        options.vary = &*fastRandom;
    }
    EXPECT_EQ(Show(ReplaceSynonyms(text, table, progress, {}, options)), Show(expected));
    if (asked) {
        EXPECT_EQ(Show(fastReport), Show(*asked));
    }
    return expected;
}

} // namespace

TEST(SynonymOptions, WholeWordsReplaceOnlyBetweenBoundaries) {
    struct Case {
        std::u16string text;
        std::vector<std::size_t> boundaries;
        std::vector<std::pair<std::u16string, std::u16string>> entries;
        std::u16string expected;
    } cases[] = {
        // A dictionary word inside a longer word stays; as a word it goes.
        {u"专有名词", {0, 4}, {{u"有名", u"着名"}}, u"专有名词"},
        {u"他很有名", {0, 1, 2, 4}, {{u"有名", u"著名"}}, u"他很著名"},
        // A rejected occurrence is passed over one code unit at a time:
        // "aa" at 0 ends off a boundary, at 1 it fits.
        {u"aaa", {0, 1, 3}, {{u"aa", u"X"}}, u"aX"},
        // What a replacement wrote is one word: nothing inside it matches,
        // the whole of it does.
        {u"AB", {0, 1, 2}, {{u"A", u"XY"}, {u"Y", u"Z"}, {u"XY", u"W"}}, u"WB"},
        // Ends of the text count without being listed.
        {u"ab", {}, {{u"ab", u"c"}}, u"c"},
    };
    for (const Case& c : cases) {
        SynonymOptions options;
        options.boundaries = c.boundaries;
        EXPECT_EQ(Show(Rewrite(c.text, Table(c.entries), options)), Show(c.expected))
            << Show(c.text);
    }
}

TEST(SynonymOptions, ProtectedTextIsNeverChangedButInsertedTextIs) {
    SynonymOptions options;
    options.protectedSpans = {{1, 2}}; // the B of "AB"
    EXPECT_EQ(Rewrite(u"AB", Table({{u"A", u"B"}, {u"B", u"C"}, {u"AB", u"x"}}), options), u"CB");
    // An occurrence that only overlaps protected text is passed over too.
    options.protectedSpans = {{2, 4}};
    EXPECT_EQ(Rewrite(u"abcdab", Table({{u"bc", u"X"}, {u"ab", u"Y"}}), options), u"YcdY");
}

TEST(SynonymOptions, VaryDrawsOncePerReplacedOccurrenceInOrder) {
    std::vector<DictTable::Entry> entries = {
        {u"甲", u"乙", {u"乙", u"丙", u"丁"}}, // three choices
        {u"戊", u"己"},                        // one: nothing is drawn
    };
    const DictTable table(entries);
    RandomSource random(5), expectedDraws(5);
    std::u16string expected;
    for (char16_t c : std::u16string(u"甲戊甲")) {
        if (c == u'甲') {
            expected += entries[0].alternatives[static_cast<std::size_t>(expectedDraws.Next() * 3)];
        } else {
            expected += u"己";
        }
    }
    SynonymOptions options;
    options.vary = &random;
    EXPECT_EQ(Show(Rewrite(u"甲戊甲", table, options)), Show(expected));
    // Without the option the second field is used, drawing nothing.
    RandomSource untouched(5);
    EXPECT_EQ(Rewrite(u"甲戊甲", table, {}), u"乙己乙");
    EXPECT_EQ(untouched.Next(), RandomSource(5).Next());
}

TEST(SynonymOptions, ReportCountsInputOnceAndSpansWhatWasWritten) {
    struct Case {
        std::u16string text;
        std::vector<std::pair<std::u16string, std::u16string>> entries;
        std::string expected;
    } cases[] = {
        // A chain is two replacements of one input character.
        {u"AxA", {{u"A", u"B"}, {u"B", u"C"}}, "4 replaced, 2 removed; [0+1 A #1] [2+1 A #1]"},
        // A later entry rewrites part of an earlier one's text: one span.
        {u"yAy", {{u"A", u"BCD"}, {u"C", u"X"}}, "2 replaced, 1 removed; [1+3 A #1]"},
        // ...and a word made of inserted and original text takes both in.
        {u"Ay", {{u"A", u"BC"}, {u"Cy", u"Z"}}, "2 replaced, 2 removed; [0+2 Ay #1]"},
        // Neighbours keep their own spans; a deletion has none.
        {u"AAb", {{u"A", u"B"}, {u"b", u""}}, "3 replaced, 3 removed; [0+1 A #0] [1+1 A #0]"},
        // A surrogate pair is one code point, a lone half too.
        {u"\xD83D\xDE00x\xD83D",
         {{u"\xD83D\xDE00", u"y"}, {u"\xD83D", u"z"}},
         "2 replaced, 2 removed; [0+1 \\u55357\\u56832 #0] [2+1 \\u55357 #1]"},
        {u"\xD83D\xDE00", {{u"\xDE00", u""}}, "1 replaced, 1 removed;"},
        {u"nothing", {{u"A", u"B"}}, "0 replaced, 0 removed;"},
    };
    for (const Case& c : cases) {
        SynonymReport report;
        SynonymOptions options;
        options.report = &report;
        Rewrite(c.text, Table(c.entries), options);
        EXPECT_EQ(Show(report), c.expected) << Show(c.text);
    }
}
