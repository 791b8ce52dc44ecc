// The plain page's rewrite button on a started window: a 20,000-character
// article, paragraph shuffling and a 300,000-entry dictionary, with every
// progress redraw of the bar (offscreen).
//   QT_QPA_PLATFORM=offscreen bench_cmddo --benchmark_repetitions=5
#include "bench/engine/BenchArticle.h"
#include "bench/support/WindowBench.h"
#include "platform/Cp936.h"
#include "shell/FrmMain.h"
#include "shell/TextBox.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/ShippedProgramFiles.h"
#include "toolkit/ControlHost.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <fstream>

using namespace rewrix;

namespace {

// Builds a temporary program folder whose dictionary file holds the synthetic dictionary. It
// starts the main window, turns on paragraph shuffling and synonym replacement, and then times
// CmdDo_Click alone: putting the article back before each click is paused.
void BmCmdDoClick(benchmark::State& state) {
    const bench::SyntheticDictionary dictionary = bench::MakeSyntheticDictionary();
    QTemporaryDir dir;
    rewrix::test::PrepareProgramDir(dir.path());
    std::u16string lines;
    // Each entry becomes one "word|replacement" line ending in CRLF. The whole text is encoded to
    // Cp936 once and written as data/dict.dict before the window is made, so Form_Load finds it.
    for (const engine::DictTable::Entry& e : dictionary.full.Entries()) {
        lines += e.word + u"|" + e.replacement + u"\r\n";
    }
    std::ofstream((dir.path() + QStringLiteral("/data/dict.dict")).toStdString(), std::ios::binary)
        << *platform::EncodeCp936(lines);

    FrmMainSettings settings;
    settings.programDir = dir.path();
    settings.productPage = ClosedAddress(QStringLiteral("/software/wyc/wyc.html"));
    settings.announcement = ClosedAddress(QStringLiteral("/software/wyc/info.txt"));
    settings.announcementGiveUp = std::chrono::milliseconds(200);
    FrmMain window(settings);
    // If the window fails to start, the benchmark is marked with an error and returns before any
    // timed click.
    if (!window.Form_Load()) {
        state.SkipWithError("the window did not start");
        return;
    }
    window.show();
    QApplication::processEvents();
    window.Option1->setChecked(true); // 段落随机打乱
    window.Check1->setChecked(true);  // 同义词替换

    // The article length comes from the registered argument (20,000), and its text is built from
    // dictionary.present.
    const QString article = QString::fromStdU16String(
        bench::MakeArticle(static_cast<std::size_t>(state.range(0)), dictionary.present));
    // The bar presents once per DrawBar.
    int barDraws = 0;
    // The bar's host is found by the name "ProgressBar1". Every Presented signal it sends adds one
    // to barDraws for the whole run.
    QObject::connect(
        qobject_cast<ControlHost*>(window.ControlWindow(QStringLiteral("ProgressBar1"))),
        &ControlHost::Presented, [&barDraws] { ++barDraws; });
    for (auto _ : state) {
        // Each click must start from the unrewritten article. Resetting the text and handling the
        // events this queues are kept out of the timing.
        state.PauseTiming();
        window.TxtContent->SetText(article);
        QApplication::processEvents();
        state.ResumeTiming();
        window.CmdDo_Click();
    }
    // "entries" is the dictionary size the window loaded, and "article" is the length in UTF-16
    // units. kAvgIterations divides barDraws by the number of clicks.
    state.counters["entries"] = window.DictTable().Count();
    state.counters["article"] = article.size();
    // DrawBar calls per click (a picture that would not change is not painted again).
    state.counters["bar_draws"] = benchmark::Counter(barDraws, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BmCmdDoClick)->Arg(20'000)->Unit(benchmark::kMillisecond);

} // namespace

// The offscreen platform and browser engine must be prepared before QApplication exists.
int main(int argc, char** argv) {
    bench::PrepareOffscreenApplication();
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
