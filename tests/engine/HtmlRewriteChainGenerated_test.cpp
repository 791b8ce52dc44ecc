// Thousands of generated HTML articles through the rich page's chain. The
// generator knows what it wrote (which stretches are markup, which are text
// that may change), so the expected results come from the generator and the
// plain entry-after-entry synonym pass, not from the code under test.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

#include "RecordingProgress.h"
#include "engine/HtmlRewriteChain.h"
#include "engine/ReplaceSynonyms.h"

using namespace rewrix::engine;

namespace {

// One stretch of generated source. Markup is left as written, Text may be rewritten by synonyms,
// and Kept is text inside pre or code, which must come out unchanged.
struct Token {
    enum Kind { Markup, Text, Kept } kind; // Kept: text that is never rewritten
    std::u16string text;
};

// One article: its tokens, the source of each top-level block and of each
// inline element.
struct Article {
    std::vector<Token> tokens;
    // blocks holds the exact source of each top-level block, which a paragraph shuffle must keep
    // whole. inlines holds the source of every br, img and inline element at any depth, which any
    // shuffle must keep whole.
    std::vector<std::u16string> blocks;
    std::vector<std::u16string> inlines;

    std::u16string Source() const {
        std::u16string s;
        for (const Token& t : tokens) {
            s += t.text;
        }
        return s;
    }
};

// Builds random articles from a seeded mt19937, so each seed gives the same articles on every run.
// Make drives recursive Block and Inline calls that append tokens through Emit to the article
// being built, recording block and inline sources as they close.
class Generator {
public:
    explicit Generator(std::uint32_t seed) : random_(seed) {}

    Article Make() {
        Article a;
        // article_ points at this local article only while Make runs; every Emit below appends to
        // it.
        article_ = &a;
        const int blocks = Pick(1, 6);
        for (int i = 0; i < blocks; ++i) {
            // Blocks are joined by a CR LF markup token, which belongs to no block's source.
            if (i > 0) {
                Emit(Token::Markup, u"\r\n");
            }
            const std::size_t first = a.tokens.size();
            Block(0);
            std::u16string source;
            for (std::size_t t = first; t < a.tokens.size(); ++t) {
                source += a.tokens[t].text;
            }
            a.blocks.push_back(source);
        }
        return a;
    }

private:
    // Both ends are included: Pick(1, 6) gives 1 to 6.
    int Pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

    // Picks an element uniformly; the list must not be empty.
    template <typename T> const T& Any(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(Pick(0, static_cast<int>(items.size()) - 1))];
    }

    void Emit(Token::Kind kind, std::u16string text) {
        article_->tokens.push_back({kind, std::move(text)});
    }

    std::u16string Attributes() {
        static const std::vector<std::u16string> kNames = {u"title", u"class",    u"data-x",
                                                           u"id",    u"tabindex", u"lang"};
        // The values include dictionary words, full stops, entity text and the word p, so a
        // rewrite or a sentence cut that reaches into an attribute changes the markup and fails
        // the checks.
        static const std::vector<std::u16string> kValues = {
            u"x。y",     u"a|b",    u"美丽", u"p",        u"href",  u"-1",
            u"&AMP;amp", u"好。好", u"",     u"&#12290;", u"文字 p"};
        std::u16string s;
        const int count = Pick(0, 2);
        for (int i = 0; i < count; ++i) {
            s += u" " + Any(kNames) + u"=\"" + Any(kValues) + u"\"";
        }
        return s;
    }

    void Text(bool kept) {
        static const std::vector<std::u16string> kLiteral = {
            u"美丽", u"。", u"。。", u"|",  u"好", u"文字", u"p",    u"-1", u"href",
            u"甲",   u"乙", u"甲乙", u"佳", u" ",  u"amp",  u"\r\n", u"，"};
        static const std::vector<std::u16string> kEntities = {
            u"&nbsp;", u"&#12290;", u"&quot;", u"&#x7C;", u"&copy;", u"&AMP;", u"&LT;"};
        const int count = Pick(1, 6);
        for (int i = 0; i < count; ++i) {
            // One item in six is an entity, emitted as markup because the expected output never
            // rewrites it; the rest are literal pieces, many of them dictionary words.
            if (Pick(0, 5) == 0) {
                Emit(Token::Markup, Any(kEntities));
            } else {
                Emit(kept ? Token::Kept : Token::Text, Any(kLiteral));
            }
        }
    }

    void Inline(int depth, bool kept) {
        // Below depth 3 the draw covers cases 0 to 7; from depth 3 only cases 0 and 1, which are
        // plain text, so the recursion always ends. Cases 5 to 7 fall through to a wrapping
        // element.
        switch (Pick(0, depth > 2 ? 1 : 7)) {
        case 0:
        case 1:
            Text(kept);
            return;
        case 2:
            Emit(Token::Markup, u"<br>");
            article_->inlines.push_back(u"<br>");
            return;
        case 3: {
            const std::u16string img =
                u"<img src=\"data:image/png;base64,AAAA\" alt=\"美丽。p\"" + Attributes() + u">";
            Emit(Token::Markup, img);
            article_->inlines.push_back(img);
            return;
        }
        case 4:
            Comment();
            return;
        default:
            break;
        }
        static const std::vector<std::u16string> kNames = {u"b",      u"i",  u"span", u"a",
                                                           u"strong", u"em", u"code"};
        const std::u16string name = Any(kNames);
        const std::size_t first = article_->tokens.size();
        std::u16string open = u"<" + name + Attributes();
        // Links get an href holding dictionary words, p and a full stop, all of which must stay as
        // written.
        if (name == u"a") {
            open += u" href=\"http://www.example.com/美丽。p|-1\"";
        }
        Emit(Token::Markup, open + u">");
        const int children = Pick(1, 3);
        for (int i = 0; i < children; ++i) {
            // Everything under a code element is kept text, whatever its depth.
            Inline(depth + 1, kept || name == u"code");
        }
        Emit(Token::Markup, u"</" + name + u">");
        // The element's source runs from its start tag to its end tag, nested tokens included.
        std::u16string source;
        for (std::size_t t = first; t < article_->tokens.size(); ++t) {
            source += article_->tokens[t].text;
        }
        article_->inlines.push_back(source);
    }

    void Comment() { Emit(Token::Markup, u"<!-- 美丽。| p &amp; -1 -->"); }

    void Inlines(int count) {
        for (int i = 0; i < count; ++i) {
            Inline(0, false);
        }
    }

    void Block(int depth) {
        static const std::vector<std::u16string> kSimple = {u"p", u"h2", u"h3", u"blockquote",
                                                            u"figcaption"};
        // Past depth 1 only simple blocks are drawn, which bounds div nesting. Cases 0 to 2 make
        // simple blocks, 3 makes lists, 4 tables, 5 pre, and the default makes a div.
        switch (Pick(0, depth > 1 ? 2 : 6)) {
        case 0:
        case 1:
        case 2: {
            const std::u16string name = Any(kSimple);
            Emit(Token::Markup, u"<" + name + Attributes() + u">");
            Inlines(Pick(1, 6));
            Emit(Token::Markup, u"</" + name + u">");
            return;
        }
        case 3: {
            const std::u16string name = Pick(0, 1) ? u"ul" : u"ol";
            Emit(Token::Markup, u"<" + name + u">");
            for (int i = Pick(1, 3); i > 0; --i) {
                Emit(Token::Markup, u"<li" + Attributes() + u">");
                Inlines(Pick(1, 4));
                Emit(Token::Markup, u"</li>");
            }
            Emit(Token::Markup, u"</" + name + u">");
            return;
        }
        case 4: {
            Emit(Token::Markup, u"<table" + Attributes() + u">");
            if (Pick(0, 1)) {
                Emit(Token::Markup, u"<caption>");
                Inlines(1);
                Emit(Token::Markup, u"</caption>");
            }
            Emit(Token::Markup, u"<tbody>");
            for (int r = Pick(1, 3); r > 0; --r) {
                Emit(Token::Markup, u"<tr>");
                for (int c = Pick(1, 2); c > 0; --c) {
                    const std::u16string cell = Pick(0, 3) ? u"td" : u"th";
                    Emit(Token::Markup, u"<" + cell + u" colspan=\"1\">");
                    Inlines(Pick(1, 3));
                    Emit(Token::Markup, u"</" + cell + u">");
                }
                Emit(Token::Markup, u"</tr>");
            }
            Emit(Token::Markup, u"</tbody></table>");
            return;
        }
        case 5:
            Emit(Token::Markup, u"<pre" + Attributes() + u">");
            // pre holds only kept text.
            Text(true);
            Emit(Token::Markup, u"</pre>");
            return;
        default:
            Emit(Token::Markup, u"<div" + Attributes() + u">");
            // A div holds either inline content or one or two nested blocks, never both.
            if (Pick(0, 1)) {
                Inlines(Pick(1, 4));
            } else {
                for (int i = Pick(1, 2); i > 0; --i) {
                    Block(depth + 1);
                }
            }
            Emit(Token::Markup, u"</div>");
            return;
        }
    }

    std::mt19937 random_;
    Article* article_ = nullptr;
};

const DictTable& Table() {
    // Built once and shared. Several words (p, href, amp, nbsp, div, title, -1 and |) also appear
    // in markup the generator writes, so any rewrite outside text shows up in the markup checks.
    static const DictTable kTable({
        {u"美丽", u"漂亮"},
        {u"好", u"<b>\"佳&</b>"}, // a replacement full of markup characters
        {u"佳", u"优"},           // chains inside a text node, left to right
        {u"文字", u"文"},
        {u"p", u"P"},
        {u"-1", u"⑴"},
        {u"href", u"HREF"},
        {u"amp", u"AMP"},
        {u"nbsp", u"NBSP"},
        {u"|", u"丨"},
        {u"甲乙", u"<甲>"},
        {u"div", u"DIV"},
        {u"title", u"题"},
    });
    return kTable;
}

// The markup of a source the generator or the chain wrote: tags, comments
// and character references, in order. Text holds no "<" (the generator writes
// none, the chain escapes what it inserts), and the character references the
// chain writes for inserted text are left out.
std::vector<std::u16string> Markup(const std::u16string& s) {
    // Relies on text holding no < and on every tag, comment and reference being closed. &amp;,
    // &lt; and &gt; are dropped because the chain writes them when escaping inserted text, while
    // the generator's own entities use other spellings such as &AMP; and &LT;.
    std::vector<std::u16string> markup;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == u'<') {
            std::size_t end =
                s.compare(i, 4, u"<!--") == 0 ? s.find(u"-->", i) + 3 : s.find(u'>', i) + 1;
            markup.push_back(s.substr(i, end - i));
            i = end;
        } else if (s[i] == u'&') {
            std::size_t end = s.find(u';', i) + 1;
            std::u16string entity = s.substr(i, end - i);
            if (entity != u"&amp;" && entity != u"&lt;" && entity != u"&gt;") {
                markup.push_back(entity);
            }
            i = end;
        } else {
            ++i;
        }
    }
    return markup;
}

// What synonyms alone must give: every stretch of rewritable text between
// two pieces of markup replaced on its own, and written as text if changed.
std::u16string Expected(const Article& a) {
    std::u16string out, run;
    // Rewrites the pending run with the reference pass. An unchanged run is written back as it
    // was, and a changed one is escaped because a replacement such as <b>"佳&</b> holds markup
    // characters.
    auto flush = [&] {
        NullProgress progress;
        const std::u16string replaced = ReplaceSynonymsReference(run, Table(), progress);
        out += replaced == run ? run : EscapeHtmlText(replaced);
        run.clear();
    };
    for (const Token& t : a.tokens) {
        // Only Text tokens join the run. Kept text and markup close it and go out unchanged, so
        // the text on either side of an entity or a tag is rewritten separately.
        if (t.kind == Token::Text) {
            run += t.text;
        } else {
            flush();
            out += t.text;
        }
    }
    flush();
    return out;
}

std::vector<std::u16string> Sorted(std::vector<std::u16string> v) {
    std::sort(v.begin(), v.end());
    return v;
}

std::u16string SortedChars(std::u16string s) {
    std::sort(s.begin(), s.end());
    return s;
}

// Lists block-level tags in order, with or without attributes; the sentence-shuffle check below
// requires this sequence to stay the same.
std::vector<std::u16string> BlockTags(const std::u16string& s) {
    std::vector<std::u16string> tags;
    for (const std::u16string& m : Markup(s)) {
        for (const char16_t* name :
             {u"p", u"h2", u"h3", u"blockquote", u"figcaption", u"ul", u"ol", u"li", u"table",
              u"tbody", u"tr", u"td", u"th", u"caption", u"pre", u"div"}) {
            const std::u16string n = name;
            if (m == u"<" + n + u">" || m.starts_with(u"<" + n + u" ") || m == u"</" + n + u">") {
                tags.push_back(m);
            }
        }
    }
    return tags;
}

constexpr int kArticles = 3000;

// Encodes each UTF-16 code unit on its own, by its range, for readable failure messages; é (0xE9)
// becomes 0xC3 0xA9.
std::string Utf8(const std::u16string& s) {
    std::string out;
    for (char16_t c : s) {
        if (c < 0x80) {
            out.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (c >> 6)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xE0 | (c >> 12)));
            out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

} // namespace

TEST(RewriteHtmlChainGenerated, SynonymsAloneChangeNothingButText) {
    Generator generator(20061);
    RandomSource random(1);
    for (int i = 0; i < kArticles; ++i) {
        const Article a = generator.Make();
        const std::u16string html = a.Source();
        // Articles shorter than kMinimumRewriteLength are left out of the check.
        if (html.size() < kMinimumRewriteLength) {
            continue;
        }
        NullProgress progress;
        // With no shuffle and synonyms on, the output must equal the generator's own expectation
        // and keep every piece of markup in place and in order.
        const std::optional<std::u16string> out =
            RewriteHtmlChain(html, Separator::None, true, Table(), progress, {}, random);
        ASSERT_TRUE(out);
        ASSERT_EQ(*out, Expected(a)) << "article " << i;
        ASSERT_EQ(Markup(*out), Markup(html)) << "article " << i;
    }
}

TEST(RewriteHtmlChainGenerated, ShufflesMoveElementsWhole) {
    Generator generator(8170);
    RandomSource random(2);
    for (int i = 0; i < kArticles; ++i) {
        const Article a = generator.Make();
        const std::u16string html = a.Source();
        if (html.size() < kMinimumRewriteLength) {
            continue;
        }
        for (Separator separator : {Separator::Paragraph, Separator::Sentence}) {
            NullProgress progress;
            const std::optional<std::u16string> out =
                RewriteHtmlChain(html, separator, false, Table(), progress, {}, random);
            ASSERT_TRUE(out);
            SCOPED_TRACE(testing::Message()
                         << "article " << i << ", separator " << static_cast<int>(separator) << "\n"
                         << Utf8(html) << "\n"
                         << Utf8(*out));
            // Nothing made, nothing lost: the same characters, the same markup.
            ASSERT_EQ(SortedChars(*out), SortedChars(html));
            // Markup is compared as a sorted list because shuffles may reorder it, but every tag
            // and entity must survive.
            ASSERT_EQ(Sorted(Markup(*out)), Sorted(Markup(html)));
            // Each inline element must appear whole, so no shuffle cuts inside one.
            for (const std::u16string& element : a.inlines) {
                ASSERT_NE(out->find(element), std::u16string::npos) << Utf8(element);
            }
            // A paragraph shuffle must keep each top-level block verbatim; a sentence shuffle must
            // keep the block tags in their order.
            if (separator == Separator::Paragraph) {
                for (const std::u16string& block : a.blocks) {
                    ASSERT_NE(out->find(block), std::u16string::npos);
                }
            } else {
                ASSERT_EQ(BlockTags(*out), BlockTags(html));
            }
        }
    }
}

TEST(RewriteHtmlChainGenerated, ShufflesWithSynonymsKeepTheMarkup) {
    Generator generator(4242);
    RandomSource random(3);
    // Runs a third as many articles; with synonyms the text changes, so only the markup, in any
    // order, is checked.
    for (int i = 0; i < kArticles / 3; ++i) {
        const std::u16string html = generator.Make().Source();
        if (html.size() < kMinimumRewriteLength) {
            continue;
        }
        for (Separator separator : {Separator::Paragraph, Separator::Sentence}) {
            NullProgress progress;
            const std::optional<std::u16string> out =
                RewriteHtmlChain(html, separator, true, Table(), progress, {}, random);
            ASSERT_TRUE(out);
            ASSERT_EQ(Sorted(Markup(*out)), Sorted(Markup(html))) << "article " << i;
        }
    }
}

// Long articles take other ways through the chain (the parse and the synonym
// step share the work out between two threads, and replacement starts
// before the shuffle); what comes out, and the progress reported, must be
// what the one-thread way gives. A protected term that never occurs takes
// the chain that way.
TEST(RewriteHtmlChainGenerated, LongArticlesGiveWhatTheOneThreadWayGives) {
    Generator generator(777);
    // The progress reported for one article just over the minimum length becomes the sequence that
    // every long run without a shuffle must also report.
    RecordingProgress shortReports;
    {
        Article padded = generator.Make();
        // The padding alone reaches kMinimumRewriteLength, so the article is long enough whatever
        // Make returned.
        padded.tokens.push_back({Token::Text, std::u16string(kMinimumRewriteLength, u'好')});
        RandomSource random(3);
        RewriteHtmlChain(padded.Source(), Separator::None, true, Table(), shortReports, {}, random);
    }
    SynonymSettings oneThread;
    oneThread.protectedTerms = {u"\uFDEF\uFDEE"};
    for (int round = 0; round < 3; ++round) {
        Article a;
        // Whole articles are appended, joined by CR LF, until the UTF-8 form reaches twice
        // kTwoThreadsFrom.
        while (Utf8(a.Source()).size() < 2 * HtmlArticle::kTwoThreadsFrom) {
            if (!a.tokens.empty()) {
                a.tokens.push_back({Token::Markup, u"\r\n"});
            }
            const Article next = generator.Make();
            a.tokens.insert(a.tokens.end(), next.tokens.begin(), next.tokens.end());
        }
        const std::u16string html = a.Source();
        for (Separator separator : {Separator::None, Separator::Paragraph, Separator::Sentence}) {
            SCOPED_TRACE("round " + std::to_string(round) + ", separator " +
                         std::to_string(static_cast<int>(separator)));
            RecordingProgress reports, oneThreadReports;
            // Two sources with the same seed, so both runs draw the same shuffles.
            RandomSource random(round), sameRandom(round);
            const std::optional<std::u16string> out =
                RewriteHtmlChain(html, separator, true, Table(), reports, {}, random);
            const std::optional<std::u16string> expected = RewriteHtmlChain(
                html, separator, true, Table(), oneThread, oneThreadReports, {}, sameRandom);
            ASSERT_TRUE(out && expected);
            EXPECT_EQ(*out, *expected);
            EXPECT_EQ(reports.calls, oneThreadReports.calls);
            // Without a shuffle, the long article must also match the reference pass, keep its
            // markup in order, and report the same progress as the short one.
            if (separator == Separator::None) {
                EXPECT_EQ(Markup(*out), Markup(html));
                EXPECT_EQ(*out, Expected(a));
                EXPECT_EQ(reports.calls, shortReports.calls);
            }
        }
    }
}
