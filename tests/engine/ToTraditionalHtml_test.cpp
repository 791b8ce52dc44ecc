/*
 * Tests the HTML conversion to Traditional Chinese by exact expected output, by a second pass that
 * must change nothing, by the chosen standard, by very deep nesting, and by a check against an
 * independent parser. For that check, Parse encodes a source as UTF-8 and Walk visits the libgumbo
 * tree, splitting it into a Parsed list of markup and a list of text.
 * ExpectMarkupKeptAndTextConverted parses the source and its conversion. The markup lists must be
 * equal, and each text of the result must be the plain conversion of the text at the same index in
 * the source.
 */
#include <gtest/gtest.h>

#include <gumbo.h>

#include <cctype>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/HtmlTraditional.h"
#include "engine/ToTraditional.h"
#include "tests/support/OpenccReference.h"

using namespace rewrix::engine;
using rewrix::test::FromUtf8;
using rewrix::test::ToUtf8;

namespace {

// What an HTML parser (libgumbo, on its own) finds in a source: the markup,
// which must come back byte for byte, and the text and attribute values,
// which must come back converted.
struct Parsed {
    // Each element adds an opening entry and a closing entry, even where the source omitted the
    // end tag. Both sides are parsed alike, so this compares the tree the parser builds rather
    // than the raw bytes.
    std::vector<std::string> markup; // tags as written, kept attribute values, comments, code
    // Compared index by index, so the order in which Walk visits nodes and attributes must be the
    // same for both sources.
    std::vector<std::string> text;   // text nodes and converted attribute values, decoded
};

// The attributes whose values lead somewhere, name what the page refers to
// or hold code, as the conversion's header lists them.
bool KeptAttribute(const std::string& name, const std::string& value, bool refresh) {
    // Names matched exactly. Further kept names come from the prefix and suffix rules and the
    // value check below.
    static const std::set<std::string> kKept = {"href",
                                                "src",
                                                "action",
                                                "cite",
                                                "poster",
                                                "srcset",
                                                "formaction",
                                                "data",
                                                "background",
                                                "longdesc",
                                                "usemap",
                                                "codebase",
                                                "manifest",
                                                "ping",
                                                "archive",
                                                "classid",
                                                "profile",
                                                "xlink:href",
                                                "imagesrcset",
                                                "data-original",
                                                "data-srcset",
                                                "id",
                                                "name",
                                                "class",
                                                "for",
                                                "form",
                                                "list",
                                                "headers",
                                                "itemref",
                                                "itemid",
                                                "slot",
                                                "is",
                                                "part",
                                                "exportparts",
                                                "aria-labelledby",
                                                "aria-describedby",
                                                "aria-controls",
                                                "aria-owns",
                                                "aria-activedescendant",
                                                "aria-flowto",
                                                "aria-details",
                                                "aria-errormessage",
                                                "style"};
    // Catches names such as data-src that no list entry names, because "data-src" ends with "src".
    auto endsWith = [&](const char* end) { return name.ends_with(end); };
    const std::size_t first = value.find_first_not_of(" \t\n\f\r");
    std::string start = first == std::string::npos ? std::string() : value.substr(first);
    // Lowercased so that a value starting "HTTPS:" is kept like "https:".
    for (char& c : start) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const char* scheme :
         {"http:", "https:", "ftp:", "file:", "mailto:", "data:", "javascript:", "//"}) {
        if (start.starts_with(scheme)) {
            return true;
        }
    }
    // The "on" prefix covers event handlers such as onclick. content is kept only when the element
    // also carries http-equiv, so "5;url=/头发/" stays while a description's content is converted.
    return kKept.count(name) > 0 || name.starts_with("on") || endsWith("src") || endsWith("href") ||
           endsWith("url") || (refresh && name == "content");
}

// Recursion runs once per tree level, so only the shallow fixtures here are walked. code is
// inherited: once inside a script-like element, every descendant text is recorded as markup.
void Walk(const GumboNode* node, bool code, Parsed& parsed) {
    if (node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE) {
        const GumboElement& e = node->v.element;
        // Elements with no source text (null original_tag) get an empty name. Both sides then
        // record such parser-inserted elements alike.
        std::string name(e.original_tag.data == nullptr ? "" : gumbo_normalized_tagname(e.tag));
        // Unknown tags such as "x发" have no normalized name. gumbo_tag_from_original_text trims
        // the original "<x发 …>" down to the name itself.
        if (e.tag == GUMBO_TAG_UNKNOWN && e.original_tag.data != nullptr) {
            GumboStringPiece piece = e.original_tag;
            gumbo_tag_from_original_text(&piece);
            name.assign(piece.data, piece.length);
        }
        std::string tag = "<" + name;
        // All attributes are scanned first, because http-equiv may come after the content it
        // governs.
        bool refresh = false;
        for (unsigned i = 0; i < e.attributes.length; ++i) {
            refresh = refresh ||
                      std::string(static_cast<const GumboAttribute*>(e.attributes.data[i])->name) ==
                          "http-equiv";
        }
        for (unsigned i = 0; i < e.attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(e.attributes.data[i]);
            // The name is always written. A converted value goes to text instead, so it is
            // compared after conversion rather than byte for byte.
            tag += std::string(" ") + a->name;
            if (KeptAttribute(a->name, a->value, refresh)) {
                tag += std::string("=") + a->value;
            } else {
                parsed.text.push_back(a->value);
            }
        }
        // The closing entry is pushed after the children in every case, so nesting shows in the
        // markup list.
        parsed.markup.push_back(tag + ">");
        // Text under these elements is compared as markup. pre, code, textarea and title are not
        // listed, so their text must be converted.
        const bool inner = code || e.tag == GUMBO_TAG_SCRIPT || e.tag == GUMBO_TAG_STYLE ||
                           e.tag == GUMBO_TAG_IFRAME || e.tag == GUMBO_TAG_NOEMBED ||
                           e.tag == GUMBO_TAG_NOFRAMES;
        for (unsigned i = 0; i < e.children.length; ++i) {
            Walk(static_cast<const GumboNode*>(e.children.data[i]), inner, parsed);
        }
        parsed.markup.push_back("</" + name + ">");
        return;
    }
    // The document node only forwards to its children, with code unchanged.
    if (node->type == GUMBO_NODE_DOCUMENT) {
        for (unsigned i = 0; i < node->v.document.children.length; ++i) {
            Walk(static_cast<const GumboNode*>(node->v.document.children.data[i]), code, parsed);
        }
        return;
    }
    // Every other node type is read through v.text: comments, CDATA, text and whitespace.
    const std::string text = node->v.text.text;
    if (node->type == GUMBO_NODE_COMMENT) {
        parsed.markup.push_back("<!--" + text + "-->");
    } else if (code || node->type == GUMBO_NODE_CDATA) {
        parsed.markup.push_back(text);
    } else {
        // Whitespace nodes land here too, and the conversion must leave them unchanged.
        parsed.text.push_back(text);
    }
}

// gumbo reads bytes, hence the UTF-8 copy. Walk copies every string into parsed before the output
// is destroyed.
Parsed Parse(const std::u16string& html) {
    const std::string bytes = ToUtf8(html);
    GumboOutput* output =
        gumbo_parse_with_options(&kGumboDefaultOptions, bytes.data(), bytes.size());
    Parsed parsed;
    Walk(output->document, false, parsed);
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return parsed;
}

// The parser's view of `before` and of its conversion agree: the same
// markup, and each text converted as the plain conversion converts it.
void ExpectMarkupKeptAndTextConverted(const std::u16string& before, const std::u16string& after,
                                      TraditionalStandard standard = TraditionalStandard::General) {
    // Both sides go through the same parser, so parser repairs such as implied tags cancel out.
    Parsed was = Parse(before), is = Parse(after);
    EXPECT_EQ(was.markup, is.markup);
    // A differing count would shift every later pair, so this is fatal.
    ASSERT_EQ(was.text.size(), is.text.size());
    for (std::size_t i = 0; i < was.text.size(); ++i) {
        // Each node is converted on its own. Results that depend on text across a tag boundary
        // would show here as a mismatch.
        EXPECT_EQ(ToUtf8(ToTraditional(FromUtf8(was.text[i]), standard)), is.text[i]);
    }
}

} // namespace

// Exact expected output for each case. Links, comments, code and markup-like text after a cut-off
// stay byte for byte, while reader-visible text and text attributes are converted.
TEST(ToTraditionalHtml, ConvertsWhatAReaderReadsAndKeepsLinksCommentsAndCode) {
    const struct {
        const char* name;
        std::u16string html, expected;
    } cases[] = {
        {"comments stay", u"<p>头发<!-- 头发 --></p><!--->头发<!-->头发",
         u"<p>頭髮<!-- 头发 --></p><!--->頭髮<!-->頭髮"},
        {"character references stay", u"<p>头&nbsp;发&#21457;&amp;发展</p>",
         u"<p>頭&nbsp;發&#21457;&amp;發展</p>"},
        {"addresses keep their Chinese, text attributes are converted",
         u"<a href=\"/文章/头发.html\" title=\"头发\">头发</a><img src=图/头发.png alt=头发>"
         u"<img srcset=\"头发.png 2x\" data-src=\"头发.png\"><form action=\"/发\"><input "
         u"value=\"发送\" "
         u"placeholder='头发'></form><blockquote cite=\"头发\"></blockquote><video "
         u"poster=\"头发.jpg\">",
         u"<a href=\"/文章/头发.html\" title=\"頭髮\">頭髮</a><img src=图/头发.png alt=頭髮>"
         u"<img srcset=\"头发.png 2x\" data-src=\"头发.png\"><form action=\"/发\"><input "
         u"value=\"發送\" "
         u"placeholder='頭髮'></form><blockquote cite=\"头发\"></blockquote><video "
         u"poster=\"头发.jpg\">"},
        {"names the page refers to and code stay",
         u"<h2 id=\"第一发\" class=\"头发\" style=\"font-family:'微软雅黑'\" "
         u"onclick=\"f('发')\">头发</h2>"
         u"<a href=\"#第一发\">发</a>",
         u"<h2 id=\"第一发\" class=\"头发\" style=\"font-family:'微软雅黑'\" "
         u"onclick=\"f('发')\">頭髮</h2>"
         u"<a href=\"#第一发\">發</a>"},
        {"values written as addresses stay, whatever their attribute",
         u"<meta property=\"og:image\" content=\"https://例.cn/头发.png\">"
         u"<img data-original=\"//例.cn/发.png\" data-lazy=\" http://例.cn/发.png\" alt=\"发\">",
         u"<meta property=\"og:image\" content=\"https://例.cn/头发.png\">"
         u"<img data-original=\"//例.cn/发.png\" data-lazy=\" http://例.cn/发.png\" alt=\"發\">"},
        {"a script that writes a script ends at its own end tag",
         u"<script><!-- document.write(\"<script>x='发'</script>\"); s='发' --></script>发"
         u"<script><!-->s='发'</script>发",
         u"<script><!-- document.write(\"<script>x='发'</script>\"); s='发' --></script>發"
         u"<script><!-->s='发'</script>發"},
        {"pre and code are read, so converted", u"<pre>头发</pre><code>发展</code>",
         u"<pre>頭髮</pre><code>發展</code>"},
        {"script and style are code",
         u"<script>var s = \"头发\"; if (a<b) {}</script>"
         u"<style>.头发 { content: \"发\" }</style>发",
         u"<script>var s = \"头发\"; if (a<b) {}</script><style>.头发 { content: \"发\" "
         u"}</style>發"},
        {"a whole document: title and description converted, head links and scripts kept",
         u"<!DOCTYPE html><html lang=\"zh\"><head><meta charset=\"utf-8\"><title>头发 &amp; "
         u"发展</title>"
         u"<meta name=\"description\" content=\"头发\"><meta http-equiv=\"refresh\" "
         u"content=\"5;url=/头发/\"><link rel=\"stylesheet\" href=\"头发.css\"></head>\n"
         u"<body><p>头发</p></body></html>\n<!-- 头发 -->",
         u"<!DOCTYPE html><html lang=\"zh\"><head><meta charset=\"utf-8\"><title>頭髮 &amp; "
         u"發展</title>"
         u"<meta name=\"description\" content=\"頭髮\"><meta http-equiv=\"refresh\" "
         u"content=\"5;url=/头发/\"><link rel=\"stylesheet\" href=\"头发.css\"></head>\n"
         u"<body><p>頭髮</p></body></html>\n<!-- 头发 -->"},
        {"RCDATA is text, markup-like or not", u"<textarea><b title=\"发\">头发</b></textarea>",
         u"<textarea><b title=\"發\">頭髮</b></textarea>"},
        {"SVG text converted, its links and style sheets kept",
         u"<svg><style>.发{}</style><a xlink:href=\"发.html\"><text>头发</text></a>"
         u"<![CDATA[发]]></svg><p>头发</p>",
         u"<svg><style>.发{}</style><a xlink:href=\"发.html\"><text>頭髮</text></a>"
         u"<![CDATA[发]]></svg><p>頭髮</p>"},
        {"a '<' that is text", u"<p>1 < 2 头发 <3 发</p>", u"<p>1 < 2 頭髮 <3 發</p>"},
        {"cut off inside a tag: the rest stays", u"<p>头发<a title=\"发", u"<p>頭髮<a title=\"发"},
        {"cut off inside a comment", u"头发<!-- 发", u"頭髮<!-- 发"},
        {"tag and attribute names stay, whatever their characters", u"<x发 发=\"发\">发</x发>",
         u"<x发 发=\"發\">發</x发>"},
        {"a '<' before a character that starts no tag is text", u"<发>", u"<發>"},
        {"plaintext: all the rest is text", u"<plaintext><a href=\"发\">发",
         u"<plaintext><a href=\"發\">發"},
        {"empty", u"", u""},
    };
    for (const auto& c : cases) {
        // The case name labels any failure, because one case failing does not stop the loop.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ToUtf8(HtmlToTraditional(c.html)), ToUtf8(c.expected));
    }
}

// For each pair, the title and the body text are converted and the href keeps the simplified form.
// Converting the result again must give the same string, so an already traditional input is left
// as it is.
TEST(ToTraditionalHtml, TheExamplesConvertRightOnTheFirstPassAndStayOnTheSecond) {
    const struct {
        std::u16string simplified, traditional;
    } cases[] = {
        {u"万里长城", u"萬里長城"}, {u"马里兰州", u"馬里蘭州"}, {u"托马斯", u"托馬斯"},
        {u"燕燕于飞", u"燕燕于飛"}, {u"苎麻", u"苧麻"},
    };
    for (const auto& c : cases) {
        const std::u16string html = u"<p title=\"" + c.simplified + u"\">" + c.simplified +
                                    u"</p><a href=\"" + c.simplified + u"\"></a>";
        const std::u16string expected = u"<p title=\"" + c.traditional + u"\">" + c.traditional +
                                        u"</p><a href=\"" + c.simplified + u"\"></a>";
        const std::u16string once = HtmlToTraditional(html);
        EXPECT_EQ(ToUtf8(once), ToUtf8(expected));
        EXPECT_EQ(ToUtf8(HtmlToTraditional(once)), ToUtf8(expected));
    }
}

// The chosen standard reaches attribute values as well as text, for example title "软件" becomes
// "軟體" under TaiwanPhrases.
TEST(ToTraditionalHtml, EachStandardAppliesToTextAndAttributes) {
    EXPECT_EQ(HtmlToTraditional(u"<p title=\"软件\">信息</p>", TraditionalStandard::TaiwanPhrases),
              u"<p title=\"軟體\">資訊</p>");
    EXPECT_EQ(HtmlToTraditional(u"<p title=\"台湾\">台湾</p>", TraditionalStandard::HongKong),
              u"<p title=\"台灣\">台灣</p>");
}

// 200,000 nested divs, far deeper than a recursive tree walk such as Walk would handle here.
TEST(ToTraditionalHtml, AnyDepthIsConvertedInOnePass) {
    // The rewrite refuses sources nested this deep; the conversion builds no
    // tree, so depth costs it nothing.
    std::u16string html;
    for (int i = 0; i < 200000; ++i) {
        html += u"<div>";
    }
    html += u"头发<a href=\"发\">";
    const std::u16string converted = HtmlToTraditional(html);
    const std::u16string end = u"頭髮<a href=\"发\">";
    // Only the tail is checked: the text after the divs is converted and the href value is kept.
    EXPECT_EQ(converted.substr(converted.size() - end.size()), end);
    // "头发" to "頭髮" keeps the length in UTF-16 units, so any dropped or added markup would change
    // the size.
    EXPECT_EQ(converted.size(), html.size());
}

// Hand-written fixtures first: misnested tags, implied end tags, select, and a script that writes
// a script. Random articles follow.
TEST(ToTraditionalHtml, TheParserFindsTheSameMarkupAfterwards) {
    // Pieces joined by "+": each fixture is one source.
    const std::u16string fixtures[] = {
        u"<p class=\"lead\">头发<b>发展</b>，<a href=\"/文章/发.html\" title=\"发展\">发</a>。</p>",
        u"<table><tr><td>头发</td><td title=发>发</td></tr></table>里面<!--发-->",
        u"<ul><li>发<li>头<ol><li>干燥</ol></ul><pre>\n头发</pre><code>发</code>",
        std::u16string(u"<!DOCTYPE html><html><head><title>发</title><script>x=\"发\"</script>") +
            u"</head><body><div id=\"发\" data-x=\"发\">头发</div><img src=\"发.png\" " +
            u"alt=\"发\"></body></html>",
        u"<p>发</span>头<b>发<i>发</b>发</i>甲&amp;发</p><select><option value=\"发\">发</select>",
        std::u16string(u"<script><!-- w(\"<script>x='发'</script>\"); s='发' --></script>发") +
            u"<script><!-->s='发'</script>发<title>发<b>发</title><textarea>发</textarea>" +
            u"<svg><style>发</style><text>发</text><foreignObject><p>发<style>发</style>" +
            u"</foreignObject></svg>发<math><mi>发</mi></math>",
    };
    for (const std::u16string& html : fixtures) {
        SCOPED_TRACE(ToUtf8(html));
        ExpectMarkupKeptAndTextConverted(html, HtmlToTraditional(html));
    }

    // Generated articles: OpenCC's phrases in random markup.
    std::vector<std::u16string> phrases = rewrix::test::OpenccPhrases("STPhrases");
    // Guards against a missing or truncated phrase file, which would make the generated articles
    // trivial.
    ASSERT_GT(phrases.size(), 1000u);
    // A fixed seed makes every run build the same 300 articles.
    std::mt19937 random(16);
    auto phrase = [&] { return phrases[random() % phrases.size()]; };
    const std::vector<std::u16string> open = {u"<p>",         u"<div class=\"c\">",
                                              u"<b>",         u"<i>",
                                              u"<span>",      u"<li>",
                                              u"<h2>",        u"<pre>",
                                              u"<code>",      u"<td>",
                                              u"<blockquote>"};
    for (int n = 0; n < 300; ++n) {
        std::u16string html;
        for (int k = 0; k < 12; ++k) {
            // Cases 0 to 5 each come up in one draw of nine. The default covers the other three,
            // so open tags with text are the most common piece.
            switch (random() % 9) {
            case 0:
                html += u"<a href=\"/" + phrase() + u".html\" title=\"" + phrase() + u"\">";
                break;
            case 1:
                html += u"<img src=\"" + phrase() + u".png\" alt='" + phrase() + u"'>";
                break;
            case 2:
                html += u"<!-- " + phrase() + u" -->";
                break;
            case 3:
                html += u"&nbsp;" + phrase() + u"&#x4E2D;";
                break;
            case 4:
                html += u"<script>s=\"" + phrase() + u"\"</script>";
                break;
            case 5:
                // Dropping the '<' turns an open tag into an end tag. "<div class=\"c\">" gives
                // "</div class=\"c\">", an end tag that carries an attribute.
                html += u"</" + open[random() % open.size()].substr(1);
                break;
            default:
                html += open[random() % open.size()] + phrase() + u"，" + phrase();
                break;
            }
        }
        SCOPED_TRACE(ToUtf8(html));
        ExpectMarkupKeptAndTextConverted(html, HtmlToTraditional(html));
        // Stops at the first failing article, so the log holds one trace instead of up to 300.
        if (HasFailure()) {
            break;
        }
    }
}
