#include "engine/HtmlArticle.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <future>
#include <gumbo.h>
#include <memory>
#include <new>
#include <system_error>

namespace rewrix::engine {

bool IsHtmlBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

std::u16string EscapeHtmlText(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (char16_t c : text) {
        if (c == u'&') {
            out += u"&amp;";
        } else if (c == u'<') {
            out += u"&lt;";
        } else if (c == u'>') {
            out += u"&gt;";
        } else {
            out.push_back(c);
        }
    }
    return out;
}

namespace {

bool IsAsciiAlpha(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool IsAsciiAlnum(char16_t c) {
    return IsAsciiAlpha(c) || (c >= u'0' && c <= u'9');
}

char16_t AsciiLower(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool OneOf(std::u16string_view name, std::initializer_list<std::u16string_view> names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// ---------------------------------------------------------------------------
// The source in UTF-8 for the parser, with the way back to UTF-16 offsets.
// A lone surrogate goes over as U+FFFD, still one code unit of the source.

// How many bytes of `v` have their high bit set, given no other bit is.
std::size_t HighBits(uint64_t v) {
    return static_cast<std::size_t>(((v >> 7) * 0x0101010101010101ull) >> 56);
}

// What the parser reads, and the way back from its positions to the
// source's. Either the source in UTF-8, or, when only the structure is
// wanted, the source with every stretch of non-ASCII characters written as
// one "_": the tokenizer and the tree builder treat any such character as
// they treat "_" (not a blank, letter, digit or markup character), and
// neither counts them, so the tree is the same, on a third of the bytes for
// Chinese prose. Only the decoded text differs, which that parse never reads.
struct ParserInput {
    enum class Form { Utf8, Collapsed };

    // Utf8: for every kBlock bytes, the UTF-16 length of the characters that
    // start before the block; within a block the characters' lead bytes are
    // counted.
    static constexpr std::size_t kBlock = 64;

    std::string bytes;
    Form form;
    std::vector<uint32_t> blockUnits; // Utf8: one per kBlock bytes
    // Collapsed: where each "_" that stands for a stretch is, how many more
    // units than bytes the source holds up to and including it, and for
    // every kBlock bytes the first stretch at or after the block's start.
    std::vector<uint32_t> stretchAt;
    std::vector<uint32_t> unitsAhead;
    std::vector<uint32_t> blockStretch;
    std::size_t units = 0; // the whole source's length in UTF-16

    ParserInput(std::u16string_view text, Form f) : form(f), units(text.size()) {
        if (form == Form::Utf8) {
            Encode(text);
        } else {
            Collapse(text);
        }
    }

    bool Holds(const char* p) const {
        return p >= bytes.data() && p <= bytes.data() + bytes.size();
    }

    // A position inside a character maps to the character's start.
    std::size_t At(const char* p) const {
        auto b = static_cast<std::size_t>(p - bytes.data());
        if (b >= bytes.size()) {
            return units;
        }
        if (form == Form::Collapsed) {
            std::size_t before = blockStretch[b / kBlock]; // stretches before b
            while (before < stretchAt.size() && stretchAt[before] < b) {
                ++before;
            }
            return b + (before == 0 ? 0 : unitsAhead[before - 1]);
        }
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        while (b > 0 && (data[b] & 0xC0) == 0x80) {
            --b;
        }
        std::size_t at = blockUnits[b / kBlock];
        std::size_t q = b - b % kBlock;
        // Eight bytes at a time: each byte but a continuation byte starts a
        // character, and a lead byte of four (0xF0 and up) starts two units.
        constexpr uint64_t kHigh = 0x8080808080808080ull;
        for (; q + 8 <= b; q += 8) {
            uint64_t v;
            std::memcpy(&v, data + q, sizeof v);
            const uint64_t continuation = v & kHigh & ~(v << 1);
            const uint64_t four = v & (v << 1) & (v << 2) & (v << 3) & kHigh;
            at += 8 - HighBits(continuation) + HighBits(four);
        }
        for (; q < b; ++q) {
            if ((data[q] & 0xC0) != 0x80) {
                at += data[q] >= 0xF0 ? 2 : 1;
            }
        }
        return at;
    }
    std::size_t AtByte(std::size_t b) const { return At(bytes.data() + b); }

    // The piece's range; false when it is not in the source.
    bool Range(const GumboStringPiece& piece, SourceRange& range) const {
        if (piece.data == nullptr || piece.length == 0 || !Holds(piece.data) ||
            !Holds(piece.data + piece.length)) {
            return false;
        }
        range = {At(piece.data), At(piece.data + piece.length)};
        return true;
    }

private:
    void Encode(std::u16string_view text) {
        bytes.resize(text.size() * 3);
        blockUnits.reserve(text.size() * 3 / kBlock + 1);
        char* const first = bytes.data();
        char* out = first;
        std::size_t nextBlock = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            uint32_t cp = text[i];
            std::size_t width = 1;
            if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                text[i + 1] <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (text[i + 1] - 0xDC00);
                width = 2;
            } else if (cp >= 0xD800 && cp <= 0xDFFF) {
                cp = 0xFFFD;
            }
            const auto pos = static_cast<std::size_t>(out - first);
            if (cp < 0x80) {
                *out++ = static_cast<char>(cp);
            } else if (cp < 0x800) {
                *out++ = static_cast<char>(0xC0 | (cp >> 6));
                *out++ = static_cast<char>(0x80 | (cp & 0x3F));
            } else if (cp < 0x10000) {
                *out++ = static_cast<char>(0xE0 | (cp >> 12));
                *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (cp & 0x3F));
            } else {
                *out++ = static_cast<char>(0xF0 | (cp >> 18));
                *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
                *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
                *out++ = static_cast<char>(0x80 | (cp & 0x3F));
            }
            const auto after = static_cast<std::size_t>(out - first);
            // A block that starts inside this character already counts it.
            while (nextBlock < after) {
                blockUnits.push_back(static_cast<uint32_t>(nextBlock == pos ? i : i + width));
                nextBlock += kBlock;
            }
            i += width - 1;
        }
        bytes.resize(static_cast<std::size_t>(out - first));
    }

    void Collapse(std::u16string_view text) {
        bytes.resize(text.size());
        char* out = bytes.data();
        uint32_t ahead = 0;
        for (std::size_t i = 0; i < text.size();) {
            if (text[i] < 0x80) {
                *out++ = static_cast<char>(text[i++]);
                continue;
            }
            std::size_t end = i + 1;
            while (end < text.size() && text[end] >= 0x80) {
                ++end;
            }
            stretchAt.push_back(static_cast<uint32_t>(out - bytes.data()));
            ahead += static_cast<uint32_t>(end - i - 1);
            unitsAhead.push_back(ahead);
            *out++ = '_';
            i = end;
        }
        bytes.resize(static_cast<std::size_t>(out - bytes.data()));
        blockStretch.reserve(bytes.size() / kBlock + 1);
        std::size_t stretch = 0;
        for (std::size_t block = 0; block < bytes.size(); block += kBlock) {
            while (stretch < stretchAt.size() && stretchAt[stretch] < block) {
                ++stretch;
            }
            blockStretch.push_back(static_cast<uint32_t>(stretch));
        }
    }
};

std::u16string FromUtf8(const char* s) {
    std::u16string out;
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p != 0) {
        uint32_t cp;
        if (*p < 0x80) {
            cp = *p++;
        } else if ((*p >> 5) == 0x6 && p[1] != 0) {
            cp = ((p[0] & 0x1Fu) << 6) | (p[1] & 0x3Fu);
            p += 2;
        } else if ((*p >> 4) == 0xE && p[1] != 0 && p[2] != 0) {
            cp = ((p[0] & 0x0Fu) << 12) | ((p[1] & 0x3Fu) << 6) | (p[2] & 0x3Fu);
            p += 3;
        } else if ((*p >> 3) == 0x1E && p[1] != 0 && p[2] != 0 && p[3] != 0) {
            cp = ((p[0] & 0x07u) << 18) | ((p[1] & 0x3Fu) << 12) | ((p[2] & 0x3Fu) << 6) |
                 (p[3] & 0x3Fu);
            p += 4;
        } else {
            cp = 0xFFFD;
            ++p;
        }
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// ---------------------------------------------------------------------------
// A scan of the source with the tokenizer's rules for where markup stands.
// The parser's text nodes can span tokens it dropped (a stray end tag, a
// second doctype): only characters that this scan also finds to be literal
// text are ever rewritten. The scan also measures how deep the source nests.

struct Scan {
    std::vector<SourceRange> literal; // ascending
    std::vector<std::size_t> tokens;  // where each tag, comment or doctype starts, ascending
    int depth = 0;
};

bool IsVoid(std::u16string_view name) {
    return OneOf(name, {u"area", u"base", u"br", u"col", u"embed", u"hr", u"img", u"input", u"link",
                        u"meta", u"param", u"source", u"track", u"wbr", u"keygen", u"basefont",
                        u"bgsound", u"frame", u"image"});
}

// Elements the parser closes by themselves when the next one opens: they
// never nest deeply, with or without their end tags.
bool ClosesItself(std::u16string_view name) {
    return OneOf(name,
                 {u"p",      u"li",       u"dt",       u"dd",      u"tr",   u"td",   u"th",
                  u"option", u"optgroup", u"rb",       u"rt",      u"rp",   u"rtc",  u"tbody",
                  u"thead",  u"tfoot",    u"colgroup", u"caption", u"html", u"head", u"body"});
}

bool IsRawText(std::u16string_view name) {
    return OneOf(name, {u"script", u"style", u"xmp", u"iframe", u"noembed", u"noframes",
                        u"textarea", u"title"});
}

Scan ScanSource(std::u16string_view s) {
    Scan scan;
    const std::size_t n = s.size();
    std::size_t i = 0;
    std::size_t runStart = 0;
    int depth = 0;
    int foreign = 0; // inside svg or math, where raw-text elements are ordinary
    auto endRun = [&](std::size_t at) {
        if (at > runStart) {
            scan.literal.push_back({runStart, at});
        }
    };
    auto findClose = [&](std::size_t from) { // just past the next '>', or the end
        while (from < n && s[from] != u'>') {
            ++from;
        }
        return from < n ? from + 1 : n;
    };
    // A tag from '<' at `at`; returns its end and its lower-case name.
    auto scanTag = [&](std::size_t at, std::size_t nameStart, std::u16string& name,
                       bool& selfClosing) {
        std::size_t j = nameStart;
        name.clear();
        while (j < n && !IsHtmlBlank(s[j]) && s[j] != u'/' && s[j] != u'>') {
            name.push_back(AsciiLower(s[j]));
            ++j;
        }
        selfClosing = false;
        while (j < n && s[j] != u'>') {
            if (s[j] == u'=') {
                ++j;
                while (j < n && IsHtmlBlank(s[j])) {
                    ++j;
                }
                if (j < n && (s[j] == u'"' || s[j] == u'\'')) {
                    const char16_t quote = s[j];
                    ++j;
                    while (j < n && s[j] != quote) {
                        ++j;
                    }
                    if (j < n) {
                        ++j;
                    }
                }
                selfClosing = false;
                continue;
            }
            selfClosing = s[j] == u'/';
            ++j;
        }
        (void)at;
        return j < n ? j + 1 : n;
    };
    std::u16string name;
    while (i < n) {
        const char16_t c = s[i];
        if (c == u'&' && i + 1 < n && (IsAsciiAlnum(s[i + 1]) || s[i + 1] == u'#')) {
            endRun(i);
            std::size_t j = i + 1;
            if (s[j] == u'#') {
                ++j;
                if (j < n && (s[j] == u'x' || s[j] == u'X')) {
                    ++j;
                }
            }
            while (j < n && IsAsciiAlnum(s[j])) {
                ++j;
            }
            if (j < n && s[j] == u';') {
                ++j;
            }
            i = runStart = j;
            continue;
        }
        if (c != u'<' || i + 1 >= n) {
            ++i;
            continue;
        }
        const char16_t next = s[i + 1];
        std::size_t end;
        if (IsAsciiAlpha(next)) {
            bool selfClosing;
            end = scanTag(i, i + 1, name, selfClosing);
            endRun(i);
            scan.tokens.push_back(i);
            if (name == u"svg" || name == u"math") {
                if (!selfClosing) {
                    ++foreign;
                }
            }
            if (!selfClosing && !IsVoid(name) && !ClosesItself(name)) {
                scan.depth = std::max(scan.depth, ++depth);
            }
            if (foreign == 0 && name == u"plaintext") {
                i = runStart = n;
                break;
            }
            if (foreign == 0 && IsRawText(name)) {
                // Up to the matching end tag, everything is the element's text.
                std::size_t j = end;
                while (j < n) {
                    if (s[j] == u'<' && j + 1 < n && s[j + 1] == u'/') {
                        std::size_t k = 0;
                        while (k < name.size() && j + 2 + k < n &&
                               AsciiLower(s[j + 2 + k]) == name[k]) {
                            ++k;
                        }
                        const std::size_t after = j + 2 + k;
                        if (k == name.size() && (after >= n || IsHtmlBlank(s[after]) ||
                                                 s[after] == u'/' || s[after] == u'>')) {
                            break;
                        }
                    }
                    ++j;
                }
                end = j; // the end tag itself is scanned next
                if (!IsVoid(name)) {
                    depth = std::max(0, depth - 1);
                }
            }
        } else if (next == u'/') {
            if (i + 2 < n && IsAsciiAlpha(s[i + 2])) {
                bool selfClosing;
                end = scanTag(i, i + 2, name, selfClosing);
                if ((name == u"svg" || name == u"math") && foreign > 0) {
                    --foreign;
                }
                if (!IsVoid(name) && !ClosesItself(name) && !IsRawText(name)) {
                    depth = std::max(0, depth - 1);
                }
            } else if (i + 2 < n) {
                end = findClose(i + 2); // "</>" and bogus comments
            } else {
                ++i; // "</" at the very end is text
                continue;
            }
            endRun(i);
            scan.tokens.push_back(i);
        } else if (next == u'!') {
            endRun(i);
            scan.tokens.push_back(i);
            if (s.substr(i, 4) == u"<!--") {
                if (s.substr(i, 5) == u"<!-->") {
                    end = i + 5;
                } else if (s.substr(i, 6) == u"<!--->") {
                    end = i + 6;
                } else {
                    std::size_t j = i + 4;
                    end = n;
                    while (j < n) {
                        if (s.substr(j, 3) == u"-->") {
                            end = j + 3;
                            break;
                        }
                        if (s.substr(j, 4) == u"--!>") {
                            end = j + 4;
                            break;
                        }
                        ++j;
                    }
                }
            } else if (foreign > 0 && s.substr(i, 9) == u"<![CDATA[") {
                std::size_t at = s.find(u"]]>", i + 9);
                end = at == std::u16string_view::npos ? n : at + 3;
            } else {
                end = findClose(i + 2);
            }
        } else if (next == u'?') {
            endRun(i);
            scan.tokens.push_back(i);
            end = findClose(i + 2);
        } else {
            ++i;
            continue;
        }
        i = runStart = end;
    }
    endRun(std::min(i, n));
    return scan;
}

// ---------------------------------------------------------------------------
// The tree.

// The parser's memory: handed out in order from large zeroed blocks and
// given back all at once with the tree. The parser makes a hundred thousand
// small allocations for a long article and frees many of them again; one
// by one, that costs more than its own parse.
//
// Zeroed, because the parser reads some of the memory it allocates before
// writing it (for table and misnested markup), so that its tree would
// depend on what that memory last held; zeroed, the same source always
// gives the same tree.
class ParserMemory {
public:
    void* Allocate(std::size_t size) {
        constexpr std::size_t kAlign = alignof(std::max_align_t);
        size = (size + kAlign - 1) / kAlign * kAlign;
        if (size > left_) {
            blockSize_ = std::min(blockSize_ * 2, kLargestBlock);
            const std::size_t block = std::max(blockSize_, size);
            auto* memory = static_cast<char*>(std::calloc(1, block));
            if (memory == nullptr) {
                throw std::bad_alloc();
            }
            blocks_.emplace_back(memory);
            next_ = memory;
            left_ = block;
        }
        void* memory = next_;
        next_ += size;
        left_ -= size;
        return memory;
    }

private:
    static constexpr std::size_t kLargestBlock = 1024 * 1024;
    struct Free {
        void operator()(char* memory) const { std::free(memory); }
    };
    std::vector<std::unique_ptr<char, Free>> blocks_;
    std::size_t blockSize_ = 32 * 1024;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};

void* AllocateFrom(void* memory, std::size_t size) {
    return static_cast<ParserMemory*>(memory)->Allocate(size);
}

void KeepUntilDone(void*, void*) {}

// A parse's output with the memory it lives in.
struct GumboTree {
    std::unique_ptr<ParserMemory> memory;
    GumboOutput* output = nullptr;

    explicit operator bool() const { return output != nullptr; }
    const GumboOutput* operator->() const { return output; }
};

// The parser cannot report running out of memory: a failed allocation
// throws through it, and takes its memory along.
GumboTree Parse(const char* data, std::size_t size, GumboTag context) {
    GumboTree tree{std::make_unique<ParserMemory>()};
    GumboOptions options = kGumboDefaultOptions;
    options.allocator = &AllocateFrom;
    options.deallocator = &KeepUntilDone;
    options.userdata = tree.memory.get();
    options.fragment_context = context;
    options.fragment_namespace = GUMBO_NAMESPACE_HTML;
    options.max_errors = 0; // we never read them
    tree.output = gumbo_parse_with_options(&options, data, size);
    return tree;
}

bool IsElement(const GumboNode* node) {
    return node->type == GUMBO_NODE_ELEMENT || node->type == GUMBO_NODE_TEMPLATE;
}

const GumboVector& Children(const GumboNode* node) {
    static const GumboVector kNone = {nullptr, 0, 0};
    if (IsElement(node)) {
        return node->v.element.children;
    }
    if (node->type == GUMBO_NODE_DOCUMENT) {
        return node->v.document.children;
    }
    return kNone;
}

const GumboNode* Child(const GumboNode* node, unsigned i) {
    return static_cast<const GumboNode*>(Children(node).data[i]);
}

// The element's name in lower case, also for elements the parser does not
// know: those are read off the source, as the tokenizer reads a tag name.
std::u16string TagName(const GumboNode* node, const ParserInput& input,
                       std::u16string_view source) {
    const GumboElement& e = node->v.element;
    std::u16string name;
    if (e.tag != GUMBO_TAG_UNKNOWN) {
        for (const char* p = gumbo_normalized_tagname(e.tag); *p != 0; ++p) {
            name.push_back(static_cast<char16_t>(*p));
        }
        return name;
    }
    SourceRange tag;
    if (!input.Range(e.original_tag, tag) || tag.Size() < 2 || source[tag.begin] != u'<') {
        return name;
    }
    std::size_t at = tag.begin + (source[tag.begin + 1] == u'/' ? 2 : 1);
    for (; at < tag.end && !IsHtmlBlank(source[at]) && source[at] != u'/' && source[at] != u'>';
         ++at) {
        name.push_back(source[at] == 0 ? u'\uFFFD' : AsciiLower(source[at]));
    }
    return name;
}

bool IsSentenceBlockTag(std::u16string_view name) {
    return OneOf(name, {u"p", u"li", u"h1", u"h2", u"h3", u"h4", u"h5", u"h6", u"td", u"th",
                        u"caption", u"dt", u"dd", u"blockquote", u"figcaption"});
}

bool IsBlockLevel(std::u16string_view name) {
    return IsSentenceBlockTag(name) ||
           OneOf(name, {u"div",       u"ul",       u"ol",      u"dl",      u"table",   u"tbody",
                        u"thead",     u"tfoot",    u"tr",      u"pre",     u"listing", u"section",
                        u"article",   u"aside",    u"header",  u"footer",  u"nav",     u"main",
                        u"figure",    u"hr",       u"address", u"details", u"summary", u"fieldset",
                        u"legend",    u"form",     u"hgroup",  u"menu",    u"dialog",  u"center",
                        u"plaintext", u"colgroup", u"col",     u"search"});
}

// Text in these is never rewritten.
bool KeepsText(std::u16string_view name) {
    return OneOf(name, {u"pre", u"code", u"script", u"style", u"textarea", u"title", u"xmp",
                        u"iframe", u"noembed", u"noframes", u"plaintext", u"listing", u"template"});
}

// Text in these is never shown.
bool HidesText(std::u16string_view name) {
    return OneOf(name, {u"script", u"style", u"template", u"iframe", u"noembed", u"noframes",
                        u"title", u"noscript"});
}

// Blanks in these are part of what is shown.
bool KeepsBlanks(std::u16string_view name) {
    return OneOf(name,
                 {u"pre", u"listing", u"textarea", u"plaintext", u"xmp", u"script", u"style"});
}

// What the walk needs to know of a tag, settled once per name.
constexpr unsigned kVoidTag = 1u << 0;
constexpr unsigned kClosesItselfTag = 1u << 1;
constexpr unsigned kSentenceBlockTag = 1u << 2;
constexpr unsigned kBlockLevelTag = 1u << 3;
constexpr unsigned kKeepsTextTag = 1u << 4;
constexpr unsigned kHidesTextTag = 1u << 5;
constexpr unsigned kKeepsBlanksTag = 1u << 6;

unsigned TraitsOf(std::u16string_view name) {
    unsigned traits = 0;
    traits |= IsVoid(name) ? kVoidTag : 0u;
    traits |= ClosesItself(name) ? kClosesItselfTag : 0u;
    traits |= IsSentenceBlockTag(name) ? kSentenceBlockTag : 0u;
    traits |= IsBlockLevel(name) ? kBlockLevelTag : 0u;
    traits |= KeepsText(name) ? kKeepsTextTag : 0u;
    traits |= HidesText(name) ? kHidesTextTag : 0u;
    traits |= KeepsBlanks(name) ? kKeepsBlanksTag : 0u;
    return traits;
}

// The names and traits of the tags the parser knows, by GumboTag.
struct KnownTags {
    std::vector<std::u16string> names;
    std::vector<unsigned> traits;
};

const KnownTags& Known() {
    static const KnownTags kKnown = [] {
        KnownTags known;
        for (int tag = 0; tag < GUMBO_TAG_UNKNOWN; ++tag) {
            std::u16string name;
            for (const char* p = gumbo_normalized_tagname(static_cast<GumboTag>(tag)); *p != 0;
                 ++p) {
                name.push_back(static_cast<char16_t>(*p));
            }
            known.traits.push_back(TraitsOf(name));
            known.names.push_back(std::move(name));
        }
        return known;
    }();
    return kKnown;
}

const GumboNode* RootOf(const GumboTree& tree) {
    const GumboNode* root = nullptr;
    for (unsigned i = 0; tree && i < Children(tree->document).length; ++i) {
        const GumboNode* node = Child(tree->document, i);
        if (IsElement(node)) {
            root = node;
        }
    }
    return root;
}

// Where a long source may be cut in two: after an end tag past its middle
// and the blanks that follow it, where the start tag of a block follows,
// which the parser always inserts as a new element (so no text after the
// cut can join a text node before it). 0 for none.
std::size_t SplitPoint(const std::string& bytes, std::size_t from) {
    if (bytes.size() < from) {
        return 0;
    }
    constexpr int kTries = 64;
    std::size_t tag = bytes.size() / 2;
    for (int tries = 0; tries < kTries; ++tries) {
        tag = bytes.find("</", tag);
        const std::size_t close = tag == std::string::npos ? tag : bytes.find('>', tag);
        if (close == std::string::npos) {
            return 0;
        }
        tag = close;
        std::size_t at = close + 1;
        while (at < bytes.size() && IsHtmlBlank(static_cast<char16_t>(bytes[at]))) {
            ++at;
        }
        if (at >= bytes.size() || bytes[at] != '<') {
            continue;
        }
        std::u16string name;
        std::size_t end = at + 1;
        while (end < bytes.size() && name.size() < 16 &&
               IsAsciiAlnum(static_cast<char16_t>(bytes[end]))) {
            name.push_back(AsciiLower(static_cast<char16_t>(bytes[end])));
            ++end;
        }
        if (end < bytes.size() &&
            (bytes[end] == '>' || bytes[end] == '/' ||
             IsHtmlBlank(static_cast<char16_t>(bytes[end]))) &&
            OneOf(name, {u"p",          u"div",     u"ul",      u"ol",     u"dl",     u"table",
                         u"h1",         u"h2",      u"h3",      u"h4",     u"h5",     u"h6",
                         u"blockquote", u"section", u"article", u"figure", u"header", u"footer",
                         u"nav",        u"aside",   u"address", u"hr"})) {
            return at;
        }
    }
    return 0;
}

// Whether the fragment parsed from [data, end) leaves the parser exactly
// as a new one starts: every node where the source put it (nothing the
// parser made, moved, reopened or converted), every element an HTML one the
// parser knows and closed by its own end tag or void, and the last top-level
// element's end tag (or blanks after it) the last thing in the source. Then
// nothing stands open, no formatting element waits to be reopened, no table
// or template mode is left, and the tokenizer is in its data state: what
// follows parses alone as it would after this.
bool EndsClean(const GumboTree& tree, const char* end) {
    const GumboNode* root = RootOf(tree);
    if (root == nullptr || Children(tree->document).length != 1) {
        return false;
    }
    const GumboVector& top = Children(root);
    if (top.length == 0) {
        return false;
    }
    // The source ends with the last top-level element's end tag, or with
    // blanks after it that the parser made a text node of.
    const auto* last = static_cast<const GumboNode*>(top.data[top.length - 1]);
    const GumboStringPiece& tail = IsElement(last) ? last->v.element.original_end_tag
                                   : last->type == GUMBO_NODE_WHITESPACE
                                       ? last->v.text.original_text
                                       : GumboStringPiece{};
    if (tail.data == nullptr || tail.data + tail.length != end) {
        return false;
    }
    std::vector<const GumboNode*> stack;
    auto push = [&](const GumboVector& children) {
        for (unsigned i = 0; i < children.length; ++i) {
            stack.push_back(static_cast<const GumboNode*>(children.data[i]));
        }
    };
    push(top);
    while (!stack.empty()) {
        const GumboNode* node = stack.back();
        stack.pop_back();
        if (node->type == GUMBO_NODE_TEMPLATE || node->type == GUMBO_NODE_CDATA) {
            return false;
        }
        if (node->type != GUMBO_NODE_ELEMENT) {
            if (node->parse_flags != GUMBO_INSERTION_NORMAL) {
                return false;
            }
            continue;
        }
        const GumboElement& e = node->v.element;
        if (e.tag >= GUMBO_TAG_UNKNOWN || e.tag_namespace != GUMBO_NAMESPACE_HTML) {
            return false;
        }
        if ((Known().traits[e.tag] & kVoidTag) != 0) {
            if ((node->parse_flags & ~GUMBO_INSERTION_IMPLICIT_END_TAG) != 0 ||
                e.children.length != 0) {
                return false;
            }
            continue;
        }
        if (node->parse_flags != GUMBO_INSERTION_NORMAL) {
            return false;
        }
        // "</name" and then a blank, "/" or ">".
        const GumboStringPiece& endTag = e.original_end_tag;
        const char* name = gumbo_normalized_tagname(e.tag);
        const std::size_t length = std::strlen(name);
        if (endTag.data == nullptr || endTag.length < length + 3 || endTag.data[0] != '<' ||
            endTag.data[1] != '/') {
            return false;
        }
        for (std::size_t k = 0; k < length; ++k) {
            if (static_cast<char>(AsciiLower(static_cast<char16_t>(endTag.data[2 + k]))) !=
                name[k]) {
                return false;
            }
        }
        const char after = endTag.data[2 + length];
        if (!(after == '>' || after == '/' || after == ' ' || after == '\t' || after == '\n' ||
              after == '\f' || after == '\r')) {
            return false;
        }
        push(e.children);
    }
    return true;
}

// An element of the tree, numbered in the order the walk meets it: the
// elements below element `id` are numbered id + 1 to id + size - 1, and
// the text nodes below it are [textBegin, textEnd) in the walk's order.
struct Element {
    const GumboNode* node = nullptr;
    std::u16string_view name;
    unsigned traits = 0;
    uint32_t size = 1;
    uint32_t textBegin = 0;
    uint32_t textEnd = 0;
};

struct NodeInfo {
    SourceRange span;      // all the real source of the node and its descendants
    bool hasSpan = false;  // false for parser-made elements with nothing in them
    bool ordered = true;   // the node and all below it stand in source order
    bool hasBlock = false; // a block-level element below it
    // The node or one below it lacks the end tag it needs: the parser closed
    // it where the source does not say so (a link inside a link, a bold
    // never closed), and a token further on may be meant for it.
    bool unclosed = false;
};

struct TextNode {
    SourceRange source;
    const GumboNode* node;
    bool rewritable;
    bool shown;
    bool keepsBlanks;
    bool topLevelBlank;
    uint32_t walk; // where the walk met it
};

} // namespace

HtmlArticle::HtmlArticle(std::u16string_view source, Parts parts, Threads threads,
                         const SpareWork& spare)
    : source_(source) {
    Build(parts, threads, spare);
}

void HtmlArticle::Build(Parts parts, Threads threads, const SpareWork& spare) {
    // A long source is converted for the parser while it is scanned.
    const ParserInput::Form form =
        parts == Parts::Structure ? ParserInput::Form::Collapsed : ParserInput::Form::Utf8;
    std::future<ParserInput> converted;
    if (threads == Threads::Two && source_.size() >= kTwoThreadsFrom / 3) {
        try {
            converted =
                std::async(std::launch::async, [this, form] { return ParserInput(source_, form); });
        } catch (const std::system_error&) {
            // No thread to be had: converted below.
        }
    }
    const Scan scan = ScanSource(source_);
    if (scan.depth > kMaxNesting) {
        throw HtmlArticleError("the HTML nests deeper than " + std::to_string(kMaxNesting) +
                               " elements");
    }
    const ParserInput input = converted.valid() ? converted.get() : ParserInput(source_, form);
    article_ = {0, source_.size()};
    std::size_t byteBegin = 0;
    std::size_t byteEnd = input.bytes.size();

    // A whole document: the article is what its own <body> tag holds.
    auto mentionsAnyBody = [&] {
        for (std::size_t i = source_.find(u'<');
             i != std::u16string::npos && i + 5 <= source_.size(); i = source_.find(u'<', i + 1)) {
            if (AsciiLower(source_[i + 1]) == u'b' && AsciiLower(source_[i + 2]) == u'o' &&
                AsciiLower(source_[i + 3]) == u'd' && AsciiLower(source_[i + 4]) == u'y') {
                return true;
            }
        }
        return false;
    };
    const bool mentionsBody = mentionsAnyBody();
    if (mentionsBody) {
        GumboTree document = Parse(input.bytes.data(), input.bytes.size(), GUMBO_TAG_LAST);
        const GumboNode* html = nullptr;
        for (unsigned i = 0; i < Children(document->document).length; ++i) {
            const GumboNode* node = Child(document->document, i);
            if (IsElement(node) && node->v.element.tag == GUMBO_TAG_HTML) {
                html = node;
            }
        }
        const GumboNode* body = nullptr;
        for (unsigned i = 0; html != nullptr && i < Children(html).length; ++i) {
            const GumboNode* node = Child(html, i);
            if (IsElement(node) && node->v.element.tag == GUMBO_TAG_BODY) {
                body = node;
            }
        }
        SourceRange tag;
        if (body != nullptr && input.Range(body->v.element.original_tag, tag) &&
            (body->parse_flags & GUMBO_INSERTION_BY_PARSER) == 0 && source_[tag.begin] == u'<') {
            document_ = true;
            const GumboStringPiece& startTag = body->v.element.original_tag;
            byteBegin =
                static_cast<std::size_t>(startTag.data - input.bytes.data()) + startTag.length;
            auto endTagOf = [&](const GumboNode* node, const char* name) -> const char* {
                const GumboStringPiece& end = node->v.element.original_end_tag;
                const std::size_t length = std::strlen(name);
                if (end.data == nullptr || end.length < length + 2 || !input.Holds(end.data) ||
                    end.data[0] != '<' || end.data[1] != '/') {
                    return nullptr;
                }
                for (std::size_t k = 0; k < length; ++k) {
                    if (static_cast<char>(AsciiLower(static_cast<char16_t>(end.data[2 + k]))) !=
                        name[k]) {
                        return nullptr;
                    }
                }
                return end.data;
            };
            const char* end = endTagOf(body, "body");
            if (end == nullptr) {
                end = endTagOf(html, "html");
            }
            if (end != nullptr && static_cast<std::size_t>(end - input.bytes.data()) >= byteBegin) {
                byteEnd = static_cast<std::size_t>(end - input.bytes.data());
            }
            article_ = {input.AtByte(byteBegin), input.AtByte(byteEnd)};
        }
    }

    // A long fragment is parsed in two halves at once when the first half
    // leaves the parser as it found it (see EndsClean); the second half's
    // top-level nodes then follow the first's under one root.
    // Both live until the second thread is done with them.
    std::promise<GumboTree> secondTree;
    std::future<void> spareDone; // waited for before Build returns, or throws
    GumboTree fragment, second;
    GumboNode joinedRoot{};
    std::vector<void*> joinedChildren;
    const GumboNode* root = nullptr;
    if (const std::size_t split =
            threads == Threads::Two && !mentionsBody ? SplitPoint(input.bytes, kTwoThreadsFrom) : 0;
        split != 0) {
        const char* bytes = input.bytes.data();
        // The second thread hands its tree over as soon as it has it, and
        // then starts on the spare work while this one goes on with the tree.
        std::future<GumboTree> later = secondTree.get_future();
        // `bytes` and `split` by value: the task outlives this block.
        spareDone = std::async(std::launch::async, [&, bytes, split] {
            try {
                secondTree.set_value(
                    Parse(bytes + split, input.bytes.size() - split, GUMBO_TAG_BODY));
            } catch (...) {
                secondTree.set_exception(std::current_exception());
                return;
            }
            if (spare) {
                spare(scan.literal);
            }
        });
        fragment = Parse(bytes, split, GUMBO_TAG_BODY);
        second = later.get();
        const GumboNode* first = RootOf(fragment);
        const GumboNode* last = RootOf(second);
        if (first != nullptr && last != nullptr && EndsClean(fragment, bytes + split)) {
            joinedRoot = *first;
            for (const GumboNode* top : {first, last}) {
                const GumboVector& children = Children(top);
                joinedChildren.insert(joinedChildren.end(), children.data,
                                      children.data + children.length);
            }
            joinedRoot.v.element.children = {joinedChildren.data(),
                                             static_cast<unsigned>(joinedChildren.size()),
                                             static_cast<unsigned>(joinedChildren.size())};
            root = &joinedRoot;
        }
    }
    if (root == nullptr) {
        fragment = Parse(input.bytes.data() + byteBegin, byteEnd - byteBegin, GUMBO_TAG_BODY);
        root = RootOf(fragment);
    }
    if (root == nullptr) {
        if (spareDone.valid()) {
            spareDone.get();
        }
        return;
    }

    // One walk, children before their parent, without recursion: articles
    // may nest as deep as kMaxNesting.
    std::deque<std::u16string> unknownNames; // of tags the parser does not know
    auto makeElement = [&](const GumboNode* node) {
        Element element;
        element.node = node;
        const GumboTag tag = node->v.element.tag;
        if (tag < GUMBO_TAG_UNKNOWN) {
            element.name = Known().names[tag];
            element.traits = Known().traits[tag];
        } else {
            element.name = unknownNames.emplace_back(TagName(node, input, source_));
            element.traits = TraitsOf(element.name);
        }
        return element;
    };
    struct Context {
        bool keeps = false, hides = false, blanks = false, foreign = false;
    };
    struct Frame {
        const GumboNode* node;
        unsigned next;
        uint32_t id;
        Context context;
    };
    std::vector<TextNode> texts;
    std::vector<Element> elements{makeElement(root)};
    std::vector<uint32_t> order; // elements, children first
    std::vector<Frame> stack{{root, 0, 0, {}}};
    while (!stack.empty()) {
        Frame& frame = stack.back();
        const GumboNode* node = frame.node;
        if (frame.next < Children(node).length) {
            const GumboNode* child = Child(node, frame.next++);
            const Context outer = frame.context;
            if (IsElement(child)) {
                const auto id = static_cast<uint32_t>(elements.size());
                elements.push_back(makeElement(child));
                Element& element = elements.back();
                element.textBegin = static_cast<uint32_t>(texts.size());
                Context inner = outer;
                inner.keeps = outer.keeps || (element.traits & kKeepsTextTag) != 0;
                inner.hides = outer.hides || (element.traits & kHidesTextTag) != 0;
                inner.blanks = outer.blanks || (element.traits & kKeepsBlanksTag) != 0;
                inner.foreign =
                    outer.foreign || child->v.element.tag_namespace != GUMBO_NAMESPACE_HTML;
                stack.push_back({child, 0, id, inner});
            } else if (child->type != GUMBO_NODE_COMMENT) {
                SourceRange range;
                if (input.Range(child->v.text.original_text, range)) {
                    const bool plain = child->type != GUMBO_NODE_CDATA;
                    texts.push_back({range, child, plain && !outer.keeps && !outer.foreign,
                                     !outer.hides, outer.blanks,
                                     node == root && child->type == GUMBO_NODE_WHITESPACE,
                                     static_cast<uint32_t>(texts.size())});
                }
            }
            continue;
        }
        Element& element = elements[frame.id];
        element.size = static_cast<uint32_t>(elements.size() - frame.id);
        element.textEnd = static_cast<uint32_t>(texts.size());
        order.push_back(frame.id);
        stack.pop_back();
    }

    // Literal characters: the text nodes' stretches that the scan also
    // finds to be text. Never two runs over one character.
    std::sort(texts.begin(), texts.end(),
              [](const TextNode& a, const TextNode& b) { return a.source.begin < b.source.begin; });
    std::vector<uint32_t> sortedOf(texts.size()); // by the walk's order
    for (std::size_t t = 0; t < texts.size(); ++t) {
        sortedOf[texts[t].walk] = static_cast<uint32_t>(t);
    }
    // The runs of text t are runs_[runFrom[t], runFrom[t + 1]).
    std::vector<uint32_t> runFrom(texts.size() + 1, 0);
    {
        std::size_t covered = 0;
        for (std::size_t t = 0; t < texts.size(); ++t) {
            runFrom[t] = static_cast<uint32_t>(runs_.size());
            if (!texts[t].rewritable) {
                continue;
            }
            const SourceRange& range = texts[t].source;
            auto it =
                std::upper_bound(scan.literal.begin(), scan.literal.end(), range.begin,
                                 [](std::size_t at, const SourceRange& r) { return at < r.end; });
            for (; it != scan.literal.end() && it->begin < range.end; ++it) {
                SourceRange piece{std::max({it->begin, range.begin, covered}),
                                  std::min(it->end, range.end)};
                if (piece.begin < piece.end) {
                    runs_.push_back(piece);
                    covered = piece.end;
                }
            }
        }
        runFrom[texts.size()] = static_cast<uint32_t>(runs_.size());
    }
    if (parts != Parts::Structure) {
        for (const TextNode& text : texts) {
            // Blanks between top-level blocks are layout, which the line-break
            // clean-up changes; they are no part of what the article says.
            if (text.shown && !text.topLevelBlank) {
                textContent_ += FromUtf8(text.node->v.text.text);
            }
        }
    }

    // Where each node's source lies, and whether it stands in source order.
    std::vector<NodeInfo> infos(elements.size());
    auto ownTags = [&](const Element& element, SourceRange& start, bool& hasStart, SourceRange& end,
                       bool& hasEnd) {
        const GumboNode* node = element.node;
        const GumboElement& e = node->v.element;
        hasStart = input.Range(e.original_tag, start);
        hasEnd = false;
        if ((node->parse_flags & GUMBO_INSERTION_IMPLICIT_END_TAG) == 0 &&
            input.Range(e.original_end_tag, end) && end.Size() >= 3 && source_[end.begin] == u'<' &&
            source_[end.begin + 1] == u'/') {
            // Only the element's own end tag: "</x>" whose name is this element's.
            const std::u16string_view name = element.name;
            std::size_t k = 0;
            while (k < name.size() && end.begin + 2 + k < end.end &&
                   AsciiLower(source_[end.begin + 2 + k]) == name[k]) {
                ++k;
            }
            const std::size_t after = end.begin + 2 + k;
            hasEnd =
                k == name.size() && !name.empty() && after < end.end &&
                (IsHtmlBlank(source_[after]) || source_[after] == u'/' || source_[after] == u'>');
        }
    };
    std::vector<std::size_t> parsedTokens; // where the tags and comments in the tree start
    std::vector<SourceRange> partsOf;      // of the node at hand, scratch
    std::vector<uint32_t> directTexts;     // of the node at hand, sorted indices, scratch
    for (const uint32_t id : order) {
        const Element& element = elements[id];
        const GumboNode* node = element.node;
        NodeInfo info;
        SourceRange start, end;
        bool hasStart, hasEnd;
        ownTags(element, start, hasStart, end, hasEnd);
        if (hasStart) {
            parsedTokens.push_back(start.begin);
        }
        if (hasEnd) {
            parsedTokens.push_back(end.begin);
        }
        info.unclosed = node != root && hasStart && !hasEnd &&
                        (element.traits & (kVoidTag | kClosesItselfTag)) == 0 &&
                        source_[start.begin] == u'<' && source_[start.begin + 1] != u'/';
        partsOf.clear();
        directTexts.clear();
        bool ownText = false;
        if (hasStart) {
            partsOf.push_back(start);
        }
        uint32_t childId = id + 1;             // the next element child
        uint32_t walkText = element.textBegin; // the next text node below
        for (unsigned i = 0; i < Children(node).length; ++i) {
            const GumboNode* child = Child(node, i);
            if (IsElement(child)) {
                const NodeInfo& c = infos[childId];
                info.ordered = info.ordered && c.ordered;
                info.hasBlock =
                    info.hasBlock || c.hasBlock || (elements[childId].traits & kBlockLevelTag) != 0;
                info.unclosed = info.unclosed || c.unclosed;
                if (c.hasSpan) {
                    partsOf.push_back(c.span);
                }
                walkText = elements[childId].textEnd;
                childId += elements[childId].size;
            } else if (child->type == GUMBO_NODE_COMMENT) {
                SourceRange range;
                if (input.Range(child->v.text.original_text, range)) {
                    partsOf.push_back(range);
                    parsedTokens.push_back(range.begin);
                }
            } else if (walkText < element.textEnd && texts[sortedOf[walkText]].node == child) {
                // A text node whose source was found; the others have none.
                const uint32_t t = sortedOf[walkText++];
                partsOf.push_back(texts[t].source);
                if (child->type == GUMBO_NODE_TEXT || child->type == GUMBO_NODE_WHITESPACE) {
                    directTexts.push_back(t);
                    ownText = ownText || child->type == GUMBO_NODE_TEXT;
                }
            }
        }
        if (hasEnd) {
            partsOf.push_back(end);
        }
        for (std::size_t k = 1; k < partsOf.size(); ++k) {
            if (partsOf[k].begin < partsOf[k - 1].end) {
                info.ordered = false;
            }
        }
        if (node->parse_flags &
            (GUMBO_INSERTION_RECONSTRUCTED_FORMATTING_ELEMENT |
             GUMBO_INSERTION_ADOPTION_AGENCY_CLONED | GUMBO_INSERTION_ADOPTION_AGENCY_MOVED |
             GUMBO_INSERTION_FOSTER_PARENTED)) {
            info.ordered = false;
        }
        for (const SourceRange& part : partsOf) {
            if (!info.hasSpan) {
                info.span = part;
                info.hasSpan = true;
            } else {
                info.span.begin = std::min(info.span.begin, part.begin);
                info.span.end = std::max(info.span.end, part.end);
            }
        }
        infos[id] = info;

        // A block whose sentences may be shuffled.
        if (node == root || !info.ordered || info.hasBlock || info.unclosed || !hasStart ||
            (node->parse_flags &
             (GUMBO_INSERTION_BY_PARSER | GUMBO_INSERTION_CONVERTED_FROM_END_TAG)) != 0) {
            continue;
        }
        if (!((element.traits & kSentenceBlockTag) != 0 || (element.name == u"div" && ownText))) {
            continue;
        }
        Block block;
        block.content = {start.end, hasEnd ? end.begin : std::max(start.end, info.span.end)};
        for (const uint32_t t : directTexts) {
            for (uint32_t r = runFrom[t]; r < runFrom[t + 1]; ++r) {
                const SourceRange& run = runs_[r];
                for (std::size_t at = run.begin; at < run.end; ++at) {
                    if (source_[at] == u'。' && (at + 1 == run.end || source_[at + 1] != u'。')) {
                        block.ends.push_back(at + 1);
                    }
                }
            }
        }
        if (!block.ends.empty() && block.ends.back() <= block.content.end &&
            block.ends.front() > block.content.begin) {
            blocks_.push_back(std::move(block));
        }
    }
    std::sort(blocks_.begin(), blocks_.end(),
              [](const Block& a, const Block& b) { return a.content.begin < b.content.begin; });

    // Tokens the parser dropped (a stray end tag, a doctype in the body):
    // moved elsewhere, one might close an element it never closed before, so
    // whatever holds one keeps its order.
    std::sort(parsedTokens.begin(), parsedTokens.end());
    std::vector<std::size_t> dropped;
    for (std::size_t at : scan.tokens) {
        if (at >= article_.begin && at < article_.end &&
            !std::binary_search(parsedTokens.begin(), parsedTokens.end(), at)) {
            dropped.push_back(at);
        }
    }
    auto holdsDropped = [&](const SourceRange& range) {
        auto it = std::lower_bound(dropped.begin(), dropped.end(), range.begin);
        return it != dropped.end() && *it < range.end;
    };
    std::erase_if(blocks_, [&](const Block& block) { return holdsDropped(block.content); });

    // Attributes, once each (elements the parser copies share their source).
    for (const uint32_t id : order) {
        if (parts != Parts::All || id == 0) {
            continue;
        }
        const GumboNode* node = elements[id].node;
        const GumboVector& attributes = node->v.element.attributes;
        for (unsigned i = 0; i < attributes.length; ++i) {
            const auto* a = static_cast<const GumboAttribute*>(attributes.data[i]);
            Attribute attribute;
            if (!input.Range(a->original_name, attribute.nameRange)) {
                continue;
            }
            attribute.element = std::u16string(elements[id].name);
            attribute.name = FromUtf8(a->name);
            SourceRange value;
            // Without a value the parser points the value at the name.
            if (input.Range(a->original_value, value) && value.begin >= attribute.nameRange.end) {
                const char16_t first = source_[value.begin];
                if ((first == u'"' || first == u'\'') && value.Size() >= 2 &&
                    source_[value.end - 1] == first) {
                    value = {value.begin + 1, value.end - 1};
                    attribute.quoted = true;
                } else if (first == u'"' || first == u'\'') {
                    value = {value.begin + 1, value.end};
                    attribute.quoted = true;
                }
                attribute.value = value;
            } else {
                attribute.value = {attribute.nameRange.end, attribute.nameRange.end};
            }
            attributes_.push_back(std::move(attribute));
        }
    }
    std::sort(attributes_.begin(), attributes_.end(), [](const Attribute& a, const Attribute& b) {
        return a.nameRange.begin < b.nameRange.begin;
    });
    attributes_.erase(std::unique(attributes_.begin(), attributes_.end(),
                                  [](const Attribute& a, const Attribute& b) {
                                      return a.nameRange == b.nameRange;
                                  }),
                      attributes_.end());

    // Top-level pieces: each top-level node's source, merged where the
    // parser interleaved them, widened over dropped tokens between them.
    struct Span {
        SourceRange range;
        bool unclosed = false;
    };
    std::vector<Span> spans;
    for (unsigned i = 0, childId = 1; i < Children(root).length; ++i) {
        const GumboNode* child = Child(root, i);
        if (IsElement(child)) {
            const NodeInfo& info = infos[childId];
            if (info.hasSpan) {
                spans.push_back({info.span, info.unclosed});
            }
            childId += elements[childId].size;
            continue;
        }
        SourceRange range;
        if (!input.Range(child->v.text.original_text, range)) {
            continue;
        }
        if (child->type != GUMBO_NODE_COMMENT) {
            while (range.begin < range.end && IsHtmlBlank(source_[range.begin])) {
                ++range.begin;
            }
            while (range.begin < range.end && IsHtmlBlank(source_[range.end - 1])) {
                --range.end;
            }
        }
        if (!range.Empty()) {
            spans.push_back({range});
        }
    }
    std::sort(spans.begin(), spans.end(),
              [](const Span& a, const Span& b) { return a.range.begin < b.range.begin; });
    std::vector<char> unclosed;
    for (const Span& span : spans) {
        if (!pieces_.empty() && span.range.begin < pieces_.back().end) {
            pieces_.back().end = std::max(pieces_.back().end, span.range.end);
            unclosed.back() = unclosed.back() || span.unclosed;
        } else {
            pieces_.push_back(span.range);
            unclosed.push_back(span.unclosed);
        }
    }
    auto lastNonBlank = [&](std::size_t from, std::size_t to) { // one past it, or `from`
        while (to > from && IsHtmlBlank(source_[to - 1])) {
            --to;
        }
        return to;
    };
    auto firstNonBlank = [&](std::size_t from, std::size_t to) {
        while (from < to && IsHtmlBlank(source_[from])) {
            ++from;
        }
        return from;
    };
    if (pieces_.empty()) {
        const std::size_t b = firstNonBlank(article_.begin, article_.end);
        if (b < article_.end) {
            pieces_.push_back({b, lastNonBlank(b, article_.end)});
            unclosed.push_back(false); // nothing the parser kept, so nothing it closed
        }
    } else {
        pieces_.front().begin = firstNonBlank(article_.begin, pieces_.front().begin);
        for (std::size_t k = 0; k < pieces_.size(); ++k) {
            const std::size_t gapEnd = k + 1 < pieces_.size() ? pieces_[k + 1].begin : article_.end;
            pieces_[k].end = std::max(pieces_[k].end, lastNonBlank(pieces_[k].end, gapEnd));
        }
    }
    // A dropped token joins its piece to every piece back to the first one
    // since which an element has stood open.
    {
        std::vector<SourceRange> joined;
        std::size_t openFrom = SIZE_MAX; // in `joined`
        for (std::size_t k = 0; k < pieces_.size(); ++k) {
            joined.push_back(pieces_[k]);
            if (holdsDropped(pieces_[k]) && openFrom != SIZE_MAX) {
                joined[openFrom].end = joined.back().end;
                joined.resize(openFrom + 1);
                openFrom = SIZE_MAX;
            }
            if (unclosed[k] && openFrom == SIZE_MAX) {
                openFrom = joined.size() - 1;
            }
        }
        pieces_ = std::move(joined);
    }
    // A piece the parser closed by itself may end in blanks of its last
    // text; they go, unless that text keeps its blanks (pre).
    for (SourceRange& piece : pieces_) {
        std::size_t end = lastNonBlank(piece.begin, piece.end);
        if (end == piece.end) {
            continue;
        }
        auto it =
            std::upper_bound(texts.begin(), texts.end(), piece.end - 1,
                             [](std::size_t at, const TextNode& t) { return at < t.source.begin; });
        if (it != texts.begin() && std::prev(it)->source.end >= piece.end &&
            std::prev(it)->keepsBlanks) {
            continue;
        }
        piece.end = end;
    }
    if (spareDone.valid()) {
        if (spare) {
            spare(scan.literal); // what the second thread has not taken yet
        }
        spareDone.get();
    }
}
} // namespace rewrix::engine
