#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/DictTable.h"
#include "engine/HtmlArticle.h"
#include "engine/Progress.h"
#include "engine/RandomSource.h"
#include "engine/RewriteChain.h"
#include "engine/SynonymSettings.h"
#include "engine/YieldHook.h"

namespace rewrix::engine {

// The rewrite command's chain on an HTML article (the rich page, and
// rewrix-cli --html). The HTML is parsed, never split as a string: tags,
// attributes, comments, character references and the text of pre, code,
// script, style and textarea come out byte for byte; only the literal
// characters of other text nodes change, and text the chain puts in is
// escaped. For a whole document everything outside the body's content is
// copied unchanged.
//
// - Line-break clean-up: the top-level pieces (HtmlArticle::Pieces) are
//   joined by one CR LF, with none before the first or after the last.
// - Paragraphs: the pieces, each moved whole, in the order of one
//   FleaRandom call that draws one number per piece.
// - Sentences: in each block with two or more sentences
//   (HtmlArticle::SentenceBlocks), blocks in source order, one FleaRandom
//   call drawing one number per sentence; what follows the last sentence
//   stays last.
// - No shuffle: one number is drawn, as the plain chain does.
// - Synonyms: the table's entries in file order over each stretch of
//   literal text as it stands after the shuffle; nothing matches across a
//   tag or a character reference.
//
// nullopt when the source is shorter than kMinimumRewriteLength. Throws
// HtmlArticleError, before reporting or drawing anything, for a source the
// parser cannot take safely.
std::optional<std::u16string> RewriteHtmlChain(const std::u16string& html, Separator separator,
                                               bool synonyms, const DictTable& table,
                                               Progress& progress, const YieldHook& yield = {},
                                               RandomSource& random = RandomSource::Program());

// What a reader sees of the article before and after a rewrite: the text
// content (HtmlArticle::TextContent) of the source and of the result. The
// figures of a rewrite compare these, never the markup.
struct HtmlTextContents {
    std::u16string before;
    std::u16string after;
};

// The same with the user's choices for the synonym step (whole words,
// protected tokens and terms, alternatives), applied to the text as it
// stands after the shuffle; with default settings, exactly the chain above.
//
// The settings' report, when asked for, counts as the plain chain's does,
// and its spans are stretches of the result's text content (the `after`
// of HtmlTextContents), not of its source: that is what a reader sees
// and what the editor marks. No report is filled without the synonym step.
// `texts`, when given, receives both text contents; the result is parsed
// for them only when a report or `texts` is asked for.
std::optional<std::u16string> RewriteHtmlChain(const std::u16string& html, Separator separator,
                                               bool synonyms, const DictTable& table,
                                               const SynonymSettings& settings, Progress& progress,
                                               const YieldHook& yield = {},
                                               RandomSource& random = RandomSource::Program(),
                                               HtmlTextContents* texts = nullptr);

// Synonym replacement on many separate texts at once, as if each were
// replaced on its own, with the progress reports of one ReplaceSynonyms
// call. No match spans two texts.
void ReplaceSynonymsInRuns(std::vector<std::u16string>& runs, const DictTable& table,
                           Progress& progress, const YieldHook& yield = {},
                           const SynonymSettings& settings = {},
                           RandomSource& random = RandomSource::Program());

} // namespace rewrix::engine
