#include "engine/HtmlRewriteChain.h"

#include <algorithm>
#include <array>
#include <numeric>

#include "engine/FleaRandom.h"
#include "engine/ReplaceSynonyms.h"

namespace rewrix::engine {
namespace {

// Characters no text may hold (Unicode noncharacters, which code page 936
// never decodes to): one of them that neither the table nor the texts use
// keeps the texts apart inside one joined string.
constexpr char16_t kFirstGap = 0xFDD0;
constexpr std::size_t kGapCount = 34; // U+FDD0-U+FDEF, U+FFFE, U+FFFF

int GapIndex(char16_t c) {
    if (c >= 0xFDD0 && c <= 0xFDEF) {
        return c - 0xFDD0;
    }
    if (c == 0xFFFE || c == 0xFFFF) {
        return 32 + (c - 0xFFFE);
    }
    return -1;
}

char16_t GapChar(std::size_t index) {
    return index < 32 ? static_cast<char16_t>(kFirstGap + index)
                      : static_cast<char16_t>(0xFFFE + (index - 32));
}

void MarkGaps(std::u16string_view text, std::array<bool, kGapCount>& used) {
    for (char16_t c : text) {
        if (int i = GapIndex(c); i >= 0) {
            used[static_cast<std::size_t>(i)] = true;
        }
    }
}

// The order of `count` items after one FleaRandom call.
std::vector<int32_t> DrawOrder(int32_t count, RandomSource& random) {
    std::vector<int32_t> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    FleaRandom(order, false, false, 0, 0, 0, 0, random);
    return order;
}

// The reports ShufflePieces gives for that many pieces.
void ReportPlaces(int32_t count, Progress& progress) {
    const int32_t last = std::max(count - 1, 0);
    progress.Value(0);
    if (last != 0) {
        progress.Max(last);
    }
    for (int32_t k = 0; k < std::max(count, 1); ++k) {
        if (k % 4 == 0) {
            progress.Value(k);
        }
    }
    progress.Value(last);
}

enum class Kind { Source, Literal, CrLf };

struct Segment {
    Kind kind;
    std::size_t begin = 0;
    std::size_t end = 0;
};

// Builds the article's new order as segments of the source.
class Plan {
public:
    explicit Plan(const HtmlArticle& article) : article_(article) {}

    void Source(std::size_t begin, std::size_t end) {
        const std::vector<SourceRange>& runs = article_.Runs();
        auto it = std::upper_bound(runs.begin(), runs.end(), begin,
                                   [](std::size_t at, const SourceRange& r) { return at < r.end; });
        std::size_t at = begin;
        for (; it != runs.end() && it->begin < end; ++it) {
            const std::size_t b = std::max(it->begin, begin);
            const std::size_t e = std::min(it->end, end);
            Add(Kind::Source, at, b);
            Add(Kind::Literal, b, e);
            at = e;
        }
        Add(Kind::Source, at, end);
    }

    void CrLf() { segments_.push_back({Kind::CrLf}); }

    const std::vector<Segment>& Segments() const { return segments_; }

private:
    void Add(Kind kind, std::size_t begin, std::size_t end) {
        if (begin < end) {
            segments_.push_back({kind, begin, end});
        }
    }

    const HtmlArticle& article_;
    std::vector<Segment> segments_;
};

} // namespace

void ReplaceSynonymsInRuns(std::vector<std::u16string>& runs, const DictTable& table,
                           Progress& progress, const YieldHook& yield,
                           const SynonymSettings& settings, RandomSource& random) {
    SynonymSettings own = settings;
    own.report = nullptr;
    auto replace = [&](const std::u16string& text, Progress& p, const YieldHook& y) {
        const SynonymOptions options = PrepareSynonymOptions(text, own, random);
        return options.Plain() ? ReplaceSynonyms(text, table, p, y)
                               : ReplaceSynonyms(text, table, p, y, options);
    };
    std::array<bool, kGapCount> used{};
    for (const DictTable::Entry& entry : table.Entries()) {
        MarkGaps(entry.word, used);
        MarkGaps(entry.replacement, used);
    }
    for (const std::u16string& run : runs) {
        MarkGaps(run, used);
    }
    auto free = std::find(used.begin(), used.end(), false);
    if (free != used.end()) {
        const char16_t gap = GapChar(static_cast<std::size_t>(free - used.begin()));
        std::size_t total = runs.size();
        for (const std::u16string& run : runs) {
            total += run.size();
        }
        std::u16string joined;
        joined.reserve(total);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (i > 0) {
                joined.push_back(gap);
            }
            joined += runs[i];
        }
        // No word holds the gap and no replacement brings one, so every
        // match lies inside one run and the gaps come back as they went.
        const std::u16string replaced = replace(joined, progress, yield);
        std::size_t start = 0;
        for (std::u16string& run : runs) {
            std::size_t at = replaced.find(gap, start);
            if (at == std::u16string::npos) {
                at = replaced.size();
            }
            run.assign(replaced, start, at - start);
            start = at + 1;
        }
        return;
    }
    // Every gap character is taken: each run on its own, reported once.
    ReplaceSynonyms(std::u16string(), table, progress, yield);
    NullProgress silent;
    for (std::u16string& run : runs) {
        run = replace(run, silent, {});
    }
}

std::optional<std::u16string> RewriteHtmlChain(const std::u16string& html, Separator separator,
                                               bool synonyms, const DictTable& table,
                                               Progress& progress, const YieldHook& yield,
                                               RandomSource& random) {
    return RewriteHtmlChain(html, separator, synonyms, table, SynonymSettings{}, progress, yield,
                            random);
}

std::optional<std::u16string> RewriteHtmlChain(const std::u16string& html, Separator separator,
                                               bool synonyms, const DictTable& table,
                                               const SynonymSettings& settings,
                                               Progress& progress, const YieldHook& yield,
                                               RandomSource& random) {
    if (html.size() < kMinimumRewriteLength) {
        return std::nullopt;
    }
    const HtmlArticle article(html);
    const std::vector<SourceRange>& pieces = article.Pieces();
    const auto pieceCount = static_cast<int32_t>(pieces.size());

    // The shuffle: which piece goes where, and each block's sentence order.
    std::vector<int32_t> pieceOrder(pieces.size());
    std::iota(pieceOrder.begin(), pieceOrder.end(), 0);
    std::vector<std::vector<int32_t>> sentenceOrders(article.SentenceBlocks().size());
    if (separator == Separator::Paragraph && pieceCount > 0) {
        CallYield(yield);
        pieceOrder = DrawOrder(pieceCount, random);
        ReportPlaces(pieceCount, progress);
    } else if (separator == Separator::Sentence && pieceCount > 0) {
        CallYield(yield);
        int32_t total = 0;
        for (std::size_t b = 0; b < sentenceOrders.size(); ++b) {
            const auto count = static_cast<int32_t>(article.SentenceBlocks()[b].ends.size());
            if (count >= 2) {
                sentenceOrders[b] = DrawOrder(count, random);
                total += count;
            }
        }
        ReportPlaces(total, progress);
    } else if (pieceCount > 0) {
        // Nothing to shuffle: the whole article is one piece.
        CallYield(yield);
        DrawOrder(1, random);
        ReportPlaces(1, progress);
    }

    Plan plan(article);
    const std::vector<HtmlArticle::Block>& blocks = article.SentenceBlocks();
    for (int32_t k = 0; k < pieceCount; ++k) {
        if (k > 0) {
            plan.CrLf();
        }
        const SourceRange piece = pieces[static_cast<std::size_t>(pieceOrder[k])];
        std::size_t at = piece.begin;
        auto block = std::lower_bound(
            blocks.begin(), blocks.end(), piece.begin,
            [](const HtmlArticle::Block& b, std::size_t pos) { return b.content.begin < pos; });
        for (; block != blocks.end() && block->content.begin < piece.end; ++block) {
            const std::vector<int32_t>& order =
                sentenceOrders[static_cast<std::size_t>(block - blocks.begin())];
            if (order.empty()) {
                continue;
            }
            plan.Source(at, block->content.begin);
            for (int32_t s : order) {
                const auto i = static_cast<std::size_t>(s);
                const std::size_t begin = i == 0 ? block->content.begin : block->ends[i - 1];
                plan.Source(begin, block->ends[i]);
            }
            at = block->ends.back();
        }
        plan.Source(at, piece.end);
    }

    // The text as it stands after the shuffle, one run per stretch of
    // adjacent literal characters.
    const std::vector<Segment>& segments = plan.Segments();
    std::vector<std::u16string> runs;
    std::vector<std::size_t> runOf(segments.size(), 0);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].kind != Kind::Literal) {
            continue;
        }
        if (i == 0 || segments[i - 1].kind != Kind::Literal) {
            runs.emplace_back();
        }
        runOf[i] = runs.size() - 1;
        runs.back().append(html, segments[i].begin, segments[i].end - segments[i].begin);
    }
    std::vector<std::u16string> replaced;
    if (synonyms) {
        replaced = runs;
        ReplaceSynonymsInRuns(replaced, table, progress, yield, settings, random);
    }

    std::u16string result;
    result.reserve(html.size() + html.size() / 8);
    result.append(html, 0, article.Article().begin);
    for (std::size_t i = 0; i < segments.size(); ++i) {
        const Segment& s = segments[i];
        if (s.kind == Kind::CrLf) {
            result += u"\r\n";
        } else if (s.kind == Kind::Source || !synonyms) {
            result.append(html, s.begin, s.end - s.begin);
        } else if (i == 0 || segments[i - 1].kind != Kind::Literal) {
            const std::size_t r = runOf[i];
            // A run the synonyms left alone keeps its bytes; a changed one is
            // written as text, whatever its replacements hold.
            result += replaced[r] == runs[r] ? runs[r] : EscapeHtmlText(replaced[r]);
        }
    }
    result.append(html, article.Article().end);
    return result;
}

} // namespace rewrix::engine
