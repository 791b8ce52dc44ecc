/*
 * Tests RewriteHtmlChain on HTML, checking that synonyms change only text, blank lines between
 * top-level blocks are cleaned up, paragraph and sentence shuffles move whole pieces without
 * cutting through markup, random draws and progress calls are counted, and malformed input still
 * gets a sound result. The Rewrite helper runs the chain with a NullProgress and a RandomSource.
 * DrawsOf measures how many numbers one call consumes, so tests can pin down how many draws each
 * shuffle costs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "RecordingProgress.h"
#include "engine/HtmlRewriteChain.h"

using namespace rewrix::engine;
using Calls = std::vector<std::string>;

namespace {

DictTable Table(std::vector<DictTable::Entry> entries) {
    return DictTable(std::move(entries));
}

// With no `random`, each call uses its own source seeded 7, so the result is repeatable. Passing
// one shared source lets successive runs see fresh draws. A nullopt result fails the EXPECT_TRUE
// and comes back as an empty string.
std::u16string Rewrite(const std::u16string& html, Separator separator, const DictTable& table,
                       bool synonyms = true, RandomSource* random = nullptr) {
    NullProgress progress;
    RandomSource own(7);
    std::optional<std::u16string> result =
        RewriteHtmlChain(html, separator, synonyms, table, progress, {}, random ? *random : own);
    EXPECT_TRUE(result);
    return result.value_or(u"");
}

// How many numbers a call drew from `random`, found by drawing in step with a copy.
int DrawsOf(const std::function<void(RandomSource&)>& call) {
    // Both sources start from seed 3. If the call drew k numbers, `next` is the (k+1)th value, and
    // `reference` first yields it at n = k. For example, six draws give a match at n = 6. The
    // first equal value wins, and -1 means no match within 1000 draws.
    RandomSource random(3), reference(3);
    call(random);
    const double next = random.Next();
    for (int n = 0; n < 1000; ++n) {
        if (reference.Next() == next) {
            return n;
        }
    }
    return -1;
}

} // namespace

// Six copies of an article whose link and text hold "。" and quotes, as an
// attacker would paste it: no sentence shuffle may cut through the markup.
TEST(RewriteHtmlChain, SentenceShuffleNeverCutsThroughMarkup) {
    std::u16string html;
    for (int i = 0; i < 6; ++i) {
        html += u"<p>甲<a href=\"http://www.example.com/x。y\">链</a>乙。</p>"
                u"<p>文\" onmouseover=\"alert(document.domain)\" data-x=\"。丙</p>";
    }
    // Whatever the order, every attribute must still be the untouched href. The quote-laden second
    // paragraph must not produce extra attributes, and there are two pieces per copy, 12 in all.
    for (Separator separator : {Separator::Sentence, Separator::Paragraph}) {
        const std::u16string out = Rewrite(html, separator, Table({}));
        HtmlArticle article(out);
        for (const auto& a : article.Attributes()) {
            EXPECT_EQ(a.name, u"href");
            EXPECT_EQ(out.substr(a.value.begin, a.value.Size()), u"http://www.example.com/x。y");
        }
        EXPECT_EQ(article.Attributes().size(), 6u);
        EXPECT_EQ(article.Pieces().size(), 12u);
    }
}

TEST(RewriteHtmlChain, SynonymsChangeOnlyText) {
    // Keys such as "href", "amp", "p" and "-1" also occur inside tags, entities and comments. Any
    // change outside text nodes would therefore show up in the expected strings.
    const DictTable table = Table({
        {u"-1", u"⑴"},
        {u"href", u"HREF"},
        {u"amp", u"AMP"},
        {u"p", u"P"},
        {u"甲乙", u"错"},
        {u"美丽", u"<img src=x onerror=\"a&b\">"},
        {u"好", u"佳"},
        {u"佳", u"优"}, // chains inside a node, left to right
    });
    const struct {
        const char* name;
        std::u16string html, expected;
    } cases[] = {
        {"markup is left alone",
         u"<p tabindex=\"-1\"><a href=\"/p/-1\">p -1</a>&amp;<!-- p -1 --></p>",
         u"<p tabindex=\"-1\"><a href=\"/p/-1\">P ⑴</a>&amp;<!-- p -1 --></p>"},
        {"no match across a tag or an entity", u"<p>甲<b>乙</b>甲&#x4e59;甲乙</p>",
         u"<p>甲<b>乙</b>甲&#x4e59;错</p>"},
        {"a replacement is written as text", u"<p>美丽的花</p>",
         u"<p>&lt;img src=x onerror=\"a&amp;b\"&gt;的花</p>"},
        {"chains and untouched code", u"<p>好<code>好</code></p><pre>好</pre>",
         u"<p>优<code>好</code></p>\r\n<pre>好</pre>"},
        {"a changed run keeps its text's meaning", u"<p>a < b & 好</p>",
         u"<p>a &lt; b &amp; 优</p>"},
        {"an unchanged run keeps its bytes", u"<p>a < b & c</p>", u"<p>a < b & c</p>"},
    };
    // The last two cases differ only in whether a run changed. A changed run is written back
    // escaped, so a raw "<" becomes "&lt;", while an unchanged run keeps its original bytes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rewrite(c.html, Separator::None, table), c.expected);
    }
}

TEST(RewriteHtmlChain, CleansOnlyTheBlanksBetweenTopLevelBlocks) {
    const struct {
        const char* name;
        std::u16string html, expected;
    } cases[] = {
        {"blank lines between blocks", u"\r\n\r\n<p>甲</p>\r\n\r\n\r\n  <p>乙</p>\r\n\r\n",
         u"<p>甲</p>\r\n<p>乙</p>"},
        {"blocks with nothing between", u"<p>甲</p><h2>乙</h2><ul><li>丙</li></ul>",
         u"<p>甲</p>\r\n<h2>乙</h2>\r\n<ul><li>丙</li></ul>"},
        {"line breaks inside blocks, attributes and pre stay",
         u"<p title=\"a\r\n\r\nb\">甲\r\n\r\n乙</p><pre>\r\n\r\n丙\r\n\r\n</pre>",
         u"<p title=\"a\r\n\r\nb\">甲\r\n\r\n乙</p>\r\n<pre>\r\n\r\n丙\r\n\r\n</pre>"},
        {"a whole page keeps what is outside its body",
         u"<html>\r\n<head><title>美丽</title></head>\r\n<body>\r\n\r\n<p>甲</p>\r\n</body>\r\n</"
         u"html>",
         u"<html>\r\n<head><title>美丽</title></head>\r\n<body><p>甲</p></body>\r\n</html>"},
    };
    // In every case top-level blocks end up joined by exactly one CRLF. In the whole-page case,
    // the blank lines inside body vanish with no separator added.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Rewrite(c.html, Separator::None, Table({{u"美丽", u"漂亮"}})), c.expected);
    }
}

TEST(RewriteHtmlChain, ParagraphShuffleMovesTopLevelPiecesWhole) {
    const std::u16string html =
        u"<p>一<b>粗</b></p>\r\n<h2 id=\"二\">二</h2>散文<ul><li>三</li></ul>"
        u"<!--四--><table><tr><td>五</td></tr></table>";
    const std::multiset<std::u16string> pieces = {u"<p>一<b>粗</b></p>",
                                                  u"<h2 id=\"二\">二</h2>",
                                                  u"散文",
                                                  u"<ul><li>三</li></ul>",
                                                  u"<!--四-->",
                                                  u"<table><tr><td>五</td></tr></table>"};
    std::set<std::u16string> seen;
    RandomSource random(11);
    for (int run = 0; run < 20; ++run) {
        // The same `random` is reused across runs so the order can differ from run to run.
        // Splitting the output on CRLF must give back exactly the six pieces, including the bare
        // text and the comment.
        const std::u16string out = Rewrite(html, Separator::Paragraph, Table({}), true, &random);
        std::multiset<std::u16string> got;
        std::size_t at = 0;
        while (true) {
            std::size_t end = out.find(u"\r\n", at);
            got.insert(out.substr(at, end == out.npos ? out.npos : end - at));
            if (end == out.npos) {
                break;
            }
            at = end + 2;
        }
        EXPECT_EQ(got, pieces);
        seen.insert(out);
    }
    // More than five distinct orders out of 20 runs shows that the shuffle actually varies. The
    // six pieces cost six draws.
    EXPECT_GT(seen.size(), 5u);
    EXPECT_EQ(
        DrawsOf([&](RandomSource& r) { Rewrite(html, Separator::Paragraph, Table({}), true, &r); }),
        6);
}

TEST(RewriteHtmlChain, SentenceShuffleKeepsEachSentenceInItsBlock) {
    const std::u16string html =
        u"<p>一。二<b>粗。体</b>。三。。尾巴</p><ul><li>甲。乙。</li><li>单句。</li></ul>";
    std::set<std::u16string> firsts, seconds;
    RandomSource random(5);
    // The "。" inside the bold element does not end a sentence, so "二<b>粗。体</b>。" moves as one
    // unit. The trailing "尾巴", which has no "。", stays last.
    for (int run = 0; run < 40; ++run) {
        const std::u16string out = Rewrite(html, Separator::Sentence, Table({}), true, &random);
        ASSERT_TRUE(out.starts_with(u"<p>")) << std::string(out.begin(), out.end());
        const std::size_t p = out.find(u"尾巴</p>\r\n<ul><li>");
        ASSERT_NE(p, out.npos);
        firsts.insert(out.substr(3, p - 3));
        const std::size_t li = p + std::u16string(u"尾巴</p>\r\n<ul><li>").size();
        const std::size_t liEnd = out.find(u"</li><li>单句。</li></ul>", li);
        ASSERT_NE(liEnd, out.npos);
        seconds.insert(out.substr(li, liEnd - li));
    }
    // The first block may take any of the 3! = 6 orders of its three sentences, and all six must
    // appear within 40 runs.
    std::set<std::u16string> expected;
    std::vector<std::u16string> s = {u"一。", u"二<b>粗。体</b>。", u"三。。"};
    std::sort(s.begin(), s.end());
    do {
        expected.insert(s[0] + s[1] + s[2]);
    } while (std::next_permutation(s.begin(), s.end()));
    EXPECT_EQ(firsts, expected);
    EXPECT_EQ(seconds, (std::set<std::u16string>{u"甲。乙。", u"乙。甲。"}));
    // Three sentences, then two; the block with one sentence draws nothing.
    EXPECT_EQ(
        DrawsOf([&](RandomSource& r) { Rewrite(html, Separator::Sentence, Table({}), true, &r); }),
        5);
}

TEST(RewriteHtmlChain, DrawsAndReportsLikeThePlainChain) {
    // With Separator::None there is no shuffle, yet one number is still drawn.
    EXPECT_EQ(DrawsOf([](RandomSource& r) {
                  Rewrite(u"<p>甲。乙。</p><p>丙</p>", Separator::None, Table({}), true, &r);
              }),
              1);
    RecordingProgress progress;
    int yields = 0;
    RewriteHtmlChain(u"<p>一</p><p>二</p><p>三</p><p>四</p><p>五</p><p>六</p>",
                     Separator::Paragraph, true, Table({{u"一", u"壹"}, {u"二", u"贰"}}), progress,
                     [&] { ++yields; });
    // Six paragraphs with two dictionary hits give this exact sequence of progress calls and two
    // yields.
    EXPECT_EQ(progress.calls, (Calls{"Value 0", "Max 5", "Value 0", "Value 4", "Value 5", "Value 0",
                                     "Max 1", "Text busy", "Value 0"}));
    EXPECT_EQ(yields, 2);

    RecordingProgress untouched;
    // A single sentence with nothing to replace leaves nothing to change. The result is nullopt,
    // and progress is never touched.
    EXPECT_EQ(RewriteHtmlChain(u"<p>甲乙</p>", Separator::Sentence, true, Table({}), untouched),
              std::nullopt);
    EXPECT_TRUE(untouched.calls.empty());
}

TEST(RewriteHtmlChain, EveryFreeSeparatorTakenStillGivesTheSameResult) {
    std::vector<DictTable::Entry> entries = {{u"甲", u"乙"}, {u"乙丙", u"丁"}};
    // These keys fill U+FDD0 to U+FDEF and U+FFFE, so the chain has no free character left to mark
    // run boundaries. The output must still match the normal case: "甲丙" chains through "乙丙" to
    // "丁", but no match crosses the bold tag.
    for (char16_t c = 0xFDD0; c <= 0xFDEF; ++c) {
        entries.push_back({std::u16string(1, c), u"x"});
    }
    entries.push_back({u"\xFFFE", u"\xFFFF"});
    const std::u16string html = u"<p>甲丙<b>甲</b>丙甲&amp;丙</p>";
    EXPECT_EQ(Rewrite(html, Separator::None, Table(entries)), u"<p>丁<b>乙</b>丙乙&amp;丙</p>");

    std::vector<std::u16string> runs = {u"甲丙", u"甲", u"\xFDD0甲"};
    NullProgress progress;
    // Runs handed in directly may already hold U+FDD0, and their text around it is still replaced.
    ReplaceSynonymsInRuns(runs, Table({{u"甲", u"乙"}, {u"乙丙", u"丁"}}), progress);
    EXPECT_EQ(runs, (std::vector<std::u16string>{u"丁", u"乙", u"\xFDD0乙"}));
}

TEST(RewriteHtmlChain, BadInputGetsASoundResult) {
    const DictTable table = Table({{u"甲", u"<b>\"&"}});
    const std::u16string cases[] = {
        u"<p>甲<p>甲<div>甲</span></b></i>甲</p></div>",
        u"<table>甲<tr>甲<td>甲</table>甲",
        u"<script>甲。</script><style>甲</style><iframe src=x>甲</iframe><form>甲</form>",
        u"<svg><![CDATA[甲>。<甲]]><style>甲</style></svg>甲。甲。",
        u"<p>unclosed <!-- 甲 <a href='甲。",
        u"<p>甲。\xD800甲。\xDFFF甲。</p>" + std::u16string(2, u'\0') + u"甲",
    };
    for (const std::u16string& html : cases) {
        // Each malformed input (unclosed or crossed tags, script, CDATA, lone surrogates, NULs)
        // must give a result under every separator. The replacement's markup must never appear
        // unescaped.
        for (Separator separator : {Separator::None, Separator::Paragraph, Separator::Sentence}) {
            NullProgress progress;
            std::optional<std::u16string> out =
                RewriteHtmlChain(html, separator, true, table, progress);
            ASSERT_TRUE(out);
            EXPECT_EQ(out->find(u"<b>\""), std::u16string::npos);
        }
    }
}
