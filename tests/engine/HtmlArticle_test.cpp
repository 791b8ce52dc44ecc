/*
 * Tests HtmlArticle, which parses HTML source once and answers in source ranges. It gives runs of
 * literal rewritable text, top-level pieces, innermost blocks with their sentence ends, attributes
 * with name and value ranges, the article's range within a whole document, and the decoded text a
 * reader sees. The helpers turn those ranges back into source text or into comparable strings.
 * Later tests hold that a two-thread parse of a long fragment, and the cheaper structure-only
 * parse, give exactly what one full single-thread parse gives, and that only nesting beyond
 * kMaxNesting is refused.
 */
#include <gtest/gtest.h>

#include "engine/HtmlArticle.h"

using namespace rewrix::engine;

namespace {

// Cuts each range out of the article's own source, so expectations are written as the characters a
// range covers rather than as offsets.
std::vector<std::u16string> Texts(const HtmlArticle& article,
                                  const std::vector<SourceRange>& ranges) {
    std::vector<std::u16string> texts;
    for (const SourceRange& r : ranges) {
        texts.push_back(article.Source().substr(r.begin, r.Size()));
    }
    return texts;
}

using Strings = std::vector<std::u16string>;

} // namespace

TEST(HtmlArticle, RunsAreTheLiteralCharactersOfRewritableText) {
    const struct {
        const char* name;
        std::u16string html;
        Strings runs;
    } cases[] = {
        {"entities split a run", u"<p>甲&amp;乙&#12290;丙&nbsp;</p>", {u"甲", u"乙", u"丙"}},
        {"a bare ampersand and angle bracket are text", u"<p>a & b < c</p>", {u"a & b < c"}},
        {"kept elements", u"<pre>甲</pre><code>乙</code><p>丙<code>丁</code></p>", {u"丙"}},
        {"raw text", u"<script>甲</script><style>乙</style><textarea>丙</textarea>戊", {u"戊"}},
        {"tokens the parser drops inside a text node",
         u"<p>甲</span>乙<!DOCTYPE html>丙</b x=\"</p>\">丁</p>",
         {u"甲", u"乙", u"丙", u"丁"}},
        {"comments and attributes", u"<p title=\"甲\">乙<!--丙-->丁</p>", {u"乙", u"丁"}},
        {"svg and math", u"<svg><text>甲</text></svg><math><mi>乙</mi></math>丙", {u"丙"}},
        {"CR LF stays in the run", u"<p>甲\r\n乙</p>", {u"甲\r\n乙"}},
        {"lone surrogates", u"<p>\xD800甲\xDC00</p>", {u"\xD800甲\xDC00"}},
    };
    // Entities and tags end a run, so 甲&amp;乙 gives two runs and the entity belongs to neither.
    // Text inside pre, code, script, style, textarea, svg and math gives no run at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HtmlArticle article(c.html);
        EXPECT_EQ(Texts(article, article.Runs()), c.runs);
    }
}

TEST(HtmlArticle, TextContentIsWhatAReaderSees) {
    // The expected text shows entities decoded, pre text kept, script text left out, and the CR LF
    // between the top-level elements gone.
    HtmlArticle article(u"<p>甲&amp;乙</p>\r\n<pre>丙</pre><script>x=1</script><p>丁&#12290;</p>");
    EXPECT_EQ(article.TextContent(), u"甲&乙丙丁。");
}

TEST(HtmlArticle, AttributesKeepTheirNamesAndSource) {
    HtmlArticle article(u"<p TITLE=\"甲。\" data-x='乙' hidden><a href=丙>丁</a></p>");
    const auto& attributes = article.Attributes();
    ASSERT_EQ(attributes.size(), 4u);
    const struct {
        std::u16string element, name, asWritten, value;
        bool quoted;
    } expected[] = {
        {u"p", u"title", u"TITLE", u"甲。", true},
        {u"p", u"data-x", u"data-x", u"乙", true},
        {u"p", u"hidden", u"hidden", u"", false},
        {u"a", u"href", u"href", u"丙", false},
    };
    // name is the lower-cased form while nameRange still covers TITLE as written. Value ranges
    // leave out the quotes, and an attribute with no value has an empty range and quoted false.
    for (std::size_t i = 0; i < attributes.size(); ++i) {
        const auto& a = attributes[i];
        EXPECT_EQ(a.element, expected[i].element);
        EXPECT_EQ(a.name, expected[i].name);
        EXPECT_EQ(article.Source().substr(a.nameRange.begin, a.nameRange.Size()),
                  expected[i].asWritten);
        EXPECT_EQ(article.Source().substr(a.value.begin, a.value.Size()), expected[i].value);
        EXPECT_EQ(a.quoted, expected[i].quoted);
    }
}

TEST(HtmlArticle, PiecesAreTheTopLevelNodes) {
    const struct {
        const char* name;
        std::u16string html;
        Strings pieces;
    } cases[] = {
        {"blocks and blank lines",
         u"\r\n<p>甲</p>\r\n\r\n <h2>乙</h2>\r\n",
         {u"<p>甲</p>", u"<h2>乙</h2>"}},
        {"text between elements, trimmed",
         u"<p>甲</p> 乙&nbsp; <b>丙</b><!--丁-->",
         {u"<p>甲</p>", u"乙&nbsp;", u"<b>丙</b>", u"<!--丁-->"}},
        {"implied end tags", u"<p>甲\r\n<p>乙\r\n", {u"<p>甲", u"<p>乙"}},
        {"pre keeps its last blanks", u"<pre>甲\r\n", {u"<pre>甲\r\n"}},
        // The table pushes 甲 out before itself: the two are one piece.
        {"foster parenting",
         u"<table>甲<tr><td>乙</td></tr></table><p>丙</p>",
         {u"<table>甲<tr><td>乙</td></tr></table>", u"<p>丙</p>"}},
        // <b> is reopened after </p>: what it holds stays with the paragraph.
        {"misnested formatting",
         u"<p>甲<b>乙</p>丙</b><p>丁</p>",
         {u"<p>甲<b>乙</p>丙</b>", u"<p>丁</p>"}},
        {"dropped tokens stay with the piece before them",
         u"<p>甲</p></span>\r\n<p>乙</p>",
         {u"<p>甲</p></span>", u"<p>乙</p>"}},
        // The inner link closes the outer one; the outer end tag is dropped
        // further on, and moving it could close something else.
        {"a link inside a link",
         u"<a href=1>甲<a href=2>乙</a>丙</a><p>丁</p>",
         {u"<a href=1>甲<a href=2>乙</a>丙</a>", u"<p>丁</p>"}},
        {"only blanks", u" \r\n\t ", {}},
        // The parser drops every tag: the article is one piece as written.
        {"nothing the parser keeps", u"<td></x></blockquote>", {u"<td></x></blockquote>"}},
    };
    // Pieces are trimmed of surrounding blanks except where the element keeps them, as pre does;
    // input holding only blanks gives no piece at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HtmlArticle article(c.html);
        EXPECT_EQ(Texts(article, article.Pieces()), c.pieces);
    }
}

// Sentence ends are found only in blocks whose full stops stand directly in them and whose markup
// the parser keeps as written. A block holding other blocks, a misnested one, one with a dropped
// token or one left open gives no block at all.
TEST(HtmlArticle, SentencesEndAtFullStopsDirectlyInAnInnermostBlock) {
    const struct {
        const char* name;
        std::u16string html;
        std::vector<Strings> blocks; // each block's sentences, then its tail
    } cases[] = {
        {"a paragraph", u"<p>甲。乙。。丙</p>", {{u"甲。", u"乙。。", u"丙"}}},
        {"inline elements stay with their sentence",
         u"<p>甲<b>乙。丙</b>丁。<a href=\"x。y\">戊</a>己。</p>",
         {{u"甲<b>乙。丙</b>丁。", u"<a href=\"x。y\">戊</a>己。", u""}}},
        {"an entity is no full stop", u"<li>甲&#12290;乙。</li>", {{u"甲&#12290;乙。", u""}}},
        {"a div with text of its own",
         u"<div>甲。乙。</div><div><p>丙。</p></div>",
         {{u"甲。", u"乙。", u""}, {u"丙。", u""}}},
        {"a block holding blocks is not innermost",
         u"<blockquote>甲。<p>乙。</p></blockquote><li>丙。<ul><li>丁。</li></ul>",
         {{u"乙。", u""}, {u"丁。", u""}}},
        {"table cells",
         u"<table><tr><td>甲。乙。</td><th>丙。</th></tr></table>",
         {{u"甲。", u"乙。", u""}, {u"丙。", u""}}},
        {"a misnested block has none", u"<p><b>甲</p><p>乙。丙。</p>", {}},
        {"nor one with a dropped token", u"<p>甲。<a>乙<a>丙</a>丁。</a>戊。</p>", {}},
        {"nor one with an element left open", u"<blockquote>甲。<b>乙。</blockquote>", {}},
    };
    // Rebuilds each block's sentences by cutting its content at the recorded ends; the last cut
    // runs to the content's end and is the tail, which is empty when the block ends on a full
    // stop. For <p>甲。乙。。丙</p> the ends fall after 甲。 and after 乙。。, so the doubled stop stays with
    // its sentence and 丙 is the tail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HtmlArticle article(c.html);
        std::vector<Strings> blocks;
        for (const HtmlArticle::Block& block : article.SentenceBlocks()) {
            Strings sentences;
            std::size_t at = block.content.begin;
            for (std::size_t end : block.ends) {
                sentences.push_back(c.html.substr(at, end - at));
                at = end;
            }
            sentences.push_back(c.html.substr(at, block.content.end - at));
            blocks.push_back(sentences);
        }
        EXPECT_EQ(blocks, c.blocks);
    }
}

TEST(HtmlArticle, AWholeDocumentsArticleIsItsBodysContent) {
    const std::u16string page = u"<!DOCTYPE html><html><head><title>甲</title></head>"
                                u"<body class=\"乙\">\r\n<p>丙</p>\r\n</body></html>\r\n尾";
    HtmlArticle article(page);
    // The page has a doctype, html and body, so the article is the body's content only: the head's
    // title and the 尾 after </html> lie outside it and outside the text content.
    EXPECT_TRUE(article.IsDocument());
    EXPECT_EQ(page.substr(article.Article().begin, article.Article().Size()), u"\r\n<p>丙</p>\r\n");
    EXPECT_EQ(article.TextContent(), u"丙");
    ASSERT_EQ(article.Pieces().size(), 1u);

    // A body tag after other content does not make a document; the article is then the whole
    // source.
    HtmlArticle fragment(u"<p>甲</p><body class=x>乙");
    EXPECT_FALSE(fragment.IsDocument());
    EXPECT_EQ(fragment.Article(), (SourceRange{0, fragment.Source().size()}));
}

TEST(HtmlArticle, RefusesOnlyWhatNestsTooDeep) {
    std::u16string deep, list, paragraphs;
    // The loop runs from 0 to kMaxNesting inclusive, opening one span past the limit, which must
    // throw HtmlArticleError.
    for (int i = 0; i <= HtmlArticle::kMaxNesting; ++i) {
        deep += u"<span>";
    }
    EXPECT_THROW(HtmlArticle{deep}, HtmlArticleError);
    // Elements the parser closes by itself, void elements and closed ones never nest.
    for (int i = 0; i < 20'000; ++i) {
        list += u"<li>甲<br><img src=x>";
        paragraphs += u"<p><b>乙</b></p>";
    }
    // Each li is closed by the next li start, so the list never grows deeper than ul, li and its
    // content, however many items there are.
    EXPECT_NO_THROW(HtmlArticle{u"<ul>" + list});
    EXPECT_NO_THROW(HtmlArticle{paragraphs});
}

TEST(HtmlArticle, EscapesTextForHtml) {
    // Only <, > and & are escaped, and the double quotes are left as they are.
    EXPECT_EQ(EscapeHtmlText(u"<img src=\"x\" onerror=a&b>"),
              u"&lt;img src=\"x\" onerror=a&amp;b&gt;");
}

namespace {

// Everything an article finds, written out to be compared; with `structure`
// only what the structure parse finds.
std::vector<std::string> Findings(const HtmlArticle& a, bool structure = false) {
    // Ranges are written as begin-end offsets, so any shift in a boundary shows up in the
    // comparison.
    auto range = [](const SourceRange& r) {
        return std::to_string(r.begin) + "-" + std::to_string(r.end);
    };
    std::vector<std::string> out{"article " + range(a.Article())};
    for (const SourceRange& r : a.Runs()) {
        out.push_back("run " + range(r));
    }
    for (const SourceRange& r : a.Pieces()) {
        out.push_back("piece " + range(r));
    }
    for (const HtmlArticle::Block& b : a.SentenceBlocks()) {
        std::string block = "block " + range(b.content);
        for (std::size_t end : b.ends) {
            block += " " + std::to_string(end);
        }
        out.push_back(block);
    }
    // The structure-only comparison stops here, leaving out attributes and text content.
    if (structure) {
        return out;
    }
    for (const HtmlArticle::Attribute& at : a.Attributes()) {
        out.push_back("attribute " + range(at.nameRange) + " " + range(at.value) + " " +
                      std::to_string(at.quoted) + " " + std::to_string(at.element.size()) + " " +
                      std::to_string(at.name.size()));
    }
    // The text content goes in as a hash, which keeps the compared lines short; a differing text
    // shows as a differing number.
    out.push_back("text " + std::to_string(std::hash<std::u16string>{}(a.TextContent())));
    return out;
}

} // namespace

// A long fragment may be parsed in two halves at once; whatever stands
// around the cut (markup the parser repairs, elements left open, a comment
// or raw text across it, CR LF), the article must be the one a single
// parse finds.
TEST(HtmlArticle, LongFragmentsFindWhatOneParseFinds) {
    const std::u16string block = u"<p class=\"t\">甲<b>乙。</b>丙。<a href=\"x&amp;y\">丁</a>"
                                 u"<img src=x alt=\"图\"></p>\r\n<ul><li>戊。</li></ul>\r\n"
                                 u"<table><tbody><tr><td>己。</td></tr></tbody></table>\r\n";
    // Each side of the middle gets half of kTwoThreadsFrom in blocks, plus eight more, so the
    // fragment is longer than kTwoThreadsFrom and the middle sits near its centre.
    const std::size_t blocks = HtmlArticle::kTwoThreadsFrom / block.size() / 2 + 8;
    const struct {
        const char* name;
        std::u16string middle;
    } cases[] = {
        {"nothing", u""},
        {"bold left open", u"<b>甲"},
        {"text a table pushes out", u"<table>甲<tr><td>乙</td></tr></table>"},
        {"a table left open", u"<table><tr><td>甲"},
        {"pre across the cut", u"<pre>\r\n甲"},
        {"a comment across the cut", u"<!-- </p>\r\n<p>"},
        {"misnested formatting", u"<p>甲<b>乙</p>丙</b>"},
        {"a stray end tag", u"</p></div>"},
        {"a link inside a link", u"<a href=1>甲<a href=2>乙</a>丙</a>"},
        {"template", u"<template><p>甲</p></template>"},
        {"svg", u"<svg><p>甲</p></svg>"},
        {"select", u"<select><option>甲</select>"},
        {"script", u"<script>a</p>\r\n<p>b"},
        {"textarea", u"<textarea></p>\r\n<p>"},
        {"plaintext", u"<plaintext>甲"},
        {"an unknown element", u"<x-y>甲</x-y>"},
        {"body and html tags", u"<body class=a><html lang=b></body></html>"},
        {"CR LF and blanks", u"<p>甲</p>\r\n \t\r\n"},
    };
    for (const auto& c : cases) {
        // The middle is also moved one block earlier and one block later, so the stretch under
        // test falls on different sides of wherever the halves are split.
        for (std::size_t before : {blocks - 1, blocks, blocks + 1}) {
            SCOPED_TRACE(std::string(c.name) + ", blocks before: " + std::to_string(before));
            std::u16string html;
            for (std::size_t k = 0; k < before; ++k) {
                html += block;
            }
            html += c.middle;
            for (std::size_t k = 0; k < blocks; ++k) {
                html += block;
            }
            // The same source is parsed with one thread and with two. The structure-only parse
            // with two threads is then checked against the one-thread full parse on structure
            // alone.
            const HtmlArticle one(html, HtmlArticle::Parts::All, HtmlArticle::Threads::One);
            const HtmlArticle two(html, HtmlArticle::Parts::All, HtmlArticle::Threads::Two);
            EXPECT_EQ(Findings(two), Findings(one));
            const HtmlArticle structure(html, HtmlArticle::Parts::Structure,
                                        HtmlArticle::Threads::Two);
            EXPECT_EQ(Findings(structure, true), Findings(one, true));
        }
    }
}

// The structure alone is found from a cheaper parse, in which every
// stretch of non-ASCII characters stands as one character: whatever state
// the tokenizer is in when such a stretch comes (a tag's name, an
// attribute, a character reference, a comment, raw text, a table's text)
// and whatever those characters are (blanks of other scripts, controls,
// noncharacters, surrogates, a byte order mark), it must find what the
// full parse finds.
TEST(HtmlArticle, TheStructureIsTheFullParses) {
    // A lone high surrogate, not a valid character on its own, fed in wherever the tokenizer meets
    // non-ASCII text.
    const std::u16string lone(1, char16_t{0xD800}); // half a surrogate pair
    const std::vector<std::u16string> pieces = {
        u"<p>甲。乙。</p>",
        u"<中>甲</中>",
        u"</中>",
        u"<!中>",
        u"<?中?>",
        u"<p中 class=a>甲。乙。</p中>",
        u"<x中y>甲。</x中y>",
        u"<x中y>甲。</x中y >",
        u"<div 中=1 a中b=\"中\" c=中 d='中'>甲。乙。</div>",
        u"&中;",
        u"&amp中",
        u"&#中;",
        u"&#x中;",
        u"&lowbar;_",
        u"&中&amp;中&#12290;中。",
        u"<!--中-->",
        u"<!-中->",
        u"<!--中--!>",
        u"<!DOCTYPE 中>",
        u"<script><!--中<script>中</script>中</script>",
        u"<textarea></textarea中>甲</textarea>",
        u"<title>中</title中></title>",
        u"<table>中<tr><td>甲。</td></tr>乙</table>",
        u"<table> \u3000<tr><td>甲</td></tr></table>",
        u"<table><tr>\u00A0<td>甲</td></tr></table>",
        u"\uFEFF<p>甲。</p>",
        u"<p>\uFEFF甲\u0085乙\uFDD0丙" + lone + u"丁\U0001F600戊\uFFFD。己。</p>",
        u"<p>甲\0乙。丙。</p>",
        u"<pre>\n中。甲。</pre>",
        u"<select>中<option>甲</select>",
        u"<svg><中/>甲</svg>",
        u"<math><mi>中</mi></math>",
        u"<a href=1>中<a href=2>乙。</a>丙。</a>",
        u"<b>中<p>乙。</b>丙。</p>",
        u"<ul><li>甲。<li>乙。</ul>",
        u"<h2>甲。</h2中>乙。",
        u"<p>甲<br中>乙。丙。</p>",
        u"中 \t\r\n",
        u"\r\n",
    };
    for (const std::u16string& piece : pieces) {
        // Each piece is tried alone, inside a div between text, between two paragraphs, and inside
        // a whole document. It is therefore met at a fragment's top level, within a block and
        // within a body.
        for (const std::u16string& html :
             {piece, u"<div>甲。" + piece + u"乙。</div>", u"<p>前。</p>" + piece + u"<p>后。</p>",
              u"<!DOCTYPE html><html><body>" + piece + u"</body></html>"}) {
            // The trace narrows each code unit to a char, which is enough to tell cases apart.
            SCOPED_TRACE(std::string(html.begin(), html.end()));
            const HtmlArticle all(html, HtmlArticle::Parts::All, HtmlArticle::Threads::One);
            const HtmlArticle structure(html, HtmlArticle::Parts::Structure,
                                        HtmlArticle::Threads::One);
            EXPECT_EQ(Findings(structure, true), Findings(all, true));
        }
    }
    // Random mixtures of the same material.
    const std::vector<std::u16string> bits = {
        u"<",  u">",    u"</", u"/",      u"=",      u"\"",     u"'",      u"&",   u";",
        u"#",  u"x",    u"-",  u"!",      u"?",      u" ",      u"\r\n",   u"\t",  u"p",
        u"b",  u"td",   u"tr", u"table",  u"li",     u"div",    u"script", u"pre", u"a",
        u"中", u"甲乙", u"。", u"\u3000", u"\uFEFF", u"\u0085", lone,      u"_",   u"amp",
    };
    // A fixed-seed linear congruential generator, so the random rounds are the same on every run.
    // The higher bits are taken because the low bits of such a generator repeat in short cycles.
    uint32_t state = 12345;
    auto next = [&state](uint32_t n) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % n;
    };
    for (int round = 0; round < 3000; ++round) {
        std::u16string html;
        const uint32_t length = 1 + next(40);
        for (uint32_t k = 0; k < length; ++k) {
            // About one item in three is a whole piece and the rest are single bits, mixing
            // well-formed fragments with stray markup characters.
            html += next(3) == 0 ? pieces[next(pieces.size())] : bits[next(bits.size())];
        }
        SCOPED_TRACE(std::string(html.begin(), html.end()));
        const HtmlArticle all(html, HtmlArticle::Parts::All, HtmlArticle::Threads::One);
        const HtmlArticle structure(html, HtmlArticle::Parts::Structure, HtmlArticle::Threads::One);
        // ASSERT rather than EXPECT stops the loop at the first mixture that differs.
        ASSERT_EQ(Findings(structure, true), Findings(all, true));
    }
}
