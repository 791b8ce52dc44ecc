/*
 * Runs the built rewrix-cli end to end: each test forks and execs it inside a fresh temporary
 * directory, feeds standard input from a file, a pipe or a pseudo-terminal, and compares its exit
 * status, standard output and standard error. SetUp writes a GBK dictionary, and WithDict puts it
 * in front of an argument list, so most tests rewrite with the same chained entries. Tests expect
 * status 2 for a command line the program refuses. A few plain tests call the line-ending and JSON
 * helpers directly, and the report tests recompute engine figures to compare with each --report
 * line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <regex>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "cli/LineEndings.h"
#include "cli/ReportLine.h"
#include "engine/RewriteFigures.h"
#include "platform/Charset.h"
#include "platform/Cp936.h"
#include "tests/support/TempDirTest.h"

namespace fs = std::filesystem;

namespace {

// Exit status of the child, or -1 when it did not exit normally (for example, killed by a signal),
// plus all it wrote to standard output and standard error.
struct Outcome {
    int status = -1;
    std::string out, err;
};

class RewrixCli : public rewrix::test::TempDirTest {
protected:
    RewrixCli() : TempDirTest("rewrix-cli") {}

    // Each test gets a fresh dictionary. Entries apply in file order, so 美丽 becomes 漂亮 and the
    // next line turns that 漂亮 into 好看.
    void SetUp() override {
        TempDirTest::SetUp();
        // Chained entries, a deleting line, an empty word and an empty line.
        dict_ = Write("dict.dict",
                      Gbk("美丽|漂亮\r\n漂亮|好看\r\n|空\r\n\r\n啊\r\n头发|秀发|多余\r\n"));
    }

    // Turns UTF-8 test text into code page 936 bytes, the encoding the dictionary files are
    // written in. The encoder's result is dereferenced directly, so callers pass only text that
    // code page 936 can hold.
    static std::string Gbk(const std::string& utf8) {
        auto text = rewrix::platform::Charset::Utf8().Decode(utf8);
        return *rewrix::platform::EncodeCp936(text);
    }

    // Runs the program with `args`, `input` on standard input: a file, or a
    // pipe when `piped` (inputs of up to a pipe's buffer).
    Outcome Run(std::vector<std::string> args, const std::string& input = "",
                const char* stdoutPath = nullptr, bool piped = false) {
        // The input file is written even when a pipe is used. Standard output and standard error
        // go to files that are read back once the child has ended.
        fs::path in = Write("stdin.bin", input), out = dir_ / "stdout.bin",
                 err = dir_ / "stderr.bin";
        int pipeEnds[2] = {-1, -1};
        // The whole input goes into the pipe and the write end is closed before the fork, so the
        // program sees end of input right after these bytes.
        if (piped) {
            EXPECT_EQ(::pipe(pipeEnds), 0);
            EXPECT_EQ(::write(pipeEnds[1], input.data(), input.size()),
                      static_cast<ssize_t>(input.size()));
            ::close(pipeEnds[1]);
        }
        // In the child, descriptors 0, 1 and 2 are replaced and the working directory becomes the
        // temporary directory, so relative paths in args resolve there. Exit status 127 means
        // execv itself failed.
        pid_t child = ::fork();
        if (child == 0) {
            ::dup2(piped ? pipeEnds[0] : ::open(in.c_str(), O_RDONLY), 0);
            ::dup2(
                ::open(stdoutPath ? stdoutPath : out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644),
                1);
            ::dup2(::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644), 2);
            ::chdir(dir_.c_str());
            // argv points into the strings of args and program, which live until execv replaces
            // the process image.
            std::vector<char*> argv;
            std::string program = REWRIX_PROGRAM_DIR "/rewrix-cli";
            argv.push_back(program.data());
            for (std::string& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        // The parent drops its read end, so the child holds the only reader.
        if (piped) {
            ::close(pipeEnds[0]);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
    }

    // --dict and the fixture's dictionary go first, and the test's options and files follow them.
    std::vector<std::string> WithDict(std::vector<std::string> args) {
        args.insert(args.begin(), {"--dict", dict_.string()});
        return args;
    }

    fs::path dict_;
};

} // namespace

// 啊 alone on its line deletes the word, and 头发|秀发|多余 uses 秀发 when --vary is not given. The
// trailing line break does not reach the output.
TEST_F(RewrixCli, AppliesTheDictionaryInFileOrder) {
    Outcome o = Run(WithDict({}), "美丽的头发啊，真美丽。\n");
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "好看的秀发，真好看。");
    EXPECT_EQ(o.err, "");

    // --no-synonyms leaves the words alone, but the line clean-up still runs: the three breaks
    // between paragraphs become one, and the last break goes.
    o = Run(WithDict({"--no-synonyms"}), "美丽的头发啊，真美丽。\n\n\n第二段\n");
    EXPECT_EQ(o.out, "美丽的头发啊，真美丽。\n第二段");
}

TEST_F(RewrixCli, TidiesLineBreaksAndKeepsTheInputsKind) {
    struct Case {
        std::string input, output;
    } cases[] = {
        {"\n\n第一段美丽\n\n\n第二段\n \n第三段\n\n", "第一段好看\n第二段\n \n第三段"},
        {"\r\n第一段美丽\r\n\r\n第二段\n第三段\r\n", "第一段好看\r\n第二段\r\n第三段"},
        {"第一段\r美丽\r\r\n\r\n第二段abc", "第一段\r好看\r\r\n第二段abc"},
        {"\r\n\r\n\r\n\r\n\r\n", ""},
        {"九个字符的美丽文本", "九个字符的美丽文本"}, // under ten characters: untouched
        {"十个字符的美丽文本啊", "十个字符的好看文本"},
    };
    // In these cases, leading and trailing breaks are dropped and runs of breaks collapse to one,
    // while a line holding only a space is kept. CR LF input gives CR LF output and a lone CR
    // stays. Input of nine characters comes back unchanged; the tenth character, 啊, brings the
    // same text into the rewrite.
    for (const Case& c : cases) {
        Outcome o = Run(WithDict({}), c.input);
        EXPECT_EQ(o.status, 0);
        EXPECT_EQ(o.out, c.output) << c.input;
    }
}

TEST_F(RewrixCli, ALoneCrAtTheEndStaysALoneCrWhenTheShuffleMovesItsParagraph) {
    // The input is 4+1+4+1+3+1 = 14 bytes. For each seed, the output must also be 14 bytes, with
    // exactly one CR, at the very end and never followed by LF.
    for (const char* seed : {"1", "2", "3", "4", "5"}) {
        Outcome o = Run(WithDict({"--no-synonyms", "--shuffle", "paragraph", "--seed", seed}),
                        "aaaa\nbbbb\nccc\r");
        EXPECT_EQ(o.out.find("\r\n"), std::string::npos) << seed;
        EXPECT_EQ(std::count(o.out.begin(), o.out.end(), '\r'), 1) << seed;
        EXPECT_TRUE(o.out.ends_with("\r")) << seed;
        EXPECT_EQ(o.out.size(), 14u) << seed;
    }
    // CR LF output keeps the CR before the CR LF, where it is no line break.
    Outcome o = Run(WithDict({"--no-synonyms", "--shuffle", "paragraph", "--seed", "2"}),
                    "aaaa\r\nbbbb\r\nccc\r");
    // With seed 2, ccc leads, and the CR LF that follows it is the input's line break kind.
    EXPECT_EQ(o.out, "ccc\r\r\naaaa\r\nbbbb");
}

TEST_F(RewrixCli, ShufflesThroughOneRandomSourceStartedByTheSeed) {
    std::string article = "一段\n二段\n三段\n四段\n五段\n六段";
    fs::path a = Write("a.txt", article), b = Write("in/b.txt", article);
    // One run handles both files. With -o each result goes to out/ under its base name, so
    // in/b.txt is written as out/b.txt.
    Outcome first = Run(WithDict({"--shuffle", "paragraph", "-o", "out", "a.txt", "in/b.txt"}));
    ASSERT_EQ(first.status, 0) << first.err;
    std::string outA = Read(dir_ / "out/a.txt"), outB = Read(dir_ / "out/b.txt");
    // A run without --seed must give the same first result every time.
    EXPECT_NE(outA, outB); // the second input draws further along the same sequence
    Outcome again = Run(WithDict({"--shuffle", "paragraph", "a.txt"}));
    EXPECT_EQ(again.out, outA); // the fixed starting state

    // Both sides are sorted, so the check proves the output is a reordering: each paragraph
    // appears exactly once and nothing is lost or added.
    std::vector<std::string> sortedParagraphs{"一段", "二段", "三段", "四段", "五段", "六段"};
    std::sort(sortedParagraphs.begin(), sortedParagraphs.end());
    std::set<std::string> seen;
    for (const char* seed : {"1", "2", "3", "4", "5"}) {
        Outcome o = Run(WithDict({"--shuffle=paragraph", "--seed", seed, "a.txt"}));
        std::vector<std::string> lines;
        std::stringstream s(o.out);
        for (std::string line; std::getline(s, line);) {
            lines.push_back(line);
        }
        std::sort(lines.begin(), lines.end());
        EXPECT_EQ(lines, sortedParagraphs);
        seen.insert(o.out);
        // A second run with the same seed must reproduce the same order.
        EXPECT_EQ(Run(WithDict({"--shuffle=paragraph", "--seed", seed, "a.txt"})).out, o.out);
    }
    // Across five seeds at least two different orders must appear, which shows that the seed is
    // used.
    EXPECT_GT(seen.size(), 1u);

    Outcome sentences =
        Run(WithDict({"--shuffle", "sentence", "--seed", "9"}), "甲乙。丙丁。戊己。庚辛。");
    // Each sentence keeps its own full stop.
    EXPECT_TRUE(sentences.out.ends_with("。"));
    EXPECT_FALSE(sentences.out.starts_with("。"));
    // The equal byte size means no characters were added or dropped, and the three checks above
    // show that no full stop was moved to the front or doubled.
    EXPECT_EQ(sentences.out.size(), std::string("甲乙。丙丁。戊己。庚辛。").size());
    EXPECT_EQ(sentences.out.find("。。"), std::string::npos);
}

TEST_F(RewrixCli, ConvertsHtmlToTraditionalWhateverItsLength) {
    // Without --html this is plain text, so the href path is converted as well. The emoji, a
    // surrogate pair, passes through unchanged.
    Outcome o = Run(WithDict({"--traditional", "--no-synonyms"}),
                    "<p class=\"x\">头发😀</p>\n<a href=\"/发展\">发展</a>");
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out, "<p class=\"x\">頭髮😀</p>\n<a href=\"/發展\">發展</a>");
    // Two characters are below the ten-character threshold of the rewrite, yet the conversion
    // still applies.
    EXPECT_EQ(Run(WithDict({"--traditional"}), "头发").out, "頭髮");
}

TEST_F(RewrixCli, ConvertsToTheTraditionalStandardNamedAfterTheEqualsSign) {
    struct Case {
        const char* option;
        std::string output;
    } cases[] = {
        {"--traditional", "軟件 信息 頭髮 臺灣"},    {"--traditional=t", "軟件 信息 頭髮 臺灣"},
        {"--traditional=tw", "軟件 信息 頭髮 臺灣"}, {"--traditional=twp", "軟體 資訊 頭髮 臺灣"},
        {"--traditional=hk", "軟件 信息 頭髮 台灣"},
    };
    // Here a bare --traditional gives the same result as =t and =tw. twp also swaps the words 软件
    // and 信息, and hk keeps 台 in 台灣.
    for (const Case& c : cases) {
        Outcome o = Run(WithDict({"--no-synonyms", c.option}), "软件 信息 头发 台湾");
        EXPECT_EQ(o.status, 0) << c.option;
        EXPECT_EQ(o.out, c.output) << c.option;
    }
    // Without "=" the word after it is a file.
    Write("tw", "头发很长");
    // The file named tw is read as the article, and standard input is not used.
    EXPECT_EQ(Run(WithDict({"--traditional", "tw"})).out, "頭髮很長");
    // An unknown standard is a usage error, status 2, and the message names the value given.
    Outcome o = Run(WithDict({"--traditional=cn"}), "头发");
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.err.starts_with("rewrix-cli: --traditional= takes t, tw, twp or hk, not \"cn\""))
        << o.err;
}

TEST_F(RewrixCli, ReadsTheNamedEncodings) {
    // GBK input is decoded, and the output is UTF-8. For UTF-8 input, the byte order mark is
    // dropped and the stray FF byte becomes U+FFFD (EF BF BD). An unknown encoding name is a usage
    // error.
    Outcome o = Run(WithDict({"--encoding", "GBK"}), Gbk("美丽的头发，真是美丽啊"));
    EXPECT_EQ(o.out, "好看的秀发，真是好看");
    o = Run(WithDict({"--encoding", "utf-8"}), "\xEF\xBB\xBF美丽的头发，真是美丽\xFF");
    EXPECT_EQ(o.out, "好看的秀发，真是好看\xEF\xBF\xBD");
    EXPECT_EQ(Run(WithDict({"--encoding", "latin1"})).status, 2);
}

TEST_F(RewrixCli, AMissingDictionaryEndsTheRunWithItsMessage) {
    const std::string message = "词典文件损坏或丢失，请到官网下载完整安装包！\n";
    fs::create_directory(dir_ / "folder.dict");
    // A missing path and a directory both end the run with status 1, the same message on standard
    // error, and nothing on standard output.
    for (const char* dict : {"missing.dict", "folder.dict"}) {
        Outcome o = Run({"--dict", dict}, "一篇足够长的文章在这里呢");
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, message);
        EXPECT_EQ(o.out, "");
    }
    // An empty dictionary is a dictionary with no entries.
    Write("empty.dict", "");
    EXPECT_EQ(Run({"--dict", "empty.dict"}, "美丽的头发，真是美丽啊").out,
              "美丽的头发，真是美丽啊");
}

// Writes `bytes` into the FIFO `path` once a reader opens it, giving up
// after ten seconds so that a program that never reads cannot hang the test.
static std::thread FeedFifo(const fs::path& path, std::string bytes) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    // path and bytes are captured by value, so the thread does not depend on the caller's objects
    // after FeedFifo returns.
    return std::thread([path, bytes] {
        for (int tries = 0; tries < 1000; ++tries) {
            // With O_NONBLOCK, opening a FIFO for writing fails at once while no reader has it
            // open, instead of waiting. The loop retries every 10 ms for 1000 tries.
            int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                ::fcntl(fd, F_SETFL, 0);
                EXPECT_EQ(::write(fd, bytes.data(), bytes.size()),
                          static_cast<ssize_t>(bytes.size()));
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "nobody opened " << path;
    });
}

TEST_F(RewrixCli, ReadsADictionaryFromAPipe) {
    const std::string dict = Gbk("美丽|漂亮\r\n");
    std::thread writer = FeedFifo(dir_ / "dict.fifo", dict);
    // The program opens the FIFO by a relative name, which resolves in dir_, where the child runs.
    Outcome o = Run({"--dict", "dict.fifo"}, "美丽的头发，真是美丽啊");
    // The writer is joined first, so it has finished or reported its failure before the checks.
    writer.join();
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "漂亮的头发，真是漂亮啊");

    // Standard input as the dictionary, the article from a file.
    Write("a.txt", "美丽的头发，真是美丽啊");
    // The dictionary comes through the pipe as /dev/stdin, and the article comes from a file.
    o = Run({"--dict", "/dev/stdin", "a.txt"}, dict, nullptr, /*piped=*/true);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "漂亮的头发，真是漂亮啊");
    // Without a FILE the article would have to come from standard input too.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--dict", "/dev/stdin"}, {"--dict", "/dev/stdin", "-"}}) {
        o = Run(args, dict, nullptr, /*piped=*/true);
        // Both forms are refused with status 2 before anything is written to standard output.
        EXPECT_EQ(o.status, 2);
        EXPECT_TRUE(o.err.starts_with("rewrix-cli: the dictionary /dev/stdin is standard input"))
            << o.err;
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(RewrixCli, RefusesInputsTooLargeToHoldByName) {
    const std::string reason = ": larger than 256 MB, the most rewrix-cli reads\n";
    // A device that never ends, and a (sparse) file just over the size.
    Outcome o = Run(WithDict({"/dev/zero"}));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "rewrix-cli: /dev/zero" + reason);
    fs::path big = Write("big.txt", "");
    // 256 << 20 is 268435456 bytes, and one more byte puts the file just over the limit.
    // resize_file makes it without writing data.
    fs::resize_file(big, (std::uintmax_t{256} << 20) + 1);
    o = Run(WithDict({"big.txt"}));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "rewrix-cli: big.txt" + reason);
    // The dictionary has the same limit, and hitting it ends the run before any output.
    o = Run({"--dict", big.string()}, "美丽的头发，真是美丽啊");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "rewrix-cli: " + big.string() + reason);
    EXPECT_EQ(o.out, "");
}

TEST_F(RewrixCli, UnreadableInputsAreReportedAndTheOthersStillDone) {
    Write("a.txt", "第一篇美丽的文章内容");
    Write("c.txt", "第三篇美丽的文章内容");
    fs::create_directory(dir_ / "b.txt");
    // Each bad input gets a line with the system's message and makes the status 1, while a.txt and
    // c.txt are still rewritten. The messages come in command-line order.
    Outcome o = Run(WithDict({"-o", "out", "a.txt", "b.txt", "missing.txt", "c.txt"}));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "rewrix-cli: b.txt: Is a directory\n"
                     "rewrix-cli: missing.txt: No such file or directory\n");
    EXPECT_EQ(Read(dir_ / "out/a.txt"), "第一篇好看的文章内容");
    EXPECT_EQ(Read(dir_ / "out/c.txt"), "第三篇好看的文章内容");
}

TEST_F(RewrixCli, RefusesCommandLinesItCannotServeBeforeWritingAnything) {
    Write("a.txt", "第一篇美丽的文章内容");
    Write("sub/a.txt", "另一篇美丽的文章内容");
    // Both inputs have the base name a.txt and would both land on out/a.txt. The run is refused
    // with status 2 before out/ is even created.
    Outcome o = Run(WithDict({"-o", "out", "a.txt", "sub/a.txt"}));
    EXPECT_EQ(o.status, 2);
    EXPECT_FALSE(fs::exists(dir_ / "out"));
    EXPECT_EQ(Run(WithDict({"a.txt", "sub/a.txt"})).status, 2);
    // word is not a shuffle mode, a negative seed is refused, and --dict without a value is
    // refused; each gives status 2.
    EXPECT_EQ(Run(WithDict({"--shuffle", "word"})).status, 2);
    EXPECT_EQ(Run(WithDict({"--seed", "-1"})).status, 2);
    EXPECT_EQ(Run(WithDict({"--dict"})).status, 2);
    o = Run(WithDict({"-o", "out", "-", "-"}));
    EXPECT_EQ(o.status, 2);
    EXPECT_TRUE(o.err.starts_with(
        "rewrix-cli: standard input is named 2 times, but it can be read only once"))
        << o.err;
    // --help prints the usage text to standard output and exits with status 0.
    Outcome help = Run({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: rewrix-cli"));
}

TEST_F(RewrixCli, AFailedWriteIsAFailure) {
    // /dev/full makes every write fail with ENOSPC. That failure must turn into status 1 and a
    // message naming standard output.
    Outcome o = Run(WithDict({}), "一篇足够长的美丽文章", "/dev/full");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "rewrix-cli: standard output: No space left on device\n");
}

TEST_F(RewrixCli, ShowsTheProgressReports) {
    Outcome o = Run(WithDict({"--progress", "--shuffle", "sentence"}), "一句。二句。三句很美丽");
    EXPECT_NE(o.out.find("三句很好看"), std::string::npos);
    // The expected text fixes the exact sequence of progress lines and counters on standard error.
    // Any change to the reported steps must update it.
    EXPECT_EQ(o.err, "等待中... 0/100\n等待中... 0/1\n等待中... 0/1\n等待中... 1/1\n"
                     "等待中... 0/1\n等待中... 0/5\n伪原创处理中.... 0/5\n伪原创处理中.... 0/5\n"
                     "伪原创处理完成！ 0/5\n");
}

TEST(LineEndings, ReachTheEngineAsCrLfAndComeBack) {
    using namespace rewrix::cli;
    // A lone LF becomes CR LF, and a lone CR is left alone. On the way back, CR LF becomes LF and
    // a lone CR still stays. HasCrLf looks for a CR directly followed by LF, so LF CR does not
    // count.
    EXPECT_EQ(ToEngineLineBreaks(u"a\nb\r\nc\rd\n\n"), u"a\r\nb\r\nc\rd\r\n\r\n");
    EXPECT_EQ(ToLfLineBreaks(u"a\r\nb\rc\r\n"), u"a\nb\rc\n");
    EXPECT_TRUE(HasCrLf(u"a\r\n"));
    EXPECT_FALSE(HasCrLf(u"a\n\r"));
}

namespace {

// The fields of a --report line, in their order, with the time left out (it
// varies); empty when `line` is not such a line.
std::string FiguresOf(std::string line) {
    // The trailing newline is dropped so the $ anchor can match the last brace.
    if (line.ends_with('\n')) {
        line.pop_back();
    }
    // Group 1 ends before milliseconds, so the time is checked for shape but left out of the
    // result. changed and similarity need exactly four decimals, and input is a JSON string that
    // allows backslash escapes. The regex is built once, on first use.
    static const std::regex kShape(
        R"(^(\{"input":"(?:[^"\\]|\\.)*","replacements":\d+,"changed":\d\.\d{4},)"
        R"("similarity":\d\.\d{4},"originality":\d+,"simhash_distance":\d+),"milliseconds":\d+\}$)");
    std::smatch match;
    return std::regex_match(line, match, kShape) ? match[1].str() : std::string();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::stringstream s(text);
    for (std::string line; std::getline(s, line);) {
        if (line.ends_with('\r')) {
            line.pop_back(); // a terminal ends its lines with CR LF
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace

TEST_F(RewrixCli, ReportsTheFiguresOfEachRewrittenInput) {
    // Untouched text: everything the same.
    Outcome same = Run(WithDict({"--report", "--no-synonyms"}), "一二三四五六七八九十");
    EXPECT_EQ(same.status, 0);
    EXPECT_EQ(same.out, "一二三四五六七八九十");
    EXPECT_EQ(FiguresOf(same.err), R"({"input":"-","replacements":0,"changed":0.0000,)"
                                   R"("similarity":1.0000,"originality":0,"simhash_distance":0)")
        << same.err;

    // Two paragraphs swapped: of the ten shingles of both texts only the two
    // within a paragraph are shared (the line break is White_Space).
    Write("two.txt", "甲乙丙丁戊\n己庚辛壬癸");
    // The distance is computed by the engine for the same pair of texts, with the CR LF breaks the
    // engine sees, so the test does not fix the simhash value itself.
    const int swapDistance =
        rewrix::engine::CompareShingles(u"甲乙丙丁戊\r\n己庚辛壬癸", u"己庚辛壬癸\r\n甲乙丙丁戊")
            .Distance();
    bool sawSwap = false, sawKept = false;
    for (const char* seed : {"1", "2", "3", "4", "5", "6"}) {
        Outcome o = Run(WithDict(
            {"--report", "--no-synonyms", "--shuffle", "paragraph", "--seed", seed, "two.txt"}));
        ASSERT_EQ(o.status, 0) << o.err;
        // The test does not assume which order a seed gives; the first character tells, and both
        // orders must turn up among six seeds.
        const bool swapped = o.out.starts_with("己");
        (swapped ? sawSwap : sawKept) = true;
        // A swap shares 2 of 10 shingles, so similarity is 2/10 = 0.2000 and originality is (1 −
        // 0.2) × 100 = 80.
        const std::string expected =
            swapped ? R"({"input":"two.txt","replacements":0,"changed":0.0000,)"
                      R"("similarity":0.2000,"originality":80,"simhash_distance":)" +
                          std::to_string(swapDistance)
                    : R"({"input":"two.txt","replacements":0,"changed":0.0000,)"
                      R"("similarity":1.0000,"originality":0,"simhash_distance":0)";
        EXPECT_EQ(FiguresOf(o.err), expected) << o.err;
    }
    EXPECT_TRUE(sawSwap && sawKept);

    // Replacements: 美丽 → 漂亮 twice, then 漂亮 → 好看 on the same places, 头发 → 秀发
    // and 啊 deleted: 6 occurrences, which took 7 of A's 11 code points away
    // (what 漂亮 → 好看 took was written by the first entry, not A's).
    const std::string article = "美丽的头发啊，真美丽。";
    Outcome replaced = Run(WithDict({"--report"}), article + "\n");
    EXPECT_EQ(replaced.out, "好看的秀发，真好看。");
    // changed is 7/11 = 0.63636, written as 0.6364. With no shingle shared, similarity is 0 and
    // originality 100.
    EXPECT_EQ(FiguresOf(replaced.err),
              R"({"input":"-","replacements":6,"changed":0.6364,"similarity":0.0000,)"
              R"("originality":100,"simhash_distance":)" +
                  std::to_string(rewrix::engine::CompareShingles(u"美丽的头发啊，真美丽。",
                                                                 u"好看的秀发，真好看。")
                                     .Distance()))
        << replaced.err;
    // Without the synonym pass nothing is replaced, input after input.
    Write("first.txt", article);
    Write("second.txt", article);
    Outcome mixed =
        Run(WithDict({"--report", "--no-synonyms", "-o", "out", "first.txt", "second.txt"}));
    // A line that is not a report line gives an empty FiguresOf result and fails the find, so
    // every line on standard error must be a report line showing no change.
    for (const std::string& line : Lines(mixed.err)) {
        EXPECT_NE(FiguresOf(line).find(R"("replacements":0,"changed":0.0000,"similarity":1.0000)"),
                  std::string::npos)
            << line;
    }

    // Traditional characters are no part of the figures: B is the text before.
    Outcome traditional =
        Run(WithDict({"--report", "--no-synonyms", "--traditional"}), "这是一篇简体中文的文章内容");
    EXPECT_EQ(traditional.out, "這是一篇簡體中文的文章內容");
    EXPECT_EQ(FiguresOf(traditional.err),
              R"({"input":"-","replacements":0,"changed":0.0000,)"
              R"("similarity":1.0000,"originality":0,"simhash_distance":0)");
}

// An HTML article is measured on the text a reader sees: markup is neither
// counted as changed nor compared, and the attribute holding a dictionary
// word is not replaced.
TEST_F(RewrixCli, HtmlReportsMeasureTheArticlesTextNotItsMarkup) {
    Outcome o = Run(WithDict({"--html", "--report"}),
                    R"(<p class="美丽">美丽的头发&amp;美丽</p><p>这是一段很长的文字。</p>)");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "<p class=\"美丽\">好看的秀发&amp;好看</p>\n<p>这是一段很长的文字。</p>");
    // A is "美丽的头发&美丽" and "这是一段很长的文字。": 18 code points (the blank
    // between top-level blocks is layout, which the clean-up rewrites), of which
    // 美丽, 头发 and 美丽 (6) were replaced: 美丽 → 漂亮 twice, 漂亮 → 好看 twice, 头发 once.
    const std::u16string a = u"美丽的头发&美丽这是一段很长的文字。";
    const std::u16string b = u"好看的秀发&好看这是一段很长的文字。";
    // MeasureRewrite gets the 5 replacements and the 6 replaced code points the program should
    // count. Similarity, originality and distance come from it, while changed is fixed at 6/18 =
    // 0.3333.
    const rewrix::engine::RewriteFigures figures = rewrix::engine::MeasureRewrite(a, b, 5, 6);
    char similarity[16];
    // %.4f matches the four decimals of the report line.
    std::snprintf(similarity, sizeof similarity, "%.4f", figures.Similarity());
    EXPECT_EQ(FiguresOf(o.err), std::string(R"({"input":"-","replacements":5,"changed":0.3333,)") +
                                    R"("similarity":)" + similarity + R"(,"originality":)" +
                                    std::to_string(figures.Originality()) +
                                    R"(,"simhash_distance":)" +
                                    std::to_string(figures.simhashDistance))
        << o.err;
}

TEST_F(RewrixCli, OnlyRewrittenAndWrittenInputsGetAReportLine) {
    Write("a.txt", "第一篇美丽的文章内容");
    Write("short.txt", "九个字");
    Write("we\"ird\\name.txt", "第三篇美丽的文章内容");
    Write("empty.txt", "");
    fs::create_directory(dir_ / "dir.txt");
    // a.txt and the oddly named file are rewritten and written. short.txt, three characters, is
    // copied to out/ unchanged and gets no report line; the directory gets an error line;
    // empty.txt gives no line at all. That makes three lines, in command-line order.
    Outcome o = Run(WithDict({"--report", "--no-synonyms", "-o", "out", "a.txt", "short.txt",
                              "dir.txt", "we\"ird\\name.txt", "empty.txt"}));
    EXPECT_EQ(o.status, 1);
    const std::vector<std::string> lines = Lines(o.err);
    ASSERT_EQ(lines.size(), 3u) << o.err;
    EXPECT_TRUE(FiguresOf(lines[0]).starts_with(R"({"input":"a.txt",)")) << lines[0];
    EXPECT_EQ(lines[1], "rewrix-cli: dir.txt: Is a directory");
    EXPECT_TRUE(FiguresOf(lines[2]).starts_with(R"({"input":"we\"ird\\name.txt",)")) << lines[2];
    EXPECT_EQ(Read(dir_ / "out/short.txt"), "九个字");

    // A result that could not be written gets its message and no figures.
    Outcome full = Run(WithDict({"--report"}), "一篇足够长的美丽文章", "/dev/full");
    EXPECT_EQ(full.err, "rewrix-cli: standard output: No space left on device\n");
}

TEST(ReportLine, EscapesThePathIntoValidJson) {
    using rewrix::cli::JsonString;
    struct Case {
        std::string path, json;
    } cases[] = {
        {"a.txt", R"("a.txt")"},
        {"文章/一.txt", R"("文章/一.txt")"},
        {"q\"b\\", R"("q\"b\\")"},
        {std::string("t\tn\nz\0x\x7f", 8), R"("t\u0009n\u000az\u0000x\u007f")"},
        {"\xff\xc3(\xe6\x96", R"("\ufffd\ufffd(\ufffd\ufffd")"}, // not UTF-8
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},             // an encoded surrogate
        {"\xf0\x9f\x98\x80", "\"\xf0\x9f\x98\x80\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(JsonString(c.path), c.json);
    }
}

// With --progress on a terminal, the progress line is ended before a line of
// figures, and no other line of standard error starts with "{".
TEST_F(RewrixCli, ReportLinesStartTheirOwnLineAfterTheProgressLine) {
    Write("a.txt", "第一篇美丽的文章内容。第二句。");
    Write("b.txt", "{开头是括号的美丽文章内容");
    // A pseudo-terminal makes the program's standard error a terminal, the setting in which it
    // draws its progress line. The test reads what the terminal shows from the master side.
    int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const std::string terminal = ::ptsname(master);
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open(terminal.c_str(), O_RDWR | O_NOCTTY), 2);
        ::dup2(::open("/dev/null", O_RDONLY), 0);
        ::close(master);
        ::chdir(dir_.c_str());
        std::string program = REWRIX_PROGRAM_DIR "/rewrix-cli";
        std::vector<std::string> args = WithDict(
            {"--progress", "--report", "--shuffle", "sentence", "-o", "out", "a.txt", "b.txt"});
        std::vector<char*> argv{program.data()};
        for (std::string& a : args) {
            argv.push_back(a.data());
        }
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    std::string err;
    char buffer[4096];
    // Everything the child wrote is collected until read returns 0 or an error.
    for (ssize_t n; (n = ::read(master, buffer, sizeof buffer)) > 0;) {
        err.append(buffer, static_cast<std::size_t>(n)); // EIO once the program has gone
    }
    ::close(master);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;

    std::vector<std::string> figures;
    for (const std::string& line : Lines(err)) {
        // A '{' may appear only as a line's first character. If a report line were written after
        // an unfinished progress line, its brace would sit mid-line and fail here.
        EXPECT_EQ(line.find('{'), line.starts_with('{') ? 0 : std::string::npos) << line;
        if (line.starts_with('{')) {
            EXPECT_FALSE(FiguresOf(line).empty()) << line;
            figures.push_back(line);
        }
    }
    // Exactly two report lines must appear, one for each input and in command-line order.
    ASSERT_EQ(figures.size(), 2u) << err;
    EXPECT_TRUE(figures[0].starts_with(R"({"input":"a.txt",)"));
    EXPECT_TRUE(figures[1].starts_with(R"({"input":"b.txt",)"));
}

TEST_F(RewrixCli, SafeRewritingKeepsWordsNumbersAndTermsWhole) {
    Write("safe.dict", Gbk("有名|著名\r\n-1|⑴\r\n"));
    const std::string article = "他很有名，专有名词，2023-10-15。";
    struct Case {
        std::vector<std::string> options;
        std::string output;
    } cases[] = {
        {{}, "他很著名，专著名词，2023⑴0⑴5。"},
        {{"--protect-tokens"}, "他很著名，专著名词，2023-10-15。"},
        {{"--whole-words"}, "他很著名，专有名词，2023-10-15。"},
        {{"--protect", "terms.txt"}, "他很著名，专有名词，2023⑴0⑴5。"},
        {{"--protect", "empty.txt"}, "他很著名，专著名词，2023⑴0⑴5。"},
        {{"--protect", "long.txt"}, "他很著名，专有名词，2023⑴0⑴5。"},
    };
    // The terms file carries a byte order mark, surrounding spaces, CR LF and a blank line. 专有名词
    // must still be found as a term once these are trimmed away.
    Write("terms.txt", "\xEF\xBB\xBF  专有名词 \r\n\r\n");
    Write("empty.txt", "");
    std::string longTerm;
    for (int i = 0; i < 10'000; ++i) {
        longTerm += "长";
    }
    // A line of 10000 characters comes first, and the term on the next line must still protect.
    Write("long.txt", longTerm + "\n专有名词\n");
    for (const Case& c : cases) {
        std::vector<std::string> args = {"--dict", "safe.dict"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        Outcome o = Run(args, article);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.out, c.output) << (c.options.empty() ? "" : c.options[0]);
    }
}

TEST_F(RewrixCli, AProtectedTermsFileItCannotUseIsAClearError) {
    Write("binary.txt", std::string("\x89PNG\r\n\x1A\n\0\0\xFF\xFE", 12));
    // 5u << 20 is 5242880 bytes, just over the 4 MB limit for a terms file.
    Write("huge.txt", std::string(5u << 20, 'a'));
    struct Case {
        std::string file, message;
    } cases[] = {
        {"binary.txt", "rewrix-cli: binary.txt: the protected terms file is not UTF-8 text\n"},
        {"huge.txt", "rewrix-cli: huge.txt: the protected terms file is larger than 4 MB\n"},
        {"missing.txt", "rewrix-cli: missing.txt: No such file or directory\n"},
    };
    // Each unusable terms file ends the run with status 1, one message, and no output.
    for (const Case& c : cases) {
        Outcome o = Run(WithDict({"--protect", c.file}), "美丽的头发啊，真美丽。");
        EXPECT_EQ(o.status, 1);
        EXPECT_EQ(o.err, c.message);
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(RewrixCli, VaryDrawsAlternativesFromTheSeededRandomSource) {
    // 头发|秀发|多余 offers two choices; 美丽|漂亮 only one.
    const std::string article = "头发头发头发头发头发头发，美丽。";
    // Without --vary, each 头发 becomes 秀发.
    EXPECT_EQ(Run(WithDict({}), article).out, "秀发秀发秀发秀发秀发秀发，好看。");
    std::set<std::string> seen;
    for (const char* seed : {"1", "2", "3"}) {
        // With --vary, each 头发 draws 秀发 or 多余, while 美丽 has a single path and always ends as 好看.
        Outcome o = Run(WithDict({"--vary", "--seed", seed}), article);
        EXPECT_EQ(o.status, 0) << o.err;
        EXPECT_TRUE(o.out.ends_with("，好看。")) << o.out;
        EXPECT_EQ(Run(WithDict({"--vary", "--seed", seed}), article).out, o.out);
        seen.insert(o.out);
    }
    EXPECT_GT(seen.size(), 1u);
    // Joining the smallest and largest outputs shows that each alternative was drawn at least once
    // across the seeds.
    const std::string all = *seen.begin() + *seen.rbegin();
    EXPECT_NE(all.find("多余"), std::string::npos);
    EXPECT_NE(all.find("秀发"), std::string::npos);
}

TEST_F(RewrixCli, ChecksADictionaryAndTellsByItsStatusWhetherItFoundHarm) {
    Write("clean.dict", Gbk("美丽|漂亮|好看\r\n头发|秀发\r\n"));
    // A clean dictionary gives status 0 and a summary line on standard output.
    Outcome clean = Run({"--check-dict", "clean.dict"});
    EXPECT_EQ(clean.status, 0);
    EXPECT_EQ(clean.out, "共 2 个词条，未发现问题。\n");

    Write("harm.dict", Gbk("必定|一定\r\n一|1\r\n"));
    Outcome harm = Run({"--check-dict=harm.dict"});
    EXPECT_EQ(harm.status, 1);
    EXPECT_EQ(harm.out,
              "第 2 行：单字词“一”也会在其他词语内部被替换，拆坏词语\n"
              "第 2 行：替换词“1”含数字、拉丁字母或编号符号，会把它们带进文章\n"
              "第 2 行：词“一”出现在第 1 行的替换词“一定”中：那一行替换进来的文字又被这一行改写\n"
              "共 2 个词条，发现 3 个问题：单字词 1，含数字或字母 1，连锁替换 1。\n");
    EXPECT_EQ(harm.err, "");

    // The checker takes nothing else: neither an article nor rewriting options.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"--check-dict", "clean.dict", "a.txt"},
          {"--check-dict", "clean.dict", "--shuffle", "sentence"},
          {"--dict", "clean.dict", "--check-dict", "clean.dict"},
          {"--check-dict"}}) {
        // An extra file, a rewriting option, --dict, or a missing value each make a usage error,
        // status 2, with nothing on standard output.
        Outcome o = Run(args);
        EXPECT_EQ(o.status, 2) << args.back();
        EXPECT_EQ(o.out, "");
    }
}

TEST_F(RewrixCli, TheDictionaryCheckerMeetsBadFilesWithAReportOrAClearError) {
    std::u16string many;
    for (char16_t i = 0; i < 1000; ++i) {
        for (char16_t k = 0; k < 1000; ++k) {
            // Each (i, k) pair gives a different word and a different replacement, so there are
            // 1000 × 1000 = 1000000 entries with no chain or single-character word between them.
            many += {char16_t(0x4E00 + i),
                     char16_t(0x5000 + k),
                     u'|',
                     char16_t(0x8000 + i),
                     char16_t(0x8400 + k),
                     u'\r',
                     u'\n'};
        }
    }
    Write("million.dict", *rewrix::platform::EncodeCp936(many));
    std::string binary;
    for (int i = 0; i < 70000; ++i) {
        binary += static_cast<char>((i * 7919) % 256);
    }
    Write("binary.dict", binary);
    Write("breaks.dict", "\r\n\r\n\r\n\r\n");
    Write("long.dict", Gbk(std::string(100000, 'x') + "|" + "\r\n"));
    fs::create_directory(dir_ / "folder.dict");
    // Nothing ever writes to fifo.dict, so the run can end only if the checker refuses it without
    // waiting for a writer.
    ASSERT_EQ(::mkfifo((dir_ / "fifo.dict").c_str(), 0644), 0);

    struct Expect {
        const char* file;
        int status;
        const char* inOutput;
    };
    for (const Expect& e :
         {Expect{"million.dict", 0, "共 1000000 个词条，未发现问题。"},
          Expect{"binary.dict", 1, "无法解码"},
          Expect{"breaks.dict", 0, "共 0 个词条，未发现问题。"}, Expect{"long.dict", 1, "行过长 1"},
          Expect{"folder.dict", 2, "打开失败"}, Expect{"fifo.dict", 2, "打开失败"},
          Expect{"missing.dict", 2, "打开失败"}}) {
        Outcome o = Run({"--check-dict", e.file});
        EXPECT_EQ(o.status, e.status) << e.file;
        // For status 2 the text is looked for on standard error, and for the other statuses on
        // standard output.
        EXPECT_NE((e.status == 2 ? o.err : o.out).find(e.inOutput), std::string::npos)
            << e.file << ": " << o.out.substr(0, 300) << o.err;
    }
}

// An article pasted by an attacker: "。" inside a link and text shaped like
// an attribute. Shuffled and rewritten with --html, markup stays markup and
// text stays text.
TEST_F(RewrixCli, HtmlArticlesKeepTheirMarkup) {
    std::string article;
    // Six copies of two paragraphs give sentence and paragraph shuffles something to move. One
    // paragraph has 。 and 美丽 inside an href, and the other has text containing quotes and an
    // equals sign.
    for (int i = 0; i < 6; ++i) {
        article += "<p>美丽<a href=\"http://www.example.com/x。美丽\">链</a>乙。</p>"
                   "<p>文\" onmouseover=\"alert(document.domain)\" data-x=\"。丙</p>";
    }
    for (const char* mode : {"sentence", "paragraph", "none"}) {
        SCOPED_TRACE(mode);
        Outcome o = Run(WithDict({"--html", "--shuffle", mode}), article);
        EXPECT_EQ(o.status, 0);
        std::size_t links = 0;
        // In every mode the six links must come out byte for byte, so neither the shuffle nor the
        // rewrite reaches into the href.
        for (std::size_t at = 0;
             (at = o.out.find("<a href=\"http://www.example.com/x。美丽\">链</a>", at)) !=
             std::string::npos;
             ++at) {
            ++links;
        }
        EXPECT_EQ(links, 6u);
        EXPECT_EQ(o.out.find("<p>美丽"), std::string::npos); // the text was rewritten
        // The first quote followed by onmouseover sits right after 文, three bytes in UTF-8, so
        // that text is still where it was, next to its own paragraph text.
        EXPECT_EQ(o.out.find("\" onmouseover"), o.out.find("文\" onmouseover") + 3);
    }
    // Without --html the article is plain text, as before.
    EXPECT_EQ(Run(WithDict({"--no-synonyms"}), "<p title=\"美丽\">美丽</p>").out,
              "<p title=\"美丽\">美丽</p>");
}

TEST_F(RewrixCli, HtmlNestedTooDeeplyIsRefused) {
    std::string deep;
    // 1001 nested spans are one level past the limit. The run fails with status 1 and writes
    // nothing to standard output.
    for (int i = 0; i < 1001; ++i) {
        deep += "<span>";
    }
    Outcome o = Run(WithDict({"--html"}), deep + "美丽");
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_NE(o.err.find("nests deeper than 1000"), std::string::npos);
}
