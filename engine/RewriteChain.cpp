/*
 * Runs the rewrite command's chain. The article is cleaned of repeated and end CR LF, its pieces
 * are shuffled, and the synonym step then runs on the shuffled text. The second overload differs
 * only in building synonym options after the shuffle, from the shuffled text and the same random
 * source the shuffle used.
 */
#include "engine/RewriteChain.h"

#include "engine/LineBreaks.h"
#include "engine/ReplaceSynonyms.h"
#include "engine/ShufflePieces.h"

namespace rewrix::engine {

std::u16string_view SeparatorText(Separator separator) {
    switch (separator) {
    case Separator::Paragraph:
        return kCrLf;
    case Separator::Sentence:
        return u"。";
    case Separator::None:
        break;
    }
    // Separator::None, and any value outside the enum, yields an empty view.
    return {};
}

std::u16string CleanedArticle(const std::u16string& text) {
    return ClearVBCRlF(CollapseCrLf(text), kCrLf);
}

std::optional<std::u16string> RewriteChain(const std::u16string& text, Separator separator,
                                           bool synonyms, const DictTable& table,
                                           Progress& progress, const YieldHook& yield,
                                           RandomSource& random) {
    // Length is counted in UTF-16 code units: a 9-unit text gives nullopt, while a 10-unit one
    // goes through the chain.
    if (text.size() < kMinimumRewriteLength) {
        return std::nullopt;
    }
    std::u16string result = CleanedArticle(text);
    result = ShufflePieces(result, SeparatorText(separator), progress, yield, random);
    if (synonyms) {
        result = ReplaceSynonyms(result, table, progress, yield);
    }
    return result;
}

std::optional<std::u16string> RewriteChain(const std::u16string& text, Separator separator,
                                           bool synonyms, const DictTable& table,
                                           const SynonymSettings& settings, Progress& progress,
                                           const YieldHook& yield, RandomSource& random) {
    if (text.size() < kMinimumRewriteLength) {
        return std::nullopt;
    }
    // This is the same clean-up as CleanedArticle, so figures measured from CleanedArticle match
    // this chain's starting text.
    std::u16string result = ClearVBCRlF(CollapseCrLf(text), kCrLf);
    result = ShufflePieces(result, SeparatorText(separator), progress, yield, random);
    if (synonyms) {
        // Boundaries and protected stretches belong to the shuffled text.
        const SynonymOptions options = PrepareSynonymOptions(result, settings, random);
        result = ReplaceSynonyms(result, table, progress, yield, options);
    }
    return result;
}

} // namespace rewrix::engine
