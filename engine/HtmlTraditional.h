#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/HtmlArticle.h"
#include "engine/ToTraditional.h"

namespace rewrix::engine {

// The stretches of an HTML source (a body fragment or a whole document) that
// a reader reads and that a conversion to Traditional characters may
// change, ascending and apart:
// - text, wherever it stands: in the body, in `<title>` and the rest of the
//   head, in `pre`, `code`, `textarea`, `template`, `noscript` and SVG or
//   MathML text;
// - attribute values, except those that lead somewhere or that name things
//   the page's code or its own links refer to: addresses (`href`, `src`,
//   `action`, `cite`, `poster`, `srcset` and the other URL attributes, any
//   attribute whose name ends in `src`, `href` or `url`, a refresh's
//   `content`, any value that starts with a scheme such as `https:` or with
//   `//`), names (`id`, `name`, `class`, `for` and the other references
//   to an `id`, so that `href="#第一章"` still finds its target), `style` and
//   event handlers (`on...`).
// Tag names, attribute names, comments, doctypes, CDATA sections and the
// content of `script`, `style`, `iframe`, `noembed` and `noframes` are never
// in them. Character references are ASCII and so never change.
//
// The source is read with the HTML tokenizer's rules for where markup
// stands (quoted attribute values, comments, raw-text and RCDATA elements,
// foreign content); no tree is built, so the cost is linear however deep the
// source nests. A tag, comment or quoted value cut off by the end of the
// source is left as it stands, with everything after it.
std::vector<SourceRange> ReaderTextRanges(std::u16string_view html);

// `html` with the stretches of ReaderTextRanges() converted by ToTraditional
// and every other character copied: the rich page's convert command and
// `rewrix-cli --html --traditional`. Links keep their Chinese addresses, and
// comments and markup come back byte for byte.
std::u16string HtmlToTraditional(std::u16string_view html,
                                 TraditionalStandard standard = TraditionalStandard::General);

} // namespace rewrix::engine
