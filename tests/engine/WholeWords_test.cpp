// Whole-word rewriting with the shipped word segmenter, on real sentences
// where plain replacement damages the text, with entries that do the damage.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/ProtectedText.h"
#include "engine/RewriteChain.h"
#include "engine/WordSegmenter.h"
#include "platform/Charset.h"

using namespace rewrix::engine;
using rewrix::platform::Charset;

namespace {

// U16 and U8 convert between the UTF-8 literals used here and the engine's UTF-16.
std::u16string U16(const std::string& utf8) {
    return Charset::Utf8().Decode(utf8);
}
std::string U8(const std::u16string& text) {
    return *Charset::Utf8().Encode(text);
}

// The shipped dictionary is loaded once for the test binary. A load failure throws the loader's
// message, which fails whichever test first needs the segmenter; because the static's
// initialisation did not complete, the next call tries the load again.
const WordSegmenter& Segmenter() {
    static const std::unique_ptr<WordSegmenter> kSegmenter = [] {
        std::string error;
        auto s = WordSegmenter::Load(WordSegmenter::ShippedDictionary(REWRIX_PROGRAM_DIR), error);
        if (!s) {
            throw std::runtime_error(error);
        }
        return s;
    }();
    return *kSegmenter;
}

// Entries that plain replacement turns against real prose: words that also
// sit inside longer words or across two, single numerals, a hyphen and digit.
const DictTable& Fixture() {
    // Built once. Every Rewrite call reads the same table.
    static const DictTable kTable = [] {
        DictTable t;
        for (const auto& [word, replacement] :
             std::vector<std::pair<std::u16string, std::u16string>>{{u"有名", u"著名"},
                                                                    {u"何时", u"什么时候"},
                                                                    {u"秋天", u"秋季"},
                                                                    {u"获取", u"获得"},
                                                                    {u"的当", u"确当"},
                                                                    {u"维护", u"保护"},
                                                                    {u"随便", u"随意"},
                                                                    {u"应该", u"应当"},
                                                                    {u"效率", u"效力"},
                                                                    {u"一", u"1"},
                                                                    {u"二", u"2"},
                                                                    {u"五", u"5"},
                                                                    {u"十", u"10"},
                                                                    {u"-1", u"⑴"},
                                                                    {u"-3", u"⑶"},
                                                                    {u"ww", u"WW"},
                                                                    {u"com", u"net"}}) {
            t.Add(word, replacement);
        }
        return t;
    }();
    return kTable;
}

// Runs the rewrite chain over the fixture table with fresh progress and random objects. An empty
// result fails the current test and returns an empty string, so the comparison that follows fails
// as well.
std::string Rewrite(const std::string& text, const SynonymSettings& settings) {
    NullProgress progress;
    RandomSource random;
    const std::optional<std::u16string> result =
        RewriteChain(U16(text), Separator::None, true, Fixture(), settings, progress, {}, random);
    EXPECT_TRUE(result.has_value()) << "shorter than a rewrite takes: " << text;
    return result ? U8(*result) : std::string();
}

// Whole-word mode needs a segmenter. This one points at the static instance, which outlives every
// settings object made here.
SynonymSettings WholeWords() {
    SynonymSettings settings;
    settings.wholeWords = true;
    settings.segmenter = &Segmenter();
    return settings;
}

} // namespace

// The plain results show entries matching inside or across words: 有名 inside 专有名词, 何时 across
// 任|何时|候, and 的当 across 的|当前. The whole-word results replace an entry only where the segmenter
// returns it as a word of its own.
TEST(WholeWords, DictionaryWordsInsideOtherWordsStayAndRealWordsAreReplaced) {
    struct Case {
        std::string text, plain, wholeWords;
    } cases[] = {
        {"这是一个专有名词，不能随便改动。", "这是1个专著名词，不能随意改动。",
         "这是一个专有名词，不能随意改动。"},
        {"你在任何时候都可以联系我们。", "你在任什么时候候都可以联系我们。",
         "你在任何时候都可以联系我们。"},
        {"初秋天气凉爽，适合出游。", "初秋季气凉爽，适合出游。", "初秋天气凉爽，适合出游。"},
        {"调用接口获取它的当前值，然后保存。", "调用接口获得它确当前值，然后保存。",
         "调用接口获得它的当前值，然后保存。"},
        {"软件包维护者负责更新版本。", "软件包保护者负责更新版本。", "软件包维护者负责更新版本。"},
        {"我们应该提高工作效率。", "我们应当提高工作效力。", "我们应当提高工作效率。"},
        {"他在我们当地很有名。", "他在我们当地很著名。", "他在我们当地很著名。"},
    };
    // Default settings are the plain mode, with no segmenter.
    SynonymSettings plain;
    for (const Case& c : cases) {
        EXPECT_EQ(Rewrite(c.text, plain), c.plain) << c.text;
        EXPECT_EQ(Rewrite(c.text, WholeWords()), c.wholeWords) << c.text;
    }
}

// Dates, versions, addresses, percentages and numbers must survive both under protectTokens and in
// whole-word mode.
TEST(WholeWords, NumbersDatesLatinWordsAndAddressesNeverChange) {
    const std::string text =
        "本文发布于2023-10-15，适用于XYZ-3.8及以上版本。"
        "请访问https://www.example.com/docs/v2.1获取帮助，或写信到support@example.com。"
        "三十五年前，他出生于十二月十五日。二〇二六年的计划一定十分统一。"
        "价格上涨了15%，达到每台3,999元，用C++20编写。";
    SynonymSettings tokens;
    tokens.protectTokens = true;
    for (const SynonymSettings& settings : {tokens, WholeWords()}) {
        const std::u16string input = U16(text);
        const std::u16string output = U16(Rewrite(text, settings));
        std::vector<std::u16string> before, after;
        // Spans are half-open [begin, end), so end - begin is the token's length.
        for (const TextSpan& s : FindProtectedTokens(input)) {
            before.push_back(input.substr(s.begin, s.end - s.begin));
        }
        for (const TextSpan& s : FindProtectedTokens(output)) {
            after.push_back(output.substr(s.begin, s.end - s.begin));
        }
        // Every one is still there, in order (the dictionary may still write
        // new ones, such as 1 for a lone 一 in the Part's mode).
        auto next = after.begin();
        // Each earlier token is searched for from just past the previous match. This enforces the
        // original order and skips over any new tokens in between.
        for (const std::u16string& token : before) {
            next = std::find(next, after.end(), token);
            ASSERT_NE(next, after.end()) << U8(token) << " changed in " << U8(output);
            ++next;
        }
        EXPECT_NE(output, input); // the words around them were still rewritten
    }
    // The Part's mode, for comparison, damages them.
    EXPECT_NE(Rewrite(text, SynonymSettings{}).find("2023⑴0⑴5"), std::string::npos);
}

// Protected terms hold even in plain mode, where 有名 and 维护 sit inside them. In whole-word mode 获取
// is itself a segmented word, which the Fixture would otherwise replace.
TEST(WholeWords, UserTermsAreKeptInEitherMode) {
    SynonymSettings settings;
    settings.protectedTerms = {u"专有名词", u"维护者"};
    EXPECT_EQ(Rewrite("这是专有名词，软件包维护者。", settings), "这是专有名词，软件包维护者。");
    settings.wholeWords = true;
    settings.segmenter = &Segmenter();
    settings.protectedTerms = {u"获取"};
    EXPECT_EQ(Rewrite("调用接口获取它的当前值。", settings), "调用接口获取它的当前值。");
}

// The text 他很有名 takes units 0–3 and the emoji takes units 4–5, so a boundary at 5 would split its
// surrogate pair. A lone high surrogate follows abc, and 有名 starts at 2.
TEST(WordSegmenter, BoundariesCoverTheTextAndNeverSplitAPair) {
    const WordSegmenter& s = Segmenter();
    EXPECT_EQ(s.Boundaries(u""), (std::vector<std::size_t>{0}));
    const std::u16string mixed = u"他很有名😀abc\xD83D的";
    const std::vector<std::size_t> b = s.Boundaries(mixed);
    EXPECT_EQ(b.front(), 0u);
    EXPECT_EQ(b.back(), mixed.size());
    EXPECT_TRUE(std::is_sorted(b.begin(), b.end()));
    EXPECT_EQ(std::count(b.begin(), b.end(), 5u), 0) << "inside the emoji's pair";
    EXPECT_EQ(std::count(b.begin(), b.end(), 2u), 1) << "很 | 有名";
    // A long stretch without a mark where words end is cut into pieces for
    // the library, without inventing boundaries where the pieces meet.
    std::u16string run;
    // The run is exactly 100,000 units, 25,000 copies of 专有名词. Every cut must fall on a multiple
    // of 4, and there must be more than 22,500 cuts (90 %).
    while (run.size() < 100'000) {
        run += u"专有名词";
    }
    const std::vector<std::size_t> cuts = s.Boundaries(run);
    EXPECT_TRUE(std::all_of(cuts.begin(), cuts.end(), [](std::size_t b) { return b % 4 == 0; }));
    EXPECT_GT(cuts.size(), run.size() / 4 * 9 / 10);
    const std::u16string words = [] {
        std::u16string t;
        while (t.size() < 100'000) {
            t += u"他在当地很有名，";
        }
        return t;
    }();
    const std::vector<std::size_t> many = s.Boundaries(words);
    // Each 8-unit copy of 他在当地很有名， has a boundary before 有名 at offset 5. All 12,500 copies are
    // checked, including those where the pieces handed to the library meet.
    for (std::size_t at = 0; at + 8 <= words.size(); at += 8) {
        ASSERT_TRUE(std::binary_search(many.begin(), many.end(), at + 5)) << at; // 很 | 有名
    }
}

TEST(WordSegmenter, ABadDictionaryIsAClearErrorNotACrash) {
    const std::string dir = ::testing::TempDir();
    struct Case {
        std::string name, content, expected;
    } cases[] = {
        {"empty.utf8", "", "holds no words"},
        {"binary.utf8", std::string("\0\x01\xFF\xFE", 4), "is not \"word frequency tag\""},
        {"two.utf8", "他 3\n", "line 1"},
    };
    for (const Case& c : cases) {
        const std::string path = dir + "/" + c.name;
        FILE* f = std::fopen(path.c_str(), "wb");
        std::fwrite(c.content.data(), 1, c.content.size(), f);
        std::fclose(f);
        std::string error;
        EXPECT_EQ(WordSegmenter::Load(path, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
    std::string error;
    EXPECT_EQ(WordSegmenter::Load(dir + "/missing.utf8", error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}
