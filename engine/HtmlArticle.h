#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace rewrix::engine {

// A stretch of the article's source, in UTF-16 code units: [begin, end).
struct SourceRange {
    std::size_t begin = 0;
    std::size_t end = 0;

    std::size_t Size() const { return end - begin; }
    bool Empty() const { return begin == end; }
    bool operator==(const SourceRange&) const = default;
};

// Raised for an article that cannot be taken apart safely (see kMaxNesting).
class HtmlArticleError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An HTML article taken apart by a real HTML5 parser (libgumbo), so that the
// rewriting steps can change the characters of text and move whole elements
// without ever cutting through markup.
//
// The article is either a body fragment (what the rich page's editor holds)
// or a whole document (a page saved from a site). A source counts as a whole
// document when it has a `<body>` start tag of its own; then only the body's
// content is the article (Article()), and everything before and after it is
// left to the caller to copy byte for byte.
//
// Every position is a UTF-16 offset into the source given to the
// constructor, which the object keeps a copy of. What the parser builds out
// of source order (content a table pushes out before itself, formatting
// elements reopened after misnested tags) is never moved: the pieces that
// hold it are merged, and blocks that hold it have no sentences.
class HtmlArticle {
public:
    // Sources nested deeper than this are refused: the parser's cost grows
    // much faster than the depth, and no real article comes near it.
    static constexpr int kMaxNesting = 1000;

    // What to find besides the runs, pieces and blocks a rewrite needs. The
    // text content and the attributes cost as much again on a large article,
    // so the chain asks for them only when it reports.
    enum class Parts {
        All,       // everything below
        Text,      // all but Attributes(), which stays empty
        Structure, // neither TextContent() nor Attributes(), which stay empty
    };

    // A fragment this long (in the bytes the parser reads: UTF-8, or for the
    // structure alone one byte per ASCII character and per stretch of other
    // characters) may be parsed in two halves on two threads, when the first
    // half leaves the parser as a new one starts; the result is the same as
    // from one parse.
    static constexpr std::size_t kTwoThreadsFrom = 64 * 1024;
    enum class Threads {
        Two, // a long fragment's halves at once, where that gives the same result
        One, // all on the calling thread
    };

    // Work the two threads share once the parse is done: called on the
    // second thread when it has parsed its half, and on the calling thread
    // when it has built the article, at the same time, each time with every
    // stretch that the tokenizer's rules find to be literal text (whichever
    // elements hold them). Both calls return before the constructor does;
    // never called when the source is parsed in one piece.
    using SpareWork = std::function<void(const std::vector<SourceRange>& literal)>;

    // Throws HtmlArticleError for a source nested deeper than kMaxNesting.
    explicit HtmlArticle(std::u16string_view source, Parts parts = Parts::All,
                         Threads threads = Threads::Two, const SpareWork& spare = {});

    const std::u16string& Source() const { return source_; }
    bool IsDocument() const { return document_; }

    // The article inside the source: the whole source for a fragment, the
    // body's content for a document.
    SourceRange Article() const { return article_; }

    // The literal characters of the text nodes that a rewrite may change, in
    // source order. Character references (`&amp;`, `&#12290;`) are not
    // literal characters and split a run; the content of `pre`, `code`,
    // `script`, `style`, `textarea` (and of the other raw-text elements,
    // `template`, SVG and MathML) is left out. Adjacent runs of one text
    // node are separated by at least one character of markup.
    const std::vector<SourceRange>& Runs() const { return runs_; }

    // The article's text as a reader sees it: the text nodes in source
    // order, character references decoded, joined with nothing. Text of
    // `script`, `style`, `template` and other elements never shown is left
    // out; `pre`, `code` and `textarea` text is in.
    const std::u16string& TextContent() const { return textContent_; }

    struct Attribute {
        std::u16string element; // tag name, lower case
        std::u16string name;    // attribute name, lower case
        SourceRange nameRange;  // the name as written
        SourceRange value;      // the value as written, without its quotes
                                // (empty at the name's end when there is none)
        bool quoted = false;
    };
    // Every attribute of every element of the article, in source order.
    const std::vector<Attribute>& Attributes() const { return attributes_; }

    // The top-level pieces the paragraph shuffle moves, in source order:
    // each top-level element with its whole source, each run of non-blank
    // top-level text, each top-level comment. Blank text between them is
    // not part of any piece. Pieces that the parser interleaved are one
    // piece. Together with the blanks between them they cover the article.
    const std::vector<SourceRange>& Pieces() const { return pieces_; }

    // An innermost block that holds text (p, li, h1-h6, td, th, caption, dt,
    // dd, blockquote, figcaption, or a div with text of its own). Its
    // sentences are [content.begin, ends[0]), [ends[0], ends[1]) ...; each
    // ends after a run of "。" standing in a text node directly inside the
    // block. What follows the last one, [ends.back(), content.end), stays
    // last. Only blocks with at least one sentence are listed.
    struct Block {
        SourceRange content;
        std::vector<std::size_t> ends;
    };
    const std::vector<Block>& SentenceBlocks() const { return blocks_; }

private:
    void Build(Parts parts, Threads threads, const SpareWork& spare);

    std::u16string source_;
    bool document_ = false;
    SourceRange article_;
    std::vector<SourceRange> runs_;
    std::u16string textContent_;
    std::vector<Attribute> attributes_;
    std::vector<SourceRange> pieces_;
    std::vector<Block> blocks_;
};

// HTML's blanks: space, tab, LF, FF and CR.
bool IsHtmlBlank(char16_t c);

// `text` with `&`, `<` and `>` written as character references, so that it
// stands in HTML as text and never as markup.
std::u16string EscapeHtmlText(std::u16string_view text);

} // namespace rewrix::engine
