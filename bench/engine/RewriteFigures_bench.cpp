// All figures of a rewrite (shingle sets, similarity, SimHash, the share
// changed) for an article and its rewritten self: targets 5 ms for 20,000
// characters and 300 ms for 1 MB.
//   bench_engine --benchmark_filter=RewriteFigures --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include "BenchArticle.h"
#include "engine/ReplaceSynonyms.h"
#include "engine/RewriteFigures.h"

namespace {

using namespace rewrix;

void BM_RewriteFigures(benchmark::State& state) {
    static const bench::SyntheticDictionary kDictionary = bench::MakeSyntheticDictionary();
    const std::u16string article =
        bench::MakeArticle(static_cast<std::size_t>(state.range(0)), kDictionary.present);
    engine::NullProgress progress;
    const std::u16string rewritten = engine::ReplaceSynonyms(article, kDictionary.base, progress);
    engine::RewriteFigures figures;
    for (auto _ : state) {
        figures = engine::MeasureRewrite(article, rewritten, 1, 0);
        benchmark::DoNotOptimize(figures);
    }
    state.counters["article"] = static_cast<double>(article.size());
    state.counters["similarity"] = figures.Similarity();
    state.counters["distance"] = figures.simhashDistance;
}
// 20,000 characters; 1 MB of UTF-8 (about 350,000 CJK characters); 1 MB of
// UTF-16 (524,288 characters) and 1,048,576 characters, the harshest reading.
BENCHMARK(BM_RewriteFigures)
    ->Arg(20'000)
    ->Arg(350'000)
    ->Arg(524'288)
    ->Arg(1'048'576)
    ->Unit(benchmark::kMillisecond);

} // namespace
