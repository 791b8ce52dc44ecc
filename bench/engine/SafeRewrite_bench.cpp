// Whole-word rewriting: the word segmenter's load, its speed, and the
// synonym step with boundaries and protected text on a 300,000-entry table.
//   bench_engine --benchmark_filter='Segment|WholeWords|Protected' --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <fstream>
#include <unistd.h>

#include "BenchArticle.h"
#include "engine/LoadDict.h"
#include "engine/ReplaceSynonyms.h"
#include "engine/SynonymSettings.h"
#include "engine/WordSegmenter.h"

namespace {

using namespace rewrix;

// The segmenter's dictionary path under the program directory, worked out once at namespace scope
// and shared by Segmenter and the load benchmark.
const std::filesystem::path kDictionary =
    engine::WordSegmenter::ShippedDictionary(REWRIX_PROGRAM_DIR);

// The second field of /proc/self/statm is the resident page count, times the page size in
// kilobytes; with 4,096-byte pages, 1,000 pages give 4,000. If the file cannot be read, resident
// stays 0.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

const engine::WordSegmenter& Segmenter() {
    // Loaded once, on the first call, and kept for the whole run; the error text is thrown away.
    static const std::unique_ptr<engine::WordSegmenter> kSegmenter = [] {
        std::string error;
        return engine::WordSegmenter::Load(kDictionary, error);
    }();
    return *kSegmenter;
}

const bench::SyntheticDictionary& Synthetic() {
    static const bench::SyntheticDictionary kDictionary = bench::MakeSyntheticDictionary();
    return kDictionary;
}

// Real words: an article made of the shipped dictionary's words.
std::u16string ShippedWordsArticle(std::size_t length) {
    // The table is loaded once; the word list is rebuilt on each call.
    static const engine::DictTable kTable =
        engine::LoadDict(REWRIX_SOURCE_DIR "/program/data/dict.dict");
    std::vector<std::u16string> words;
    for (const engine::DictTable::Entry& e : kTable.Entries()) {
        words.push_back(e.word);
    }
    return bench::MakeArticle(length, words);
}

void BM_WordSegmenterLoad(benchmark::State& state) {
    // Resident memory before and after one load; Iterations(1) makes it a single load, freed at
    // the end of the iteration.
    long added = 0;
    for (auto _ : state) {
        const long before = ResidentKilobytes();
        std::string error;
        std::unique_ptr<engine::WordSegmenter> s = engine::WordSegmenter::Load(kDictionary, error);
        added = ResidentKilobytes() - before;
        benchmark::DoNotOptimize(s.get());
    }
    state.counters["resident_MB"] = static_cast<double>(added) / 1024;
}
BENCHMARK(BM_WordSegmenterLoad)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SegmentText(benchmark::State& state) {
    const std::u16string text = ShippedWordsArticle(static_cast<std::size_t>(state.range(0)));
    const engine::WordSegmenter& s = Segmenter();
    for (auto _ : state) {
        std::vector<std::size_t> boundaries = s.Boundaries(text);
        benchmark::DoNotOptimize(boundaries.data());
    }
    // UTF-16 units times 2 gives bytes.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size() * 2));
}
BENCHMARK(BM_SegmentText)->Arg(20'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The synonym step as a whole-word rewrite runs it: boundaries and protected
// stretches of the article, then the 300,000 entries.
void BM_WholeWords300k(benchmark::State& state) {
    const std::u16string article =
        bench::MakeArticle(static_cast<std::size_t>(state.range(0)), Synthetic().present);
    engine::SynonymSettings settings;
    settings.wholeWords = true;
    settings.segmenter = &Segmenter();
    engine::NullProgress progress;
    engine::RandomSource random;
    for (auto _ : state) {
        // Prepared inside the timed loop, so finding boundaries and protected stretches is counted
        // in every iteration, as a whole-word rewrite pays for it each time.
        const engine::SynonymOptions options =
            engine::PrepareSynonymOptions(article, settings, random);
        std::u16string result =
            engine::ReplaceSynonyms(article, Synthetic().full, progress, {}, options);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_WholeWords300k)->Arg(20'000)->Unit(benchmark::kMillisecond);

// Protected tokens alone, in the Part's mode, with the report asked for.
void BM_ProtectedTokensWithReport300k(benchmark::State& state) {
    const std::u16string article =
        bench::MakeArticle(static_cast<std::size_t>(state.range(0)), Synthetic().present);
    engine::SynonymSettings settings;
    settings.protectTokens = true;
    // The report lives outside the loop and is reached through settings, so the same one is used
    // on every iteration.
    engine::SynonymReport report;
    settings.report = &report;
    engine::NullProgress progress;
    engine::RandomSource random;
    for (auto _ : state) {
        const engine::SynonymOptions options =
            engine::PrepareSynonymOptions(article, settings, random);
        std::u16string result =
            engine::ReplaceSynonyms(article, Synthetic().full, progress, {}, options);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ProtectedTokensWithReport300k)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace
