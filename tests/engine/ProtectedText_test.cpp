/*
 * Tests FindProtectedTokens and FindTerms by rendering each returned span in brackets over the
 * text and comparing that with a hand-marked string. Both sides go through a local UTF-8 encoder
 * so that gtest prints failures as readable text.
 */
#include <gtest/gtest.h>

#include "engine/ProtectedText.h"

using namespace rewrix::engine;

namespace {

// The protected stretches of `text`, each in brackets.
std::u16string Marked(std::u16string_view text, const std::vector<TextSpan>& spans) {
    std::u16string out;
    // done is the end of the last span written; the spans must come in ascending order without
    // overlap, or begin - done would wrap. For "abcd" with one span [0, 3) the result is "[abc]d".
    std::size_t done = 0;
    for (const TextSpan& s : spans) {
        out.append(text.substr(done, s.begin - done));
        out += u"[";
        out.append(text.substr(s.begin, s.end - s.begin));
        out += u"]";
        done = s.end;
    }
    out.append(text.substr(done));
    return out;
}

std::string Utf8(std::u16string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // A high surrogate with any unit after it is joined to that unit into one code point: D83D
        // DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        if (c >= 0xD800 && c < 0xDC00 && i + 1 < text.size()) {
            c = 0x10000 + ((c - 0xD800) << 10) + (text[++i] - 0xDC00);
        }
        // The four branches emit one to four bytes according to the code point's range; a lone
        // surrogate left over falls into the three-byte branch.
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace

TEST(ProtectedText, TokensCoverNumbersLatinAddressesAndChineseNumbers) {
    struct Case {
        std::u16string text, expected;
    } cases[] = {
        {u"发布于2023-10-15，版本XYZ-3.8。", u"发布于[2023-10-15]，版本[XYZ-3.8]。"},
        {u"用C++和Python_3写，占50%。", u"用[C++]和[Python_3]写，占[50%]。"},
        {u"全角ＡＢＣ－１２３和１２：３０", u"全角[ＡＢＣ－１２３]和[１２：３０]"},
        {u"句末的点不算：v1.2.", u"句末的点不算：[v1.2]."},
        {u"见https://example.org/a?b=1&c=2。", u"见[https://example.org/a?b=1&c=2]。"},
        {u"或www.example.com/x)", u"或[www.example.com/x])"},
        {u"写信给a.b-c@mail.example.cn吧", u"写信给[a.b-c@mail.example.cn]吧"},
        {u"三十五年前，十二月十五日，二〇二六年", u"[三十五年]前，[十二月十五日]，[二〇二六年]"},
        {u"一定十分统一", u"一定十分统一"}, // single numerals inside words
        {u"两个人五六次", u"两个人[五六次]"},
        {u"a@b 不是地址，@ 也不是", u"[a]@[b] 不是地址，@ 也不是"},
        {u"😀\xD83Dé", u"😀\xD83D[é]"},
        {u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8(Marked(c.text, FindProtectedTokens(c.text))), Utf8(c.expected))
            << Utf8(c.text);
    }
}

TEST(ProtectedText, TermsAreFoundEverywhereOverlapsIncluded) {
    const std::u16string text = u"北京大学和北京的大学生";
    // The empty term adds no span, and 京的 ends where 大学生 begins, so the two come back as one
    // merged span.
    EXPECT_EQ(Utf8(Marked(text, FindTerms(text, {u"北京大学", u"大学生", u"", u"京的"}))),
              Utf8(u"[北京大学]和北[京的大学生]"));
    // Overlapping terms merge; a term longer than the text is no trouble.
    EXPECT_EQ(
        Utf8(Marked(u"abcd", FindTerms(u"abcd", {u"ab", u"bc", std::u16string(10'000, u'x')}))),
        "[abc]d");
    EXPECT_TRUE(FindTerms(u"abc", {}).empty());
}
