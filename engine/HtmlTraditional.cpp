/*
 * Converts to Traditional Chinese only the parts of an HTML source that a reader sees, and copies
 * every other character unchanged. Those parts are text outside tags, comments and code elements,
 * plus attribute values that are neither addresses, names nor code. Scanner makes one
 * left-to-right pass in the manner of the HTML tokenizer: each '<' followed by a letter, '/', '!'
 * or '?' closes the pending text run, and the markup is then skipped or read as a tag. Start and
 * end tags keep a stack of frames for SVG, MathML and the elements inside them, and the frame on
 * top decides whether text counts. HtmlToTraditional splices the converted ranges back between the
 * untouched gaps.
 */
#include "engine/HtmlTraditional.h"

#include <algorithm>
#include <initializer_list>

namespace rewrix::engine {
namespace {

bool IsAsciiAlpha(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Only A–Z are folded, with no locale, so tag and attribute names can be compared against
// lower-case literals.
char16_t AsciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool OneOf(std::u16string_view name, std::initializer_list<std::u16string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// Whether `s` at `at` starts with `lower`, ASCII letters in any case.
bool StartsWithNoCase(std::u16string_view s, std::size_t at, std::u16string_view lower) {
    // The subtraction is guarded by min, so an `at` past the end leaves zero characters and gives
    // false for any non-empty `lower` instead of wrapping around.
    if (s.size() - std::min(at, s.size()) < lower.size()) {
        return false;
    }
    for (std::size_t k = 0; k < lower.size(); ++k) {
        if (AsciiLower(s[at + k]) != lower[k]) {
            return false;
        }
    }
    return true;
}

// Values that lead somewhere: converting their Chinese breaks the link.
bool IsAddress(std::u16string_view name) {
    // `name` is already lower-cased by ReadTag, so "HREF" and "Href" both match here.
    if (OneOf(name, {u"href",       u"src",        u"action",     u"cite",        u"poster",
                     u"srcset",     u"formaction", u"data",       u"background",  u"longdesc",
                     u"usemap",     u"codebase",   u"manifest",   u"ping",        u"archive",
                     u"classid",    u"profile",    u"xlink:href", u"imagesrcset", u"data-original",
                     u"data-srcset"})) {
        return true;
    }
    // data-src, data-lazy-src, lowsrc, data-href, data-url and the like.
    return name.ends_with(u"src") || name.ends_with(u"href") || name.ends_with(u"url");
}

// A value written as an address, whatever its attribute's name (og:image's
// content, a lazy loader's data-original).
bool LooksLikeAddress(std::u16string_view value) {
    std::size_t at = 0;
    while (at < value.size() && IsHtmlBlank(value[at])) {
        ++at;
    }
    for (std::u16string_view scheme :
         {u"http:", u"https:", u"ftp:", u"file:", u"mailto:", u"data:", u"javascript:", u"//"}) {
        if (StartsWithNoCase(value, at, scheme)) {
            return true;
        }
    }
    return false;
}

// Values that name things, or hold code: the page's links, style sheets,
// scripts and forms find them by their exact characters.
bool IsNameOrCode(std::u16string_view name) {
    // The prefix test catches every event handler such as onclick or onload, and also any other
    // name that begins with "on".
    return OneOf(name, {u"id",
                        u"name",
                        u"class",
                        u"for",
                        u"form",
                        u"list",
                        u"headers",
                        u"itemref",
                        u"itemid",
                        u"slot",
                        u"is",
                        u"part",
                        u"exportparts",
                        u"aria-labelledby",
                        u"aria-describedby",
                        u"aria-controls",
                        u"aria-owns",
                        u"aria-activedescendant",
                        u"aria-flowto",
                        u"aria-details",
                        u"aria-errormessage",
                        u"style"}) ||
           name.starts_with(u"on");
}

// HTML start tags that end SVG or MathML content.
bool LeavesForeignContent(std::u16string_view name) {
    // Only consulted while the top frame is not Html; a listed tag pops the SVG or MathML frames
    // so that its content is HTML again.
    return OneOf(name,
                 {u"b",      u"big",    u"blockquote", u"body",    u"br",    u"center", u"code",
                  u"dd",     u"div",    u"dl",         u"dt",      u"em",    u"embed",  u"h1",
                  u"h2",     u"h3",     u"h4",         u"h5",      u"h6",    u"head",   u"hr",
                  u"i",      u"img",    u"li",         u"listing", u"menu",  u"meta",   u"nobr",
                  u"ol",     u"p",      u"pre",        u"ruby",    u"s",     u"small",  u"span",
                  u"strong", u"strike", u"sub",        u"sup",     u"table", u"tt",     u"u",
                  u"ul",     u"var"});
}

// The value is a range into the scanned source, so converting it never needs a copy of the string.
struct Attribute {
    std::u16string name; // ASCII letters in lower case
    SourceRange value;   // without quotes; empty when there is none
};

// `complete` stays false when the source ends before the '>' or when a quoted value never closes.
struct Tag {
    std::u16string name; // ASCII letters in lower case
    std::vector<Attribute> attributes;
    bool selfClosing = false;
    std::size_t end = 0; // just past its '>'
    bool complete = false;
};

// A Scanner is good for one Run only, because Run and Done move `ranges_` out. The ranges come out
// ascending and disjoint: text before a tag, then that tag's attribute values, then any RCDATA
// content.
class Scanner {
public:
    explicit Scanner(std::u16string_view s) : s_(s), n_(s.size()) {}

    std::vector<SourceRange> Run() {
        // `textStart` marks where the pending text run began; a '<' that is not markup stays
        // inside that run.
        std::size_t textStart = 0;
        std::size_t i = 0;
        while (i < n_) {
            const std::size_t lt = s_.find(u'<', i);
            // A '<' as the very last character is text, and Done keeps it in the final run.
            if (lt == std::u16string_view::npos || lt + 1 >= n_) {
                break;
            }
            const char16_t next = s_[lt + 1];
            std::size_t after;
            if (IsAsciiAlpha(next)) {
                Text(textStart, lt);
                Tag tag = ReadTag(lt + 1);
                // The text before the tag has already been added; the cut-off tag and everything
                // after it are left unchanged.
                if (!tag.complete) {
                    return Done(n_);
                }
                after = StartTag(tag);
                // kStop follows plaintext, whose content has already been added through to the end
                // of the source.
                if (after == kStop) {
                    return std::move(ranges_);
                }
            } else if (next == u'/') {
                if (lt + 2 >= n_) {
                    break; // "</" at the end is text
                }
                Text(textStart, lt);
                if (IsAsciiAlpha(s_[lt + 2])) {
                    Tag tag = ReadTag(lt + 2);
                    if (!tag.complete) {
                        return Done(n_);
                    }
                    EndTag(tag.name);
                    after = tag.end;
                } else {
                    // "</>" is skipped whole, and "</ x>" is a bogus comment that runs to the next
                    // '>'.
                    after = PastNext(lt + 2, u">"); // "</>" or a bogus comment
                }
            } else if (next == u'!') {
                Text(textStart, lt);
                after = MarkupDeclaration(lt + 2);
            } else if (next == u'?') {
                Text(textStart, lt);
                after = PastNext(lt + 2, u">");
            } else {
                i = lt + 1; // a '<' that is text
                continue;
            }
            i = textStart = after;
        }
        return Done(textStart);
    }

private:
    // The largest size_t can never be a position in the source, so it is free to mean "stop".
    static constexpr std::size_t kStop = static_cast<std::size_t>(-1);

    // Code suppresses text, Foreign allows text but enables CDATA, and Html is the default when no
    // frame is open.
    enum class Kind { Html, Foreign, Code };
    struct Frame {
        std::u16string name;
        Kind kind;
    };

    std::vector<SourceRange> Done(std::size_t textStart) {
        Text(textStart, n_);
        return std::move(ranges_);
    }

    Kind Context() const { return frames_.empty() ? Kind::Html : frames_.back().kind; }

    void Text(std::size_t begin, std::size_t end) {
        // Text inside an SVG or MathML script or style is not collected.
        if (end > begin && Context() != Kind::Code) {
            Add({begin, end});
        }
    }

    void Add(SourceRange range) {
        // Empty ranges, such as a missing attribute value or nothing between two tags, are dropped
        // here.
        if (!range.Empty()) {
            ranges_.push_back(range);
        }
    }

    // Just past the next `what` from `from`, or the end of the source.
    std::size_t PastNext(std::size_t from, std::u16string_view what) const {
        // Clamping `from` keeps find from starting past the end of the source.
        const std::size_t at = s_.find(what, std::min(from, n_));
        return at == std::u16string_view::npos ? n_ : at + what.size();
    }

    // A tag whose name starts at `at`, read as the tokenizer reads it.
    Tag ReadTag(std::size_t at) const {
        Tag tag;
        std::size_t j = at;
        while (j < n_ && !IsHtmlBlank(s_[j]) && s_[j] != u'/' && s_[j] != u'>') {
            tag.name.push_back(AsciiLower(s_[j++]));
        }
        while (j < n_) {
            const char16_t c = s_[j];
            if (IsHtmlBlank(c)) {
                ++j;
                continue;
            }
            if (c == u'>') {
                tag.end = j + 1;
                tag.complete = true;
                return tag;
            }
            if (c == u'/') {
                ++j;
                // A '/' counts as self-closing only when a '>' follows it at once. In "<br/ x>"
                // the flag is set, then cleared by nothing, so it stays true only if the '/' is
                // the last thing before '>'.
                tag.selfClosing = j < n_ && s_[j] == u'>';
                continue;
            }
            // An attribute's name; a leading '=' belongs to it.
            Attribute attribute;
            // The first character is taken whatever it is, so in "<a =x>" the attribute name is
            // "=x".
            attribute.name.push_back(AsciiLower(c));
            ++j;
            while (j < n_ && !IsHtmlBlank(s_[j]) && s_[j] != u'/' && s_[j] != u'>' &&
                   s_[j] != u'=') {
                attribute.name.push_back(AsciiLower(s_[j++]));
            }
            while (j < n_ && IsHtmlBlank(s_[j])) {
                ++j;
            }
            if (j < n_ && s_[j] == u'=') {
                ++j;
                while (j < n_ && IsHtmlBlank(s_[j])) {
                    ++j;
                }
                if (j < n_ && (s_[j] == u'"' || s_[j] == u'\'')) {
                    const std::size_t close = s_.find(s_[j], j + 1);
                    if (close == std::u16string_view::npos) {
                        // A missing closing quote makes the tag incomplete, and Run then leaves
                        // the rest of the source unchanged.
                        return tag; // cut off: not a tag
                    }
                    attribute.value = {j + 1, close};
                    j = close + 1;
                } else {
                    const std::size_t begin = j;
                    // A '/' does not end an unquoted value, so "href=a/b>" gives the value "a/b".
                    while (j < n_ && !IsHtmlBlank(s_[j]) && s_[j] != u'>') {
                        ++j;
                    }
                    attribute.value = {begin, j};
                }
            }
            tag.attributes.push_back(std::move(attribute));
        }
        return tag;
    }

    void Attributes(const Tag& tag) {
        // Any http-equiv attribute marks a refresh-like meta, whatever its value, and that tag's
        // content value is then kept verbatim.
        const bool refresh =
            tag.name == u"meta" &&
            std::any_of(tag.attributes.begin(), tag.attributes.end(),
                        [](const Attribute& a) { return a.name == u"http-equiv"; });
        for (const Attribute& a : tag.attributes) {
            if (IsAddress(a.name) || IsNameOrCode(a.name) || (refresh && a.name == u"content") ||
                LooksLikeAddress(s_.substr(a.value.begin, a.value.Size()))) {
                continue;
            }
            Add(a.value);
        }
    }

    // Where reading goes on after a start tag; kStop when the rest of the
    // source has been dealt with.
    std::size_t StartTag(const Tag& tag) {
        const std::u16string& name = tag.name;
        // Frames are popped down to the nearest Html frame (for example a foreignObject) or until
        // the stack is empty.
        if (Context() != Kind::Html && LeavesForeignContent(name)) {
            while (!frames_.empty() && frames_.back().kind != Kind::Html) {
                frames_.pop_back();
            }
        }
        // Attributes are collected before the context checks, so values on svg, script and style
        // tags are converted too.
        Attributes(tag);
        if (Context() != Kind::Html) {
            // SVG and MathML: no raw text, but their scripts and style
            // sheets are code, and some elements hold HTML again.
            if (!tag.selfClosing) {
                Kind kind = Context();
                if (name == u"script" || name == u"style") {
                    kind = Kind::Code;
                } else if (OneOf(name, {u"foreignobject", u"desc", u"title", u"mi", u"mo", u"mn",
                                        u"ms", u"mtext"})) {
                    kind = Kind::Html;
                }
                frames_.push_back({name, kind});
            }
            return tag.end;
        }
        // A self-closing svg or math opens no frame, so no content follows it in foreign context.
        if (name == u"svg" || name == u"math") {
            if (!tag.selfClosing) {
                frames_.push_back({name, Kind::Foreign});
            }
            return tag.end;
        }
        // Everything after a plaintext start tag is text to the end of the source.
        if (name == u"plaintext") {
            Add({tag.end, n_});
            return kStop;
        }
        // Raw-text elements whose content is code or is never shown; their content is skipped, not
        // converted.
        const bool code = OneOf(name, {u"script", u"style", u"iframe", u"noembed", u"noframes"});
        if (!code && !OneOf(name, {u"title", u"textarea", u"xmp"})) {
            return tag.end;
        }
        // Raw text or RCDATA: everything up to the element's own end tag.
        std::size_t end = name == u"script" ? ScriptEnd(tag.end) : tag.end;
        // An end tag counts only if a blank, '/' or '>' follows its name. For
        // "<title>a</titles></title>", "</titles" is passed over and "</title>" ends the content.
        // A name that runs to the very end of the source does not count.
        for (;; ++end) {
            end = s_.find(u"</", end);
            if (end == std::u16string_view::npos) {
                end = n_;
                break;
            }
            const std::size_t after = end + 2 + name.size();
            if (StartsWithNoCase(s_, end + 2, name) && after < n_ &&
                (IsHtmlBlank(s_[after]) || s_[after] == u'/' || s_[after] == u'>')) {
                break;
            }
        }
        // The contents of title, textarea and xmp are collected as text.
        if (!code) {
            Add({tag.end, end});
        }
        return end; // the end tag is read as one
    }

    // Where the `</script` that ends a script starting at `at` stands, or
    // where to look for it: inside "<!--", a "<script" hides the next
    // "</script" (the tokenizer's double-escaped state), as
    // `<!-- document.write("<script>x</script>") -->` needs.
    std::size_t ScriptEnd(std::size_t at) const {
        auto tagAt = [&](std::size_t k, std::u16string_view open) {
            const std::size_t after = k + open.size();
            return StartsWithNoCase(s_, k, open) && after < n_ &&
                   (IsHtmlBlank(s_[after]) || s_[after] == u'/' || s_[after] == u'>');
        };
        // `escaped` means inside "<!--" and `doubly` means after a "<script" inside it. Trace of
        // the example: "<!--" sets escaped, "<script>" sets doubly, the inner "</script>" clears
        // doubly, "-->" clears both, and the final "</script>" is returned.
        bool escaped = false, doubly = false;
        for (std::size_t k = at; k < n_; ++k) {
            if (!escaped) {
                if (tagAt(k, u"</script")) {
                    return k;
                }
                if (StartsWithNoCase(s_, k, u"<!--")) {
                    escaped = true;
                    k += 1; // its dashes may be those of "-->" too: "<!-->"
                }
            } else if (StartsWithNoCase(s_, k, u"-->")) {
                escaped = doubly = false;
                // Together with the loop's ++k this steps past the whole "-->".
                k += 2;
            } else if (!doubly && tagAt(k, u"</script")) {
                return k;
            } else if (!doubly && tagAt(k, u"<script")) {
                doubly = true;
            } else if (doubly && tagAt(k, u"</script")) {
                doubly = false;
                // Together with the loop's ++k this steps past the eight characters of "</script".
                k += 7;
            }
        }
        // With no ending found, the rest of the source is script and is never converted.
        return n_;
    }

    void EndTag(const std::u16string& name) {
        // The search runs from the top of the stack, and the match and every frame above it are
        // dropped, so "</svg>" also closes any inner elements still open. An end tag with no
        // matching frame changes nothing.
        for (std::size_t k = frames_.size(); k-- > 0;) {
            if (frames_[k].name == name) {
                frames_.resize(k);
                return;
            }
        }
    }

    // After "<!".
    std::size_t MarkupDeclaration(std::size_t at) const {
        if (StartsWithNoCase(s_, at, u"--")) {
            const std::size_t k = at + 2;
            if (k < n_ && s_[k] == u'>') {
                return k + 1; // <!-->
            }
            if (StartsWithNoCase(s_, k, u"->")) {
                return k + 2; // <!--->
            }
            // A "--" closes the comment when "--" followed by '>' or "--!>" is found; any other
            // "--" is skipped and the search goes on one character later.
            for (std::size_t d = s_.find(u"--", k); d != std::u16string_view::npos;
                 d = s_.find(u"--", d + 1)) {
                if (d + 2 < n_ && s_[d + 2] == u'>') {
                    return d + 3;
                }
                if (StartsWithNoCase(s_, d + 2, u"!>")) {
                    return d + 4;
                }
            }
            // An unterminated comment swallows the rest of the source, which is left unchanged.
            return n_;
        }
        // CDATA is recognised only directly in SVG or MathML; its content is skipped as markup and
        // not converted. Elsewhere "<![CDATA[" is a bogus comment that runs to the first '>'.
        if (Context() == Kind::Foreign && StartsWithNoCase(s_, at, u"[cdata[")) {
            return PastNext(at + 7, u"]]>");
        }
        return PastNext(at, u">"); // a doctype or a bogus comment
    }

    std::u16string_view s_;
    // The source's length is cached once; every bound check in the scanner compares against it.
    std::size_t n_;
    std::vector<SourceRange> ranges_;
    // Frames are pushed only in or into foreign content; plain HTML elements never open one.
    std::vector<Frame> frames_; // SVG and MathML, and what stands inside them
};

} // namespace

std::vector<SourceRange> ReaderTextRanges(std::u16string_view html) {
    return Scanner(html).Run();
}

std::u16string HtmlToTraditional(std::u16string_view html, TraditionalStandard standard) {
    std::u16string out;
    // The reserve is only a size hint; the conversion may make the output longer or shorter.
    out.reserve(html.size());
    std::size_t at = 0;
    for (const SourceRange& range : ReaderTextRanges(html)) {
        // This relies on the ranges being ascending and disjoint, so `range.begin - at` never
        // underflows.
        out.append(html.substr(at, range.begin - at));
        AppendTraditional(out, html.substr(range.begin, range.Size()), standard);
        at = range.end;
    }
    // Whatever follows the last converted range, such as closing tags, is copied as it is.
    out.append(html.substr(at));
    return out;
}

} // namespace rewrix::engine
