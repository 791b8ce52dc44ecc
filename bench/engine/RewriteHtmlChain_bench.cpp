// The rich page's chain on 1 MB of HTML, next to the plain chain on the same
// article's text alone (tags stripped, blocks on lines of their own), with the
// same options and the shipped dictionary. The ratio of the two is what the
// HTML handling costs.
//   bench_engine --benchmark_filter=Chain1MB --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include "BenchArticle.h"
#include "engine/HtmlRewriteChain.h"
#include "engine/LoadDict.h"
#include "engine/RewriteChain.h"

namespace {

using namespace rewrix;

const engine::DictTable& Shipped() {
    static const engine::DictTable kTable =
        engine::LoadDict(REWRIX_SOURCE_DIR "/program/data/dict.dict");
    return kTable;
}

std::vector<std::u16string> Vocabulary() {
    std::vector<std::u16string> words;
    for (const auto& entry : Shipped().Entries()) {
        if (words.size() < 5'000 && !entry.word.empty()) {
            words.push_back(entry.word);
        }
    }
    return words;
}

std::size_t Utf8Size(std::u16string_view text) {
    std::size_t size = 0;
    for (char16_t c : text) {
        size += c < 0x80 ? 1 : c < 0x800 ? 2 : (c >= 0xD800 && c <= 0xDFFF) ? 2 : 3;
    }
    return size;
}

// An editor's article of 1 MB (UTF-8): paragraphs, headings, lists and a
// table with bold words, links, images and character references, and the
// same article's text with each block on a line of its own.
struct Pair {
    std::u16string html, text;
};

const Pair& OneMegabyte() {
    static const Pair kPair = [] {
        Pair p;
        const std::u16string words = bench::MakeArticle(600'000, Vocabulary(), 13);
        std::size_t at = 0, block = 0;
        while (Utf8Size(p.html) < 1'000'000 && at < words.size()) {
            std::size_t end = words.find(u"\r\n", at);
            if (end == std::u16string::npos) {
                end = words.size();
            }
            const std::u16string paragraph = words.substr(at, end - at);
            at = end + 2;
            const std::size_t third = paragraph.size() / 3;
            const std::u16string a = paragraph.substr(0, third);
            const std::u16string b = paragraph.substr(third, third);
            const std::u16string c = paragraph.substr(2 * third);
            std::u16string html;
            switch (block++ % 8) {
            case 0:
                html = u"<h2>" + a + b + c + u"</h2>";
                break;
            case 1:
                html = u"<ul><li>" + a + u"</li><li>" + b + u"</li><li>" + c + u"</li></ul>";
                break;
            case 2:
                html = u"<table><tbody><tr><td>" + a + u"</td><td>" + b + u"</td><td>" + c +
                       u"</td></tr></tbody></table>";
                break;
            default:
                html = u"<p class=\"text\">" + a + u"<b>" + b +
                       u"</b><a href=\"http://www.example.com/a?b=1&amp;c=2\">" + c +
                       u"</a><img src=\"data:image/png;base64,AAAA\" alt=\"图\"></p>";
                break;
            }
            if (!p.html.empty()) {
                p.html += u"\r\n";
                p.text += u"\r\n";
            }
            p.html += html;
            p.text += a + b + c;
        }
        return p;
    }();
    return kPair;
}

void Report(benchmark::State& state, std::size_t in, std::size_t out) {
    state.counters["input"] = static_cast<double>(in);
    state.counters["result"] = static_cast<double>(out);
}

void BM_RichChain1MB(benchmark::State& state) {
    const Pair& p = OneMegabyte();
    const auto separator = static_cast<engine::Separator>(state.range(0));
    engine::NullProgress progress;
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<std::u16string> result =
            engine::RewriteHtmlChain(p.html, separator, true, Shipped(), progress);
        size = result->size();
        benchmark::DoNotOptimize(result);
    }
    Report(state, p.html.size(), size);
    state.counters["utf8"] = static_cast<double>(Utf8Size(p.html));
}

void BM_PlainChain1MBText(benchmark::State& state) {
    const Pair& p = OneMegabyte();
    const auto separator = static_cast<engine::Separator>(state.range(0));
    engine::NullProgress progress;
    std::size_t size = 0;
    for (auto _ : state) {
        std::optional<std::u16string> result =
            engine::RewriteChain(p.text, separator, true, Shipped(), progress);
        size = result->size();
        benchmark::DoNotOptimize(result);
    }
    Report(state, p.text.size(), size);
}

// Where the rich chain's time goes: taking the article apart as the chain
// does (runs, pieces, blocks), and with its text content and attributes.
void BM_RichParse1MB(benchmark::State& state) {
    const Pair& p = OneMegabyte();
    const auto parts = static_cast<engine::HtmlArticle::Parts>(state.range(0));
    std::size_t runs = 0;
    for (auto _ : state) {
        const engine::HtmlArticle article(p.html, parts);
        runs = article.Runs().size();
        benchmark::DoNotOptimize(runs);
    }
    state.counters["runs"] = static_cast<double>(runs);
}

// The rich chain without the synonym step: the parse, the shuffle and the writing.
void BM_RichChain1MBNoSynonyms(benchmark::State& state) {
    const Pair& p = OneMegabyte();
    const auto separator = static_cast<engine::Separator>(state.range(0));
    engine::NullProgress progress;
    for (auto _ : state) {
        std::optional<std::u16string> result =
            engine::RewriteHtmlChain(p.html, separator, false, Shipped(), progress);
        benchmark::DoNotOptimize(result);
    }
}

// 0: no shuffle, 1: paragraphs, 2: sentences; synonyms on, as the window opens.
BENCHMARK(BM_RichChain1MB)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainChain1MBText)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

namespace {
BENCHMARK(BM_RichParse1MB)
    ->Arg(static_cast<int>(rewrix::engine::HtmlArticle::Parts::All))
    ->Arg(static_cast<int>(rewrix::engine::HtmlArticle::Parts::Structure))
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RichChain1MBNoSynonyms)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
} // namespace
