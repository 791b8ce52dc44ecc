/*
 * Reorders a text's paragraphs or sentences at random. Both paths cut the text into views and
 * build the identity order 0..n-1. FleaRandom then permutes that order through the given
 * RandomSource, and the pieces are joined in the new order while the progress bar moves every
 * fourth piece.
 */
#include "engine/ShufflePieces.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/FleaRandom.h"
#include "engine/LineBreaks.h"

namespace rewrix::engine {
namespace {

// Sentences keep their own full stops: each ends after a run of "。", the
// text after the last one stays last, and only the sentences are drawn for.
std::u16string ShuffleSentences(std::u16string_view text, Progress& progress,
                                const YieldHook& yield, RandomSource& random) {
    std::vector<std::u16string_view> sentences;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Only the last "。" of a run closes a sentence. In "甲。。乙。丙" the sentences are "甲。。" and
        // "乙。", and "丙" is the tail.
        if (text[at] == kFullStop[0] && (at + 1 == text.size() || text[at + 1] != kFullStop[0])) {
            sentences.push_back(text.substr(start, at + 1 - start));
            start = at + 1;
        }
    }
    const std::u16string_view tail = text.substr(start);
    const auto count = static_cast<int32_t>(sentences.size());
    std::vector<int32_t> order(sentences.size());
    std::iota(order.begin(), order.end(), 0);

    CallYield(yield);
    FleaRandom(order, false, false, 0, 0, 0, 0, random);

    // Clamped so that a text with no "。" gives 0 rather than -1.
    const int32_t last = std::max(count - 1, 0);
    progress.Value(0);
    if (last != 0) {
        progress.Max(last);
    }
    std::u16string result;
    result.reserve(text.size());
    for (int32_t k = 0; k < count; ++k) {
        result += sentences[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        if (k % 4 == 0) {
            progress.Value(k);
        }
    }
    if (count == 0) {
        progress.Value(0);
    }
    progress.Value(last);
    result += tail;
    return result;
}

} // namespace

std::u16string ShufflePieces(std::u16string_view text, std::u16string_view separator,
                             Progress& progress, const YieldHook& yield, RandomSource& random) {
    if (text.empty()) {
        return {};
    }
    // Only an exact "。" separator takes the sentence path; any other separator, CR LF included,
    // splits on that separator.
    if (separator == kFullStop) {
        return ShuffleSentences(text, progress, yield, random);
    }
    std::vector<std::u16string_view> pieces = SplitPieces(text, separator);
    const auto count = static_cast<int32_t>(pieces.size());
    std::vector<int32_t> order(pieces.size());
    std::iota(order.begin(), order.end(), 0);

    CallYield(yield);
    FleaRandom(order, false, false, 0, 0, 0, 0, random);

    const int32_t last = count - 1;
    progress.Value(0);
    if (last != 0) {
        progress.Max(last);
    }
    std::u16string result;
    result.reserve(text.size() + separator.size());
    // The separator is appended after every piece, the last one included, which is why one extra
    // separator was reserved. The stray one at the end is removed by the final ClearVBCRlF.
    for (int32_t k = 0; k < count; ++k) {
        result += pieces[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        result += separator;
        if (k % 4 == 0) {
            progress.Value(k);
        }
    }
    progress.Value(last);
    return ClearVBCRlF(result, separator);
}

} // namespace rewrix::engine
