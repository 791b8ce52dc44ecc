// Marking what a rewrite replaced on the plain page: 2,000 replacements in a
// 20,000-character article, marked and painted once (target: the window is
// blocked 50 ms at most), and the same with the box scrolled to its end.
//   QT_QPA_PLATFORM=offscreen bench_change_highlight --benchmark_repetitions=5
#include "bench/support/WindowBench.h"
#include "shell/ChangeHighlight.h"
#include "shell/TextBox.h"

#include <QApplication>
#include <QScrollBar>
#include <benchmark/benchmark.h>

#include <random>

using namespace rewrix;

namespace {

// An article of `length` characters in lines of about 60, and `count`
// replaced stretches of two characters spread evenly over it.
struct Article {
    std::u16string text;
    std::vector<ChangeHighlight::Stretch> stretches;
};

Article MakeArticle(std::size_t length, std::size_t count) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> character(0x4E00, 0x7FFF);
    Article a;
    while (a.text.size() < length) {
        if (a.text.size() % 62 == 60) {
            a.text += u"\r\n";
        } else {
            a.text += static_cast<char16_t>(character(random));
        }
    }
    const std::size_t step = length / count;
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t at = i * step;
        if (at % 62 >= 59) {
            at += 62 - at % 62; // the next line's start, clear of its line break
        }
        a.stretches.push_back({at, 2, u"原来"});
    }
    return a;
}

void BM_ShowChanges(benchmark::State& state) {
    const Article article = MakeArticle(20'000, static_cast<std::size_t>(state.range(0)));
    TextBox box;
    box.resize(700, 360);
    box.show();
    box.SetText(QString::fromStdU16String(article.text));
    if (state.range(1) != 0) {
        box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    }
    QApplication::processEvents();
    ChangeHighlight highlight(box);
    std::size_t shown = 0;
    for (auto _ : state) {
        highlight.Show(ChangeHighlight::InBox(article.text, article.stretches));
        box.viewport()->repaint();
        shown = highlight.Changes().size();
        state.PauseTiming();
        highlight.Clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["changes"] = static_cast<double>(shown);
}
// Args: replacements, scrolled to the end (0/1).
BENCHMARK(BM_ShowChanges)->Args({2'000, 0})->Args({2'000, 1})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    bench::PrepareOffscreenApplication();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
