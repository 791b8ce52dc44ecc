/*
 * Checks CheckDictText, which reads a synonym list of word|replacement lines broken by CR LF and
 * reports findings, each tied to a 1-based line of the file. A parameterised suite feeds small
 * files and compares only the line and kind of each finding, in report order. Two plain tests
 * cover the entry count, the Chinese summary and its cut-short listing, and lines of 100000
 * characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/DictCheck.h"

using namespace rewrix::engine;

namespace {

using Found = std::vector<std::pair<std::size_t, DictIssue>>;

// Drops each finding's message and keeps the line and issue in report order, so a case states only
// where and what was found.
Found FoundIn(std::u16string_view text) {
    Found out;
    for (const DictFinding& f : CheckDictText(text).findings) {
        out.emplace_back(f.line, f.issue);
    }
    return out;
}

struct Case {
    const char* what;
    std::u16string text;
    Found expected;
};

class DictCheckCases : public ::testing::TestWithParam<Case> {};

TEST_P(DictCheckCases, FindsWhatWillHurtAnArticleOnTheRightLine) {
    EXPECT_EQ(FoundIn(GetParam().text), GetParam().expected) << GetParam().what;
}

using enum DictIssue;

// Each case is named by its index because the descriptions hold spaces, which gtest does not allow
// in parameter names; the description is printed on failure instead.
INSTANTIATE_TEST_SUITE_P(
    Lines, DictCheckCases,
    ::testing::Values(
        Case{"a clean file", u"美丽|漂亮|好看\r\n头发|秀发\r\n", {}},
        Case{"numbers and numbered signs, in the word or brought in",
             u"十二|12\r\n-1|⑴\r\n妹妹|mm\r\n一定|一定\r\n漂亮|美丽|ＭＭ\r\n第一|①\r\n",
             {{1, DigitOrLatin},
              {2, DigitOrLatin},
              {3, DigitOrLatin},
              {4, SelfMap},
              {5, DigitOrLatin},
              {6, DigitOrLatin}}},
        Case{"one-character words, a surrogate pair being one character",
             u"一|壹\r\n𠀀|万\r\n𠀀𠀁|千\r\n",
             {{1, OneCharacterWord}, {2, OneCharacterWord}, {3, NeverMatches}}},
        Case{"deleting lines and lines that do nothing",
             u"啊啊\r\n吗吗|\r\n|空\r\n\r\n美丽|漂亮\r\n",
             {{1, NoSeparator}, {2, EmptyReplacement}, {3, EmptyWord}, {4, EmptyWord}}},
        Case{"the chain of the shipped list, whole and inside a word",
             u"必定|一定\r\n一定|肯定\r\n定|订\r\n",
             {{2, Chain}, {3, OneCharacterWord}, {3, Chain}}},
        Case{"a later word inside an alternative chains too",
             u"美丽|漂亮|好看\r\n好看|耐看\r\n",
             {{2, Chain}}},
        Case{"an undo pair is not also a chain", u"美丽|漂亮\r\n漂亮|美丽\r\n", {{2, UndoPair}}},
        Case{"duplicates, whether or not the first removes the word",
             u"美丽|漂亮\r\n美丽|好看\r\n头发|长头发\r\n头发|秀发\r\n",
             {{2, DuplicateWord}, {4, DuplicateWord}}},
        Case{"an earlier word that keeps itself does not hide a longer one",
             u"头发|长头发\r\n头发长|秀发长\r\n",
             {}},
        Case{"leading blank lines still count as lines of the file",
             u"\r\n\r\n必定|一定\r\n一定|肯定\r\n\r\n",
             {{4, Chain}}},
        Case{"lines broken by lone LF or CR, and undecodable bytes",
             u"美丽|漂亮\n头发|秀发\r\n好\uFFFD看|漂亮\r\n",
             {{1, LoneLineBreak}, {2, Undecodable}}}),
    [](const ::testing::TestParamInfo<Case>& info) { return "case" + std::to_string(info.index); });

TEST(DictCheck, CountsEntriesAsTheLoaderDoesAndSummarises) {
    // Only blank lines between entries count: the two leading and two trailing ones are ignored,
    // while the one in the middle is the third entry and gives the single empty-word finding.
    DictCheckReport clean = CheckDictText(u"\r\n\r\n美丽|漂亮\r\n\r\n头发|秀发\r\n\r\n");
    EXPECT_EQ(clean.entries, 3u); // the empty line inside is an entry, the ends are not
    EXPECT_EQ(clean.Summary(), u"共 3 个词条，发现 1 个问题：空词 1。");

    EXPECT_EQ(CheckDictText(u"").entries, 0u);
    EXPECT_EQ(CheckDictText(u"\r\n\r\n\r\n").Text(), u"共 0 个词条，未发现问题。\n");

    // Each of the three lines has a one-character word and a digit replacement, so there are two
    // findings per line and six in all.
    DictCheckReport bad = CheckDictText(u"一|1\r\n二|2\r\n三|3\r\n");
    EXPECT_EQ(bad.Summary(), u"共 3 个词条，发现 6 个问题：单字词 3，含数字或字母 3。");
    // Text(2) lists the first two findings, then how many were left out (six minus two is four),
    // then the summary.
    std::u16string cut = bad.Text(2);
    EXPECT_EQ(cut.substr(0, 6), u"第 1 行：");
    EXPECT_NE(cut.find(u"……另有 4 个问题未列出。\n共 3 个词条"), std::u16string::npos);
}

TEST(DictCheck, LongLinesAreReportedWithoutTheSearchThatWouldGrowWithTheirSquare) {
    std::u16string line(100000, u'啊');
    DictCheckReport report =
        CheckDictText(line + u"|" + std::u16string(100000, u'哦') + u"\r\n" + line + u"\r\n");
    Found found;
    for (const DictFinding& f : report.findings) {
        found.emplace_back(f.line, f.issue);
    }
    EXPECT_EQ(found, (Found{{1, LongLine}, {2, LongLine}, {2, NoSeparator}, {2, DuplicateWord}}));
    EXPECT_LT(report.findings[0].message.size(), 100u);
    EXPECT_LT(report.findings[2].message.size(), 100u); // the word is quoted cut short
}

} // namespace
