/*
 * Tests ToTraditional's Simplified-to-Traditional conversion: matches that span whole phrases,
 * output that a second pass leaves alone, agreement with OpenCC's s2t conversion over its
 * STPhrases table, the four TraditionalStandard variants, and every UTF-16 unit keeping its code
 * page 936 width. A character stays as it is when it, or its Traditional form, is not double-byte
 * in code page 936. DiffersBeyondTheGuard excuses exactly those positions when comparing with
 * OpenCC. CodePoints turns both strings into code points so that the positions line up character
 * by character.
 */
#include <gtest/gtest.h>

#include "engine/ToTraditional.h"
#include "platform/Cp936.h"
#include "tests/support/OpenccReference.h"

using rewrix::engine::ToTraditional;
using rewrix::engine::TraditionalStandard;
using namespace rewrix::test;

namespace {

// ASCII units never count as double-byte, whatever width Cp936Width gives them.
bool DoubleByte(char16_t c) {
    return c >= 0x80 && rewrix::platform::Cp936Width(c) == 2;
}

// A high surrogate with a unit after it is joined with that unit into one code point; any other
// unit passes through as its own value. For example, 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) +
// 0x200 = 0x1F600.
std::u32string CodePoints(std::u16string_view text) {
    std::u32string points;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char16_t c = text[i];
        bool pair = c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size();
        points.push_back(pair ? 0x10000 + ((char32_t(c) - 0xD800) << 10) + (text[++i] - 0xDC00)
                              : c);
    }
    return points;
}

// Where the conversion of `source` differs from OpenCC's `reference` other
// than by keeping a character that is not, or whose Traditional form is not,
// in code page 936.
bool DiffersBeyondTheGuard(std::u16string_view source16, std::u16string_view ours16,
                           std::u16string_view reference16) {
    std::u32string source = CodePoints(source16), ours = CodePoints(ours16),
                   reference = CodePoints(reference16);
    // The excuse works position by position, so when the lengths differ only an exact match counts
    // as agreement.
    if (ours.size() != reference.size() || source.size() != reference.size()) {
        return ours != reference;
    }
    auto doubleByte = [](char32_t c) {
        return c < 0x10000 && DoubleByte(static_cast<char16_t>(c));
    };
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // A mismatch is excused only when we kept the source character and either OpenCC's form or
        // the source itself is not double-byte in code page 936; every other mismatch is a real
        // difference.
        bool guarded =
            ours[i] == source[i] && (!doubleByte(reference[i]) || !doubleByte(source[i]));
        if (ours[i] != reference[i] && !guarded) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST(ToTraditional, ConvertsPhraseByPhrase) {
    struct Case {
        std::u16string simplified, traditional;
    } cases[] = {
        {u"头发", u"頭髮"},
        {u"发展", u"發展"},
        {u"干燥", u"乾燥"},
        {u"贸易伙伴", u"貿易伙伴"},
        {u"中华人民共和国", u"中華人民共和國"},
        {u"頭髮發展", u"頭髮發展"}, // already Traditional
        {u"\u523E发", u"\u523E發"}, // its Traditional form U+34E8 is not in code page 936
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToTraditional(c.simplified), c.traditional);
    }
}

TEST(ToTraditional, ASecondPassLeavesWhatTheFirstWroteRight) {
    // Converting character by character again would write 萬裏, 馬裏, 託馬斯,
    // 於飛 and 薴麻.
    struct Case {
        std::u16string simplified, traditional;
    } cases[] = {
        {u"万里长城", u"萬里長城"}, {u"马里兰州", u"馬里蘭州"}, {u"托马斯", u"托馬斯"},
        {u"燕燕于飞", u"燕燕于飛"}, {u"苎麻", u"苧麻"},         {u"贸易伙伴", u"貿易伙伴"},
    };
    for (const Case& c : cases) {
        std::u16string once = ToTraditional(c.simplified);
        EXPECT_EQ(once, c.traditional) << ToUtf8(c.simplified);
        // The converted text fed back in must come out unchanged, because phrase matching sees the
        // Traditional characters the first pass wrote.
        EXPECT_EQ(ToTraditional(once), c.traditional) << ToUtf8(c.simplified);
        // Text converted before and text typed since, in one sentence.
        EXPECT_EQ(ToTraditional(once + u"和头发"), c.traditional + u"和頭髮");
    }
}

// The first half checks each STPhrases key on its own. The second half checks keys run together,
// so longest matches can cross from one phrase into the next.
TEST(ToTraditional, AgreesWithOpenccOnItsPhraseTableAndASecondPassChangesAlmostNothing) {
    std::vector<std::u16string> keys = OpenccPhrases("STPhrases");
    ASSERT_GT(keys.size(), 40000u);
    std::vector<std::u16string> reference = OpenccConvertLines("s2t", keys);
    ASSERT_EQ(reference.size(), keys.size());
    std::size_t wrong = 0, unstable = 0;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        std::u16string once = ToTraditional(keys[i]);
        // The && only bumps wrong when a phrase differs. Every difference is counted, but only the
        // first five are reported in detail.
        if (DiffersBeyondTheGuard(keys[i], once, reference[i]) && wrong++ < 5) {
            ADD_FAILURE() << ToUtf8(keys[i]) << " → " << ToUtf8(once)
                          << ", OpenCC: " << ToUtf8(reference[i]);
        }
        unstable += ToTraditional(once) != once;
    }
    EXPECT_EQ(wrong, 0u);
    // At most 0.2 % of the phrases change on a second pass.
    EXPECT_LE(unstable * 1000, keys.size() * 2) << unstable << " of " << keys.size();

    // Phrases run together, where matches reach across them.
    std::vector<std::u16string> lines = RunTogether(keys, 7, u"");
    reference = OpenccConvertLines("s2t", lines);
    wrong = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u16string once = ToTraditional(lines[i]);
        if (DiffersBeyondTheGuard(lines[i], once, reference[i]) && wrong++ < 5) {
            ADD_FAILURE() << ToUtf8(lines[i]) << " → " << ToUtf8(once)
                          << ", OpenCC: " << ToUtf8(reference[i]);
        }
    }
    EXPECT_EQ(wrong, 0u);
}

// For each standard, the output must survive a second pass, and the name must map back to the same
// standard. "cn" is no standard's name, so TraditionalStandardFromName yields nothing that tests
// true.
TEST(ToTraditional, EachStandardWritesItsOwnForms) {
    struct Case {
        TraditionalStandard standard;
        std::u16string expected; // of 软件 信息 头发 台湾 方便面 鼠标 着
    } cases[] = {
        {TraditionalStandard::General, u"軟件 信息 頭髮 臺灣 方便麪 鼠標 着"},
        {TraditionalStandard::Taiwan, u"軟件 信息 頭髮 臺灣 方便麵 鼠標 著"},
        {TraditionalStandard::TaiwanPhrases, u"軟體 資訊 頭髮 臺灣 泡麵 滑鼠 著"},
        {TraditionalStandard::HongKong, u"軟件 信息 頭髮 台灣 方便麪 鼠標 着"},
    };
    for (const Case& c : cases) {
        std::u16string once = ToTraditional(u"软件 信息 头发 台湾 方便面 鼠标 着", c.standard);
        EXPECT_EQ(once, c.expected) << static_cast<int>(c.standard);
        EXPECT_EQ(ToTraditional(once, c.standard), c.expected) << static_cast<int>(c.standard);
        // The code page guard holds for each: U+523E's Traditional form U+34E8
        // is not in code page 936.
        EXPECT_EQ(ToTraditional(u"\u523E发", c.standard), u"\u523E發");
        EXPECT_EQ(rewrix::engine::TraditionalStandardFromName(
                      rewrix::engine::TraditionalStandardName(c.standard)),
                  c.standard);
    }
    EXPECT_FALSE(rewrix::engine::TraditionalStandardFromName("cn"));
}

// Attribute values and text are converted, while a numeric entity such as &#21457; is left
// undecoded. The emoji, the lone low surrogate, Hangul, NUL and the euro sign pass through
// untouched between the converted characters.
TEST(ToTraditional, LeavesMarkupAndWhatCodePage936CannotHoldAlone) {
    EXPECT_EQ(ToTraditional(u"<p class=\"发\" style='x:1'>头发&nbsp;&#21457;</p>\r\n"),
              u"<p class=\"發\" style='x:1'>頭髮&nbsp;&#21457;</p>\r\n"); // markup stays ASCII
    std::u16string odd = u"发😀发";
    odd.push_back(u'\xDC00');
    odd += u"한국";
    odd.push_back(u'\0');
    odd += u"发展€";
    std::u16string expected = u"發😀發";
    expected.push_back(u'\xDC00');
    expected += u"한국";
    expected.push_back(u'\0');
    expected += u"發展€";
    EXPECT_EQ(ToTraditional(odd), expected);
}

// The output keeps one unit per input unit, and each unit keeps its code page 936 width, so the
// encoded byte length never changes.
TEST(ToTraditional, KeepsEveryWidthAndConvertingTwiceEqualsOnce) {
    std::u16string text = u"贸易伙伴在这里发展，头发干燥。里面的后来只有一个钟表，台风刮过了云彩；"
                          u"他们说：“这个范围的着落。”面条、松树、制造、复杂！";
    std::u16string once = ToTraditional(text);
    EXPECT_NE(once, text);
    EXPECT_EQ(ToTraditional(once), once);
    ASSERT_EQ(once.size(), text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        EXPECT_EQ(rewrix::platform::Cp936Width(once[i]), rewrix::platform::Cp936Width(text[i]));
    }
}

// Gathers every BMP unit from 0x80 up that code page 936 writes in two bytes and converts them as
// one string. Every result must still be double-byte, and more than 2000 must actually change.
TEST(ToTraditional, EveryDoubleByteCharacterKeepsItsWidth) {
    std::u16string all;
    for (char32_t c = 0x80; c < 0x10000; ++c) {
        if (rewrix::platform::Cp936Width(c) == 2) {
            all.push_back(static_cast<char16_t>(c));
        }
    }
    ASSERT_GT(all.size(), 21000u);
    std::u16string converted = ToTraditional(all);
    ASSERT_EQ(converted.size(), all.size());
    std::size_t changed = 0;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ASSERT_EQ(rewrix::platform::Cp936Width(converted[i]), 2) << i;
        changed += converted[i] != all[i];
    }
    EXPECT_GT(changed, 2000u);
}
