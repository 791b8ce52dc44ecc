// Converting 1 MB of HTML to Traditional characters, whole process: the
// command line (`rewrix-cli --no-synonyms --traditional`, and the same with
// `--html`) against OpenCC's own tool (`opencc -c s2t`) when it is installed,
// on the same file, the two run alternately in each repetition.
//   bench_cli_traditional --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
// The time is rewrix-cli's; the counter opencc_s is OpenCC's, and ratio is
// rewrix-cli's time over OpenCC's: the medians are the figures to compare.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tests/support/OpenccReference.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// An article of 1 MB: paragraphs of OpenCC's own Simplified phrases (so the
// text is words, not random characters) with punctuation, in paragraphs,
// spans and links with Chinese attribute values.
fs::path ArticleFile() {
    static const fs::path kPath = [] {
        std::vector<std::u16string> phrases = rewrix::test::OpenccPhrases("STPhrases");
        std::mt19937 random(16);
        std::uniform_int_distribution<std::size_t> pick(0, phrases.size() - 1);
        std::u16string common = u"的了是在我有他这中大来上个国到说们为子和你地出道也时年";
        std::uniform_int_distribution<std::size_t> pickCommon(0, common.size() - 1);
        std::string html;
        for (int p = 0; html.size() < 1'000'000; ++p) {
            std::u16string text;
            for (int w = 0; w < 40; ++w) {
                text += phrases[pick(random)];
                text.push_back(common[pickCommon(random)]);
                text += w % 8 == 7 ? u"。" : u"，";
            }
            html += "<p class=\"para\" style=\"text-indent:2em\"><span title=\"" +
                    rewrix::test::ToUtf8(text.substr(0, 6)) + "\">" + rewrix::test::ToUtf8(text) +
                    "</span> <a href=\"/文章/" + std::to_string(p) + ".html\">" +
                    rewrix::test::ToUtf8(phrases[pick(random)]) + "</a></p>\n";
        }
        fs::path file = fs::temp_directory_path() / "rewrix-bench-traditional-1mb.html";
        std::ofstream(file, std::ios::binary) << html;
        return file;
    }();
    return kPath;
}

// The seconds a process takes from start to exit, its output thrown away;
// negative when it cannot be started or fails.
double RunProcess(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
        return -1;
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? seconds : -1;
}

// Each repetition runs rewrix-cli with `options` and OpenCC once, in turn.
void WholeProcess(benchmark::State& state, std::vector<std::string> options) {
    std::string article = ArticleFile().string();
    std::vector<std::string> ours{std::string(REWRIX_PROGRAM_DIR) + "/rewrix-cli"};
    ours.insert(ours.end(), options.begin(), options.end());
    ours.push_back(article);
    double opencc = 0, seconds = 0;
    for (auto _ : state) {
        seconds = RunProcess(ours);
        opencc = RunProcess({"opencc", "-c", "s2t", "-i", article, "-o", "/dev/null"});
        if (seconds < 0) {
            state.SkipWithError("rewrix-cli failed");
            return;
        }
        state.SetIterationTime(seconds);
    }
    if (opencc > 0) {
        state.counters["opencc_s"] = opencc;
        state.counters["ratio"] = seconds / opencc;
    }
}

// The whole source converted as plain text.
void BM_TraditionalWholeProcess1MB(benchmark::State& state) {
    WholeProcess(state, {"--no-synonyms", "--traditional"});
}

// As an HTML article: the rewrite's parse, then text and attribute values
// converted, addresses, comments and scripts kept.
void BM_TraditionalHtmlWholeProcess1MB(benchmark::State& state) {
    WholeProcess(state, {"--html", "--no-synonyms", "--traditional"});
}

} // namespace

// One iteration per repetition: each repetition runs both tools once.
BENCHMARK(BM_TraditionalWholeProcess1MB)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TraditionalHtmlWholeProcess1MB)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
