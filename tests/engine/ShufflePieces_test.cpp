/*
 * Tests ShufflePieces, which splits text on a separator, reorders the pieces with a RandomSource
 * and joins them again. The cases check that pieces come back once each and that the text after
 * the last full stop stays last. They also check how many numbers each call draws, how progress is
 * reported, and that equal sources give equal shuffles.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "RecordingProgress.h"
#include "engine/LineBreaks.h"
#include "engine/ShufflePieces.h"

using namespace rewrix::engine;
using Calls = std::vector<std::string>;

namespace {

// Sorting the split pieces lets a result be compared with its input whatever order the shuffle
// chose.
std::vector<std::u16string> Sorted(std::u16string_view text, std::u16string_view separator) {
    std::vector<std::u16string> pieces;
    for (std::u16string_view piece : SplitPieces(text, separator)) {
        pieces.emplace_back(piece);
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

} // namespace

TEST(ShufflePieces, ParagraphsComeBackOnceEachInANewOrder) {
    std::set<std::u16string> orders;
    RandomSource random(1);
    for (int run = 0; run < 30; ++run) {
        NullProgress progress;
        std::u16string result = ShufflePieces(u"P1\r\nP2\r\nP3", u"\r\n", progress, {}, random);
        EXPECT_EQ(Sorted(result, u"\r\n"), (std::vector<std::u16string>{u"P1", u"P2", u"P3"}));
        orders.insert(result);
    }
    // Three paragraphs have 3! = 6 orders; thirty runs on one source reach them all.
    EXPECT_EQ(orders.size(), 6u);
}

TEST(ShufflePieces, SentencesKeepTheirOwnFullStops) {
    const struct {
        const char* name;
        std::u16string text;
        std::set<std::u16string> results;
    } cases[] = {
        {"each sentence ends in one",
         u"S1。S2。S3。",
         {u"S1。S2。S3。", u"S1。S3。S2。", u"S2。S1。S3。", u"S2。S3。S1。", u"S3。S1。S2。",
          u"S3。S2。S1。"}},
        // A run of full stops ends one sentence; the text after the last stays last.
        {"a run and a tail", u"甲。。乙。丙", {u"甲。。乙。丙", u"乙。甲。。丙"}},
        // Line breaks stay inside the sentences; only "。" ends one.
        {"line breaks and other marks",
         u"A。\r\nB！C.D？。E",
         {u"A。\r\nB！C.D？。E", u"\r\nB！C.D？。A。E"}},
        {"no full stop", u"A\r\nB！", {u"A\r\nB！"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::set<std::u16string> results;
        RandomSource random(2);
        // Two hundred runs on one source reach every order listed, so the sets must match exactly.
        for (int run = 0; run < 200; ++run) {
            NullProgress progress;
            results.insert(ShufflePieces(c.text, u"。", progress, {}, random));
        }
        EXPECT_EQ(results, c.results);
    }
}

TEST(ShufflePieces, DrawsOneNumberPerSentence) {
    const struct {
        std::u16string text;
        int draws;
    } cases[] = {{u"甲。乙。丙。", 3}, {u"甲。乙。丙", 2}, {u"甲乙丙", 0}, {u"。", 1}};
    for (const auto& c : cases) {
        RandomSource random(4), reference(4);
        NullProgress progress;
        ShufflePieces(c.text, u"。", progress, {}, random);
        for (int i = 0; i < c.draws; ++i) {
            reference.Next();
        }
        EXPECT_EQ(random.Next(), reference.Next());
    }
}

TEST(ShufflePieces, ReportsEveryFourthPlaceAndTheLast) {
    RecordingProgress nine;
    int yields = 0;
    ShufflePieces(u"1。2。3。4。5。6。7。8。9。", u"。", nine, [&] {
        ++yields;
        EXPECT_TRUE(nine.calls.empty()); // the yield comes before any report
    });
    // Nine sentences give a maximum of 8, reports at places 0, 4 and 8, and one more for the last
    // place.
    EXPECT_EQ(nine.calls, (Calls{"Value 0", "Max 8", "Value 0", "Value 4", "Value 8", "Value 8"}));
    EXPECT_EQ(yields, 1);

    RecordingProgress one;
    ShufflePieces(u"no separator here", u"。", one);
    // With a single piece only three Value 0 reports are made, and no maximum.
    EXPECT_EQ(one.calls, (Calls{"Value 0", "Value 0", "Value 0"}));
}

TEST(ShufflePieces, EmptySeparatorKeepsTheTextButDrawsOneNumber) {
    RandomSource random(9), reference(9);
    NullProgress progress;
    EXPECT_EQ(ShufflePieces(u"A。B\r\nC", u"", progress, {}, random), u"A。B\r\nC");
    reference.Next();
    EXPECT_EQ(random.Next(), reference.Next());

    RecordingProgress silent;
    // An empty text returns without any progress report.
    EXPECT_EQ(ShufflePieces(u"", u"\r\n", silent, {}, random), u"");
    EXPECT_TRUE(silent.calls.empty());
}

TEST(ShufflePieces, TheSameStartGivesTheSameShuffle) {
    std::u16string text = u"一。二。三。四。五。六。七。八";
    // Two default-constructed sources start alike, so their shuffles match.
    RandomSource first, second;
    NullProgress progress;
    EXPECT_EQ(ShufflePieces(text, u"。", progress, {}, first),
              ShufflePieces(text, u"。", progress, {}, second));
}
