#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "engine/DictCheck.h"
#include "engine/LineBreaks.h"
#include "engine/LoadDict.h"
#include "platform/Charset.h"
#include "textio/FSO.h"

using namespace rewrix::engine;

namespace {

const char* const kShipped = REWRIX_SOURCE_DIR "/program/data/dict.dict";

std::string Utf8(std::u16string_view s) {
    return rewrix::platform::Charset::Utf8().EncodeReplacing(s, nullptr, "?");
}

// The lines of the shipped file as the program reads them, every field kept.
std::vector<std::vector<std::u16string_view>> ShippedLines(std::u16string& text) {
    rewrix::textio::FSO reader;
    EXPECT_TRUE(reader.OpenFile(kShipped));
    text = reader.GetFileText();
    std::vector<std::vector<std::u16string_view>> lines;
    std::u16string_view body = text;
    EXPECT_TRUE(body.ends_with(kCrLf)) << "the last line ends in CR LF too";
    body.remove_suffix(kCrLf.size());
    for (std::u16string_view line : SplitPieces(body, kCrLf)) {
        lines.push_back(SplitPieces(line, u"|"));
    }
    return lines;
}

TEST(ShippedDict, TheCheckerFindsNothingThatWouldHarmAnArticle) {
    std::u16string why;
    std::optional<DictCheckReport> report = CheckDictFile(kShipped, why);
    ASSERT_TRUE(report) << Utf8(why);
    EXPECT_GT(report->entries, 0u);
    EXPECT_TRUE(report->findings.empty()) << Utf8(report->Text(20));
}

// What the checker allows a user's file, the shipped one may not have:
// punctuation, symbols or blanks in a field, a 着 where Simplified text writes
// 著, an alternative repeated or equal to the word, a field that no other
// entry may chain into.
TEST(ShippedDict, EveryFieldIsAWordOfTwoOrMoreChineseCharacters) {
    std::u16string text;
    const auto lines = ShippedLines(text);
    ASSERT_FALSE(lines.empty());
    const std::u16string_view misspelt[] = {u"着名", u"卓着", u"显着", u"着作", u"着称", u"昭着",
                                            u"着述", u"土着", u"编着", u"名着", u"原着", u"专着"};
    std::set<std::u16string_view> outputs;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& fields = lines[i];
        ASSERT_GE(fields.size(), 2u) << "line " << i + 1;
        std::set<std::u16string_view> distinct(fields.begin(), fields.end());
        EXPECT_EQ(distinct.size(), fields.size()) << "line " << i + 1 << ": " << Utf8(fields[0]);
        for (std::u16string_view field : fields) {
            EXPECT_GE(field.size(), 2u) << "line " << i + 1;
            for (char16_t c : field) {
                EXPECT_TRUE(c >= 0x4E00 && c <= 0x9FA5) << "line " << i + 1 << ": " << Utf8(field);
            }
            for (std::u16string_view wrong : misspelt) {
                EXPECT_EQ(field.find(wrong), std::u16string_view::npos)
                    << "line " << i + 1 << ": " << Utf8(field);
            }
        }
    }
}

// The program's own reader sees field 2 as the replacement, whatever follows.
TEST(ShippedDict, LoadsWithTheFirstAlternativeAsTheReplacement) {
    std::u16string text;
    const auto lines = ShippedLines(text);
    DictTable table = LoadDict(kShipped);
    ASSERT_EQ(static_cast<std::size_t>(table.Count()), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(table.Word(static_cast<int32_t>(i)), lines[i][0]);
        EXPECT_EQ(table.Replacement(static_cast<int32_t>(i)), lines[i][1]);
    }
}

// The default mode replaces a word inside longer words too. Where a longer word
// of the segmenter's list holds an entry's word and is at least 5 % as frequent
// as it, each of the entry's synonyms must leave a word there: one of the list,
// or one judged by hand to read right (tools/dict-inside-ok.txt). 所以 → 因此
// would turn 之所以 into 之因此, 口气 → 语气 一口气 into 一语气.
TEST(ShippedDict, NoSynonymLeavesACommonLongerWordUnreadable) {
    std::u16string text;
    const auto lines = ShippedLines(text);
    std::map<std::u16string, double> frequency;
    std::ifstream list(REWRIX_PROGRAM_DIR "/data/segmenter/jieba.dict.utf8");
    ASSERT_TRUE(list) << "the segmenter's word list";
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string word;
        double count = 0;
        if (fields >> word >> count) {
            double& known = frequency[rewrix::platform::Charset::Utf8().Decode(word)];
            known = std::max(known, count);
        }
    }
    std::set<std::u16string> readsRight;
    std::ifstream judged(REWRIX_SOURCE_DIR "/tools/dict-inside-ok.txt");
    ASSERT_TRUE(judged);
    for (std::string line; std::getline(judged, line);) {
        if (!line.empty() && line[0] != '#') {
            readsRight.insert(rewrix::platform::Charset::Utf8().Decode(line));
        }
    }
    std::map<std::u16string_view, std::size_t> entryOf;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        entryOf.emplace(lines[i][0], i);
    }
    std::size_t checked = 0;
    for (const auto& [longer, count] : frequency) {
        if (longer.size() < 3) {
            continue;
        }
        std::set<std::size_t> met;
        for (std::size_t at = 0; at + 2 <= longer.size(); ++at) {
            for (std::size_t length = 2;
                 length <= 4 && length < longer.size() && at + length <= longer.size(); ++length) {
                auto entry = entryOf.find(std::u16string_view(longer).substr(at, length));
                if (entry != entryOf.end()) {
                    met.insert(entry->second);
                }
            }
        }
        for (std::size_t i : met) {
            const std::u16string word(lines[i][0]);
            auto own = frequency.find(word);
            if (own == frequency.end() || count < 0.05 * own->second) {
                continue;
            }
            for (std::size_t k = 1; k < lines[i].size(); ++k) {
                std::u16string rewritten;
                std::size_t from = 0;
                for (std::size_t hit; (hit = longer.find(word, from)) != std::u16string::npos;
                     from = hit + word.size()) {
                    rewritten.append(longer, from, hit - from).append(lines[i][k]);
                }
                rewritten.append(longer, from);
                ++checked;
                EXPECT_TRUE(frequency.contains(rewritten) || readsRight.contains(rewritten))
                    << "line " << i + 1 << ": " << Utf8(longer) << " -> " << Utf8(rewritten);
            }
        }
    }
    EXPECT_GT(checked, 0u) << "some entries sit in common longer words";
}

} // namespace
