#include "engine/HtmlRewriteChain.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <numeric>
#include <optional>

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

// The gap characters that neither the table nor the texts marked so far use.
class Gaps {
public:
    explicit Gaps(const DictTable& table) {
        for (const DictTable::Entry& entry : table.Entries()) {
            Mark(entry.word);
            Mark(entry.replacement);
        }
    }

    void Mark(std::u16string_view text) {
        for (char16_t c : text) {
            if (int i = GapIndex(c); i >= 0) {
                used_[static_cast<std::size_t>(i)] = true;
            }
        }
    }

    // A free one, or nothing when all are taken.
    std::optional<char16_t> Free() const {
        auto free = std::find(used_.begin(), used_.end(), false);
        if (free == used_.end()) {
            return std::nullopt;
        }
        return GapChar(static_cast<std::size_t>(free - used_.begin()));
    }

private:
    std::array<bool, kGapCount> used_{};
};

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

// What the synonym step changed across all runs; each span belongs to one
// run and its offset is within that run's replaced text.
struct RunsReport {
    std::size_t replacements = 0;
    std::size_t originalCodePointsRemoved = 0;
    std::vector<std::pair<std::size_t, ReplacedSpan>> spans; // run, span
};

// Below this many code units the runs are replaced on one thread: starting
// a second costs more than it saves.
constexpr std::size_t kTwoThreadsFrom = 32 * 1024;

// runs[from, to) joined by `gap`.
std::u16string JoinRuns(const std::vector<std::u16string>& runs, std::size_t from, std::size_t to,
                        char16_t gap) {
    std::size_t total = to - from;
    for (std::size_t r = from; r < to; ++r) {
        total += runs[r].size();
    }
    std::u16string joined;
    joined.reserve(total);
    for (std::size_t r = from; r < to; ++r) {
        if (r > from) {
            joined.push_back(gap);
        }
        joined += runs[r];
    }
    return joined;
}

// Takes runs[from, to) back out of `joined` at the gaps.
void SplitRuns(const std::u16string& joined, char16_t gap, std::vector<std::u16string>& runs,
               std::size_t from, std::size_t to) {
    std::size_t start = 0;
    for (std::size_t r = from; r < to; ++r) {
        std::size_t at = joined.find(gap, start);
        if (at == std::u16string::npos) {
            at = joined.size();
        }
        runs[r].assign(joined, start, at - start);
        start = at + 1;
    }
}

void ReplaceRuns(std::vector<std::u16string>& runs, const DictTable& table, Progress& progress,
                 const YieldHook& yield, const SynonymSettings& settings, RandomSource& random,
                 RunsReport* report) {
    SynonymSettings own = settings;
    own.report = nullptr;
    SynonymReport pass;
    auto replace = [&](const std::u16string& text, Progress& p, const YieldHook& y) {
        own.report = report != nullptr ? &pass : nullptr;
        const SynonymOptions options = PrepareSynonymOptions(text, own, random);
        std::u16string out = options.Plain() ? ReplaceSynonyms(text, table, p, y)
                                             : ReplaceSynonyms(text, table, p, y, options);
        if (report != nullptr) {
            report->replacements += pass.replacements;
            report->originalCodePointsRemoved += pass.originalCodePointsRemoved;
        }
        return out;
    };
    Gaps gaps(table);
    for (const std::u16string& run : runs) {
        gaps.Mark(run);
    }
    if (const std::optional<char16_t> free = gaps.Free()) {
        const char16_t gap = *free;
        std::size_t total = runs.size();
        for (const std::u16string& run : runs) {
            total += run.size();
        }
        // Plain replacement draws nothing and reports nothing but the
        // progress, which does not depend on the text: two halves of the
        // runs can be replaced at once, the second half here with the
        // progress and the yields of the one call it stands for.
        const bool plain = report == nullptr && !settings.wholeWords && !settings.protectTokens &&
                           settings.protectedTerms.empty() && !settings.vary;
        if (plain && total >= kTwoThreadsFrom && runs.size() >= 2) {
            std::size_t middle = 1;
            for (std::size_t half = runs[0].size() + 1;
                 middle + 1 < runs.size() && half < total / 2; ++middle) {
                half += runs[middle].size() + 1;
            }
            const std::u16string first = JoinRuns(runs, 0, middle, gap);
            const std::u16string second = JoinRuns(runs, middle, runs.size(), gap);
            table.Automaton(); // built here, before two threads read it
            std::future<std::u16string> firstReplaced = std::async(std::launch::async, [&] {
                NullProgress silent;
                return ReplaceSynonyms(first, table, silent);
            });
            const std::u16string secondReplaced = ReplaceSynonyms(second, table, progress, yield);
            SplitRuns(firstReplaced.get(), gap, runs, 0, middle);
            SplitRuns(secondReplaced, gap, runs, middle, runs.size());
            return;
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
        std::size_t span = 0;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            std::size_t at = replaced.find(gap, start);
            if (at == std::u16string::npos) {
                at = replaced.size();
            }
            runs[r].assign(replaced, start, at - start);
            for (; report != nullptr && span < pass.spans.size() && pass.spans[span].offset < at;
                 ++span) {
                ReplacedSpan inRun = std::move(pass.spans[span]);
                inRun.offset -= start;
                report->spans.emplace_back(r, std::move(inRun));
            }
            start = at + 1;
        }
        return;
    }
    // Every gap character is taken: each run on its own, reported once.
    ReplaceSynonyms(std::u16string(), table, progress, yield);
    NullProgress silent;
    for (std::size_t r = 0; r < runs.size(); ++r) {
        runs[r] = replace(runs[r], silent, {});
        if (report != nullptr) {
            for (ReplacedSpan& span : pass.spans) {
                report->spans.emplace_back(r, std::move(span));
            }
        }
    }
}

// Two characters that `text` does not hold, to mark where the replaced
// stretches start and end: private-use characters, which the parser keeps
// as they are (noncharacters it would not). False when none are free.
bool FreeMarks(std::u16string_view text, char16_t& open, char16_t& close) {
    constexpr char16_t kFirst = 0xE000, kLast = 0xF8FF;
    std::vector<bool> used(kLast - kFirst + 1, false);
    for (char16_t c : text) {
        if (c >= kFirst && c <= kLast) {
            used[c - kFirst] = true;
        }
    }
    std::vector<char16_t> free;
    for (std::size_t i = 0; i < used.size() && free.size() < 2; ++i) {
        if (!used[i]) {
            free.push_back(static_cast<char16_t>(kFirst + i));
        }
    }
    if (free.size() < 2) {
        return false;
    }
    open = free[0];
    close = free[1];
    return true;
}

// Plain replacement done ahead of time on stretches of the source's
// literal text, before the shuffle decides which runs there will be. Each
// stretch is cut after every "。": when no word and no replacement holds
// one, no match can take in a "。" and no entry can make or remove one, so
// any text cut after its "。"s is replaced as its pieces are, one by one.
// A run made of whole pieces is then their replacements joined.
//
// Two threads share the work: whichever comes first cuts the pieces, then
// each takes batches of pieces until none are left.
class Ahead {
public:
    bool Usable() const { return usable_; }

    void Replace(const std::u16string& html, const std::vector<SourceRange>& literal,
                 const DictTable& table) {
        std::call_once(prepared_, [&] { Prepare(html, literal, table); });
        if (!usable_) {
            return;
        }
        // An eighth at a time: small enough for the two threads to end
        // together, large enough that each call's own cost stays small.
        const std::size_t batch = pieces_.size() / 8 + 1;
        NullProgress silent;
        for (std::size_t from = next_.fetch_add(batch); from < pieces_.size();
             from = next_.fetch_add(batch)) {
            const std::size_t to = std::min(from + batch, pieces_.size());
            std::vector<std::u16string> texts;
            texts.reserve(to - from);
            for (std::size_t i = from; i < to; ++i) {
                texts.emplace_back(html, pieces_[i].begin, pieces_[i].Size());
            }
            SplitRuns(ReplaceSynonyms(JoinRuns(texts, 0, texts.size(), gap_), table, silent), gap_,
                      texts, 0, texts.size());
            std::move(texts.begin(), texts.end(),
                      replaced_.begin() + static_cast<std::ptrdiff_t>(from));
        }
    }

    // Appends the replacement of [begin, end) when it is made of whole
    // pieces; false when it is not.
    bool Append(std::size_t begin, std::size_t end, std::u16string& out) const {
        auto it = std::lower_bound(
            pieces_.begin(), pieces_.end(), begin,
            [](const SourceRange& piece, std::size_t at) { return piece.begin < at; });
        if (it == pieces_.end() || it->begin != begin) {
            return false;
        }
        auto last = it;
        while (last->end < end && last + 1 != pieces_.end() && (last + 1)->begin == last->end) {
            ++last;
        }
        if (last->end != end) {
            return false;
        }
        for (auto piece = it; piece <= last; ++piece) {
            out += replaced_[static_cast<std::size_t>(piece - pieces_.begin())];
        }
        return true;
    }

private:
    void Prepare(const std::u16string& html, const std::vector<SourceRange>& literal,
                 const DictTable& table) {
        for (const DictTable::Entry& entry : table.Entries()) {
            if (entry.word.find(u'。') != std::u16string::npos ||
                entry.replacement.find(u'。') != std::u16string::npos) {
                return;
            }
        }
        Gaps gaps(table);
        for (const SourceRange& range : literal) {
            gaps.Mark(std::u16string_view(html).substr(range.begin, range.Size()));
            std::size_t begin = range.begin;
            for (std::size_t at = range.begin; at < range.end; ++at) {
                if (html[at] == u'。') {
                    pieces_.push_back({begin, at + 1});
                    begin = at + 1;
                }
            }
            if (begin < range.end) {
                pieces_.push_back({begin, range.end});
            }
        }
        const std::optional<char16_t> free = gaps.Free();
        if (!free) {
            return;
        }
        gap_ = *free;
        replaced_.resize(pieces_.size());
        usable_ = true;
    }

    std::once_flag prepared_;
    bool usable_ = false;
    char16_t gap_ = 0;
    std::vector<SourceRange> pieces_; // ascending
    std::vector<std::u16string> replaced_;
    std::atomic<std::size_t> next_{0}; // the first piece no thread has taken
};

} // namespace

void ReplaceSynonymsInRuns(std::vector<std::u16string>& runs, const DictTable& table,
                           Progress& progress, const YieldHook& yield,
                           const SynonymSettings& settings, RandomSource& random) {
    ReplaceRuns(runs, table, progress, yield, settings, random, nullptr);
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
                                               const SynonymSettings& settings, Progress& progress,
                                               const YieldHook& yield, RandomSource& random,
                                               HtmlTextContents* texts) {
    if (html.size() < kMinimumRewriteLength) {
        return std::nullopt;
    }
    // Plain replacement of a long article starts early: once the parse is
    // done, both threads replace the literal text the scan found (see
    // Ahead), and the runs made of that text need nothing more.
    Ahead ahead;
    const bool plain = synonyms && settings.report == nullptr && !settings.wholeWords &&
                       !settings.protectTokens && settings.protectedTerms.empty() && !settings.vary;
    HtmlArticle::SpareWork spare;
    if (plain) {
        table.Automaton(); // built here, before two threads read it
        spare = [&](const std::vector<SourceRange>& literal) {
            ahead.Replace(html, literal, table);
        };
    }
    const HtmlArticle article(
        html, texts != nullptr ? HtmlArticle::Parts::Text : HtmlArticle::Parts::Structure,
        HtmlArticle::Threads::Two, spare);
    if (settings.report != nullptr) {
        *settings.report = SynonymReport{};
    }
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
    std::vector<std::size_t> runStart; // its first segment
    for (std::size_t i = 0; i < segments.size(); ++i) {
        if (segments[i].kind != Kind::Literal) {
            continue;
        }
        if (i == 0 || segments[i - 1].kind != Kind::Literal) {
            runs.emplace_back();
            runStart.push_back(i);
        }
        runOf[i] = runs.size() - 1;
        runs.back().append(html, segments[i].begin, segments[i].end - segments[i].begin);
    }
    std::vector<std::u16string> replaced;
    RunsReport runsReport;
    const bool reporting = synonyms && settings.report != nullptr;
    if (synonyms && ahead.Usable()) {
        // The runs replaced ahead are taken as they are; the others are
        // replaced now, with the progress and yields of the one call.
        replaced.resize(runs.size());
        std::vector<std::u16string> rest;
        std::vector<std::size_t> restOf;
        for (std::size_t r = 0; r < runs.size(); ++r) {
            bool whole = true;
            for (std::size_t i = runStart[r];
                 whole && i < segments.size() && segments[i].kind == Kind::Literal; ++i) {
                whole = ahead.Append(segments[i].begin, segments[i].end, replaced[r]);
            }
            if (!whole) {
                rest.push_back(runs[r]);
                restOf.push_back(r);
            }
        }
        ReplaceRuns(rest, table, progress, yield, settings, random, nullptr);
        for (std::size_t k = 0; k < rest.size(); ++k) {
            replaced[restOf[k]] = std::move(rest[k]);
        }
    } else if (synonyms) {
        replaced = runs;
        ReplaceRuns(replaced, table, progress, yield, settings, random,
                    reporting ? &runsReport : nullptr);
    }

    // The article in its new order; `marked`, when given, stands in for the
    // replaced runs' text.
    auto write = [&](const std::vector<std::u16string>& text) {
        std::u16string out;
        out.reserve(html.size() + html.size() / 8);
        out.append(html, 0, article.Article().begin);
        for (std::size_t i = 0; i < segments.size(); ++i) {
            const Segment& s = segments[i];
            if (s.kind == Kind::CrLf) {
                out += u"\r\n";
            } else if (s.kind == Kind::Source || !synonyms) {
                out.append(html, s.begin, s.end - s.begin);
            } else if (i == 0 || segments[i - 1].kind != Kind::Literal) {
                const std::size_t r = runOf[i];
                // A run the synonyms left alone keeps its bytes; a changed one
                // is written as text, whatever its replacements hold.
                out += replaced[r] == runs[r] ? text[r] : EscapeHtmlText(text[r]);
            }
        }
        out.append(html, article.Article().end);
        return out;
    };
    std::u16string result = write(synonyms ? replaced : runs);

    if (reporting) {
        settings.report->replacements = runsReport.replacements;
        settings.report->originalCodePointsRemoved = runsReport.originalCodePointsRemoved;
    }
    if (!reporting && texts == nullptr) {
        return result;
    }
    // Where the replaced stretches stand in the result's text content: each
    // is bracketed by two characters the result does not hold, the result
    // is parsed as any reader's browser would, and the brackets are read
    // off its text content. Replaced text sits inside literal text, so the
    // brackets never change how the markup parses.
    char16_t open = 0, close = 0;
    const bool marking = reporting && !runsReport.spans.empty() && FreeMarks(result, open, close);
    std::u16string marked;
    if (marking) {
        std::vector<std::u16string> bracketed = replaced;
        std::size_t k = runsReport.spans.size();
        // From the last span back, so that earlier offsets stay valid.
        while (k-- > 0) {
            const auto& [r, span] = runsReport.spans[k];
            bracketed[r].insert(span.offset + span.length, 1, close);
            bracketed[r].insert(span.offset, 1, open);
        }
        marked = write(bracketed);
    }
    std::u16string after;
    try {
        after = HtmlArticle(marking ? marked : result, HtmlArticle::Parts::Text).TextContent();
    } catch (const HtmlArticleError&) {
        // Not deeper than the source, which parsed: cannot happen.
        after.clear();
    }
    if (marking) {
        std::vector<ReplacedSpan> spans;
        std::u16string plain;
        plain.reserve(after.size());
        std::size_t next = 0;
        bool inside = false, sound = true;
        for (char16_t c : after) {
            if (c == open || c == close) {
                if ((c == open) == inside || next >= runsReport.spans.size()) {
                    sound = false;
                } else if (c == open) {
                    spans.push_back(runsReport.spans[next].second);
                    spans.back().offset = plain.size();
                    inside = true;
                } else {
                    spans.back().length = plain.size() - spans.back().offset;
                    inside = false;
                    ++next;
                }
                continue;
            }
            plain.push_back(c);
        }
        after = std::move(plain);
        // A stretch the parser moved or split beyond recognition is left
        // unmarked rather than marked in the wrong place.
        if (sound && !inside && next == runsReport.spans.size()) {
            std::erase_if(spans, [](const ReplacedSpan& s) { return s.length == 0; });
            settings.report->spans = std::move(spans);
        }
    }
    if (texts != nullptr) {
        texts->before = article.TextContent();
        texts->after = std::move(after);
    }
    return result;
}

} // namespace rewrix::engine
