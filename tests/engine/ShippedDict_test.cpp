#include <gtest/gtest.h>

#include <set>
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

} // namespace
