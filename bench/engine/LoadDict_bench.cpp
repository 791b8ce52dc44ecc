// Loading the dictionary at start-up, checking one, and the plain synonym
// pass it feeds.
//   bench_engine --benchmark_filter='LoadDict|CheckDict'
// BM_LoadDictShipped loads program/data/dict.dict, or the file named by
// REWRIX_BENCH_DICT, and reports the heap the table takes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <random>
#include <unistd.h>

#include "engine/DictCheck.h"
#include "engine/LoadDict.h"
#include "engine/ReplaceSynonyms.h"
#include "platform/Cp936.h"

namespace {

namespace fs = std::filesystem;

// Words of two to four common CJK characters, all of them in code page 936.
std::u16string RandomWord(std::mt19937& random) {
    std::uniform_int_distribution<int> length(2, 4), character(0x4E00, 0x9FA5);
    std::u16string word;
    for (int n = length(random); n > 0; --n) {
        word.push_back(static_cast<char16_t>(character(random)));
    }
    return word;
}

// A dictionary file of `lines` "word|synonym" lines in code page 936, made once per size.
fs::path DictionaryFile(int lines) {
    fs::path path = fs::temp_directory_path() / ("rewrix-bench-" + std::to_string(::getpid()) +
                                                 "-" + std::to_string(lines) + ".dict");
    if (!fs::exists(path)) {
        std::mt19937 random(1);
        std::u16string text;
        for (int i = 0; i < lines; ++i) {
            text += RandomWord(random) + u"|" + RandomWord(random) + u"\r\n";
        }
        std::ofstream(path, std::ios::binary) << *rewrix::platform::EncodeCp936(text);
    }
    return path;
}

void BM_LoadDict(benchmark::State& state) {
    fs::path path = DictionaryFile(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        rewrix::engine::DictTable table = rewrix::engine::LoadDict(path);
        benchmark::DoNotOptimize(table.Count());
    }
    state.counters["bytes"] = static_cast<double>(fs::file_size(path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    fs::remove(path);
}
BENCHMARK(BM_LoadDict)->Arg(300'000)->Unit(benchmark::kMillisecond);

void BM_LoadDictShipped(benchmark::State& state) {
    const char* chosen = std::getenv("REWRIX_BENCH_DICT");
    fs::path path =
        chosen ? fs::path(chosen) : fs::path(REWRIX_SOURCE_DIR "/program/data/dict.dict");
    double heap = 0;
    for (auto _ : state) {
        const std::size_t before = mallinfo2().uordblks;
        rewrix::engine::DictTable table = rewrix::engine::LoadDict(path);
        heap = static_cast<double>(mallinfo2().uordblks - before);
        benchmark::DoNotOptimize(table.Count());
        state.counters["entries"] = table.Count();
    }
    state.counters["heap_bytes"] = heap;
    state.counters["file_bytes"] = static_cast<double>(fs::file_size(path));
}
BENCHMARK(BM_LoadDictShipped)->Unit(benchmark::kMillisecond);

// The checker on a file of a million clean lines: a report within seconds.
void BM_CheckDict(benchmark::State& state) {
    std::u16string text;
    for (char16_t i = 0; i < 1000; ++i) {
        for (char16_t k = 0; k < 1000; ++k) {
            text += {char16_t(0x4E00 + i),
                     char16_t(0x5000 + k),
                     u'|',
                     char16_t(0x8000 + i),
                     char16_t(0x8400 + k),
                     u'\r',
                     u'\n'};
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(rewrix::engine::CheckDictText(text).entries);
    }
    state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(BM_CheckDict)->Unit(benchmark::kMillisecond);

// The plain algorithm: one search of the article per entry.
void BM_ReplaceSynonymsReference(benchmark::State& state) {
    std::mt19937 random(2);
    rewrix::engine::DictTable table;
    for (int i = 0; i < state.range(0); ++i) {
        table.Add(RandomWord(random), RandomWord(random));
    }
    std::u16string article;
    while (article.size() < 5000) {
        article += RandomWord(random) + u"，";
    }
    rewrix::engine::NullProgress progress;
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            rewrix::engine::ReplaceSynonymsReference(article, table, progress));
    }
}
BENCHMARK(BM_ReplaceSynonymsReference)->Arg(30'000)->Unit(benchmark::kMillisecond);

} // namespace
