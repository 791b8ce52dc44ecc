// The rich page's figures and marks come from the HTML chain's report: its
// counts must be those of the text a reader sees, and its spans must point
// into the result's text content, never into the markup.

#include <gtest/gtest.h>

#include "engine/HtmlRewriteChain.h"

using namespace rewrix::engine;

namespace {

struct Outcome {
    std::u16string html;
    SynonymReport report;
    HtmlTextContents texts;
};

Outcome Rewrite(const std::u16string& html, std::vector<DictTable::Entry> entries,
                Separator separator = Separator::None, bool synonyms = true) {
    Outcome out;
    SynonymSettings settings;
    settings.report = &out.report;
    NullProgress progress;
    RandomSource random(11);
    const DictTable table(std::move(entries));
    std::optional<std::u16string> result = RewriteHtmlChain(
        html, separator, synonyms, table, settings, progress, {}, random, &out.texts);
    EXPECT_TRUE(result);
    out.html = result.value_or(u"");
    return out;
}

std::u16string At(const std::u16string& text, const ReplacedSpan& span) {
    return span.offset + span.length <= text.size() ? text.substr(span.offset, span.length)
                                                    : u"<out of range>";
}

} // namespace

// A worked example: "甲" stands three times in text a reader sees (once
// next to an entity, once in bold), and also in an attribute, a comment and
// a pre, which are not rewritten. Text content before: "甲乙&甲" + "丙甲" +
// "甲" (pre); after: "丁丁乙&丁丁" + "丙丁丁" + "甲".
TEST(RewriteHtmlChainReport, CountsAndSpansAreThoseOfTheTextContent) {
    const std::u16string html = u"<p>甲乙&amp;甲</p>\r\n<p class=\"甲\">丙<!--甲--><b>甲</b></p>"
                                u"<pre>甲</pre>";
    const Outcome out = Rewrite(html, {{u"甲", u"丁丁"}});
    EXPECT_EQ(out.html, u"<p>丁丁乙&amp;丁丁</p>\r\n<p class=\"甲\">丙<!--甲--><b>丁丁</b></p>"
                        u"\r\n<pre>甲</pre>");
    EXPECT_EQ(out.texts.before, u"甲乙&甲丙甲甲");
    EXPECT_EQ(out.texts.after, u"丁丁乙&丁丁丙丁丁甲");
    EXPECT_EQ(out.texts.before, HtmlArticle(html).TextContent());
    EXPECT_EQ(out.texts.after, HtmlArticle(out.html).TextContent());
    EXPECT_EQ(out.report.replacements, 3u);
    EXPECT_EQ(out.report.originalCodePointsRemoved, 3u);
    ASSERT_EQ(out.report.spans.size(), 3u);
    const std::size_t offsets[] = {0, 4, 7};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(out.report.spans[i].offset, offsets[i]);
        EXPECT_EQ(At(out.texts.after, out.report.spans[i]), u"丁丁");
        EXPECT_EQ(out.report.spans[i].original, u"甲");
    }
}

// Replacements that hold markup characters are escaped in the source but are
// plain characters of the text; chains count each step, the removed code
// points once; a self-map replaces without changing anything.
TEST(RewriteHtmlChainReport, EscapedChainedAndSelfMappedReplacements) {
    const struct {
        const char* name;
        std::u16string html;
        std::vector<DictTable::Entry> entries;
        std::size_t replacements, removed;
        std::vector<std::u16string> spanTexts, originals;
    } cases[] = {
        {"markup characters",
         u"<p>甲和甲。</p><p>乙</p>",
         {{u"甲", u"<i>&\""}},
         2,
         2,
         {u"<i>&\"", u"<i>&\""},
         {u"甲", u"甲"}},
        {"chained",
         u"<ul><li>甲乙甲</li></ul>",
         {{u"甲", u"乙"}, {u"乙", u"丙丙"}},
         5,
         3,
         {u"丙丙", u"丙丙", u"丙丙"},
         {u"甲", u"乙", u"甲"}},
        {"self-map", u"<p>没有改变的甲字</p>", {{u"甲", u"甲"}}, 1, 1, {u"甲"}, {u"甲"}},
        {"nothing matches", u"<p>没有改变的文字</p>", {{u"甲", u"乙"}}, 0, 0, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome out = Rewrite(c.html, c.entries);
        EXPECT_EQ(out.texts.after, HtmlArticle(out.html).TextContent());
        EXPECT_EQ(out.report.replacements, c.replacements);
        EXPECT_EQ(out.report.originalCodePointsRemoved, c.removed);
        ASSERT_EQ(out.report.spans.size(), c.spanTexts.size());
        for (std::size_t i = 0; i < c.spanTexts.size(); ++i) {
            EXPECT_EQ(At(out.texts.after, out.report.spans[i]), c.spanTexts[i]) << i;
            EXPECT_EQ(out.report.spans[i].original, c.originals[i]) << i;
        }
    }
}

// After a shuffle the spans follow the text to where it went, in tables,
// lists and nested inline elements; without the synonym step there is no
// report to fill, but the text contents are still given.
TEST(RewriteHtmlChainReport, SpansFollowTheShuffledText) {
    std::u16string html;
    for (int i = 0; i < 8; ++i) {
        html += u"<p>第" + std::u16string(1, static_cast<char16_t>(u'一' + i)) +
                u"段美丽。<b>美丽</b>的&nbsp;句子。还有美丽。</p>\r\n";
    }
    html += u"<table><tr><td>美丽。丑。</td><td>美丽</td></tr></table>";
    for (Separator separator : {Separator::None, Separator::Paragraph, Separator::Sentence}) {
        const Outcome out = Rewrite(html, {{u"美丽", u"漂亮"}}, separator);
        EXPECT_EQ(out.texts.after, HtmlArticle(out.html).TextContent());
        EXPECT_EQ(out.report.replacements, 26u);
        ASSERT_EQ(out.report.spans.size(), 26u);
        std::size_t last = 0;
        for (const ReplacedSpan& span : out.report.spans) {
            EXPECT_EQ(At(out.texts.after, span), u"漂亮");
            EXPECT_GE(span.offset, last);
            last = span.offset + span.length;
        }
    }
    const Outcome plain = Rewrite(html, {{u"美丽", u"漂亮"}}, Separator::Paragraph, false);
    EXPECT_EQ(plain.report.replacements, 0u);
    EXPECT_TRUE(plain.report.spans.empty());
    EXPECT_EQ(plain.texts.after.size(), plain.texts.before.size());
}

// An article that already holds every character the marks could use keeps
// its counts; its spans are left out rather than put in the wrong place.
TEST(RewriteHtmlChainReport, NoFreeMarkCharacterLeavesOnlyTheSpansOut) {
    std::u16string html = u"<p>甲乙甲乙甲乙</p><p>";
    for (char16_t c = 0xE000; c <= 0xF8FF; ++c) {
        html.push_back(c);
    }
    html += u"</p>";
    const Outcome out = Rewrite(html, {{u"甲", u"丙"}});
    EXPECT_EQ(out.report.replacements, 3u);
    EXPECT_EQ(out.report.originalCodePointsRemoved, 3u);
    EXPECT_TRUE(out.report.spans.empty());
    EXPECT_EQ(out.texts.after, HtmlArticle(out.html).TextContent());
}
