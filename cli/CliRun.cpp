#include "cli/CliRun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "cli/CheckDict.h"
#include "cli/CommandLine.h"
#include "cli/LineEndings.h"
#include "cli/ProgressLine.h"
#include "cli/ReportLine.h"
#include "engine/HtmlRewriteChain.h"
#include "engine/HtmlTraditional.h"
#include "engine/LoadDict.h"
#include "engine/ProtectedText.h"
#include "engine/RewriteChain.h"
#include "engine/RewriteFigures.h"
#include "engine/ToTraditional.h"
#include "platform/AtomicFile.h"
#include "platform/Charset.h"
#include "platform/Cp936.h"
#include "platform/UniqueFd.h"

namespace rewrix::cli {
namespace {

namespace fs = std::filesystem;

constexpr char kMissingDictionary[] = "词典文件损坏或丢失，请到官网下载完整安装包！";
constexpr char16_t kFinalText[] = u"伪原创处理完成！"; // the plain page's final text

void Report(const std::string& message) {
    std::fprintf(stderr, "rewrix-cli: %s\n", message.c_str());
}

fs::path ProgramDirectory() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return fs::current_path(ec);
    }
    // The program's files lie beside the executable (a build tree, a portable
    // copy) or, installed, in P/share/rewrix for an executable in P/bin.
    const fs::path beside = exe.parent_path();
    const fs::path shared = beside / ".." / "share" / "rewrix";
    if (!fs::exists(beside / "data", ec) && fs::is_directory(shared, ec)) {
        return shared.lexically_normal();
    }
    return beside;
}

// Inputs and dictionaries are read whole, so each is refused once it passes
// this size, before memory runs out (/dev/zero never ends).
constexpr std::size_t kMaxReadBytes = std::size_t{256} << 20;
constexpr char kTooLarge[] = "larger than 256 MB, the most rewrix-cli reads";

bool ReadAll(int fd, std::string& bytes, std::string& why) {
    char buffer[1 << 16];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            why = std::strerror(errno);
            return false;
        }
        if (n == 0) {
            return true;
        }
        if (bytes.size() + static_cast<std::size_t>(n) > kMaxReadBytes) {
            why = kTooLarge;
            std::string().swap(bytes);
            return false;
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

// A regular file, a pipe or a device that ends; blocks until a pipe has a writer.
bool ReadPath(const std::string& name, std::string& bytes, std::string& why) {
    const platform::UniqueFd fd(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.Valid()) {
        why = std::strerror(errno);
        return false;
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        why = std::strerror(errno);
        return false;
    }
    if (S_ISDIR(info.st_mode)) {
        why = std::strerror(EISDIR);
        return false;
    }
    if (S_ISREG(info.st_mode) && static_cast<std::uint64_t>(info.st_size) > kMaxReadBytes) {
        why = kTooLarge;
        return false;
    }
    if (S_ISREG(info.st_mode)) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    return ReadAll(fd.Get(), bytes, why);
}

bool ReadInput(const std::string& name, std::string& bytes, std::string& why) {
    return name == "-" ? ReadAll(STDIN_FILENO, bytes, why) : ReadPath(name, bytes, why);
}

// Whether `info` is the process's standard input as something only one
// reader can take (a pipe, a terminal): a regular file opened by its name
// is read from its start whoever else reads it.
bool IsStandardInputStream(const struct stat& info) {
    struct stat in {};
    return !S_ISREG(info.st_mode) && ::fstat(STDIN_FILENO, &in) == 0 && in.st_dev == info.st_dev &&
           in.st_ino == info.st_ino;
}

// A CR at the article's very end, after text: once a paragraph shuffle moves
// the last paragraph, it would come out right before a line break, which LF
// output turns into a CR LF.
std::size_t TrailingLoneCrs(std::u16string_view text) {
    std::size_t n = 0;
    while (n < text.size() && text[text.size() - 1 - n] == u'\r') {
        ++n;
    }
    return n < text.size() && text[text.size() - 1 - n] != u'\n' ? n : 0;
}

bool WriteStdout(const std::string& bytes, std::string& why) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(STDOUT_FILENO, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            why = std::strerror(n < 0 ? errno : ENOSPC);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Protected-term lists are short; a bigger file is surely the wrong one, and
// its terms would only slow every rewrite down.
constexpr std::size_t kMaxTermsFileBytes = 4u << 20;

// The terms of a --protect file, or a reason in `why`.
std::optional<std::vector<std::u16string>> LoadTerms(const std::string& path, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec && size > kMaxTermsFileBytes) {
        why = "the protected terms file is larger than 4 MB";
        return std::nullopt;
    }
    std::string bytes;
    if (!ReadInput(path, bytes, why)) {
        return std::nullopt;
    }
    if (bytes.size() > kMaxTermsFileBytes) {
        why = "the protected terms file is larger than 4 MB";
        return std::nullopt;
    }
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.erase(0, 3);
    }
    const std::u16string text = platform::Charset::Utf8().Decode(bytes);
    // Bytes that are not UTF-8 come back as U+FFFD and so encode differently.
    if (platform::Charset::Utf8().Encode(text) != bytes) {
        why = "the protected terms file is not UTF-8 text";
        return std::nullopt;
    }
    return engine::ParseTermLines(text);
}

std::string DisplayName(const std::string& input) {
    return input == "-" ? std::string("standard input") : input;
}

} // namespace

int RunCli(const std::vector<std::string>& args) {
    ParseResult parsed = ParseCommandLine(args);
    if (!parsed.error.empty()) {
        Report(parsed.error);
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    CliOptions& o = parsed.options;
    if (o.help) {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    if (o.checkDict) {
        return RunCheckDict(*o.checkDict);
    }
    if (o.inputs.empty()) {
        o.inputs.push_back("-");
    }

    // Where each result goes, settled before anything is read or written.
    std::vector<std::optional<fs::path>> targets; // nullopt: standard output
    std::size_t toStdout = 0;
    std::map<std::string, std::string> byName;
    for (const std::string& input : o.inputs) {
        if (input == "-" || !o.outputDir) {
            targets.emplace_back(std::nullopt);
            ++toStdout;
            continue;
        }
        std::string name = fs::path(input).filename().string();
        if (name.empty() || name == "." || name == "..") {
            Report(input + ": not a file name to write under " + *o.outputDir);
            return kExitUsage;
        }
        auto [it, fresh] = byName.emplace(name, input);
        if (!fresh) {
            Report(input + " and " + it->second + " would both be written as " +
                   (fs::path(*o.outputDir) / name).string() + "; nothing was written");
            return kExitUsage;
        }
        targets.emplace_back(fs::path(*o.outputDir) / name);
    }
    if (std::size_t stdinCount = std::count(o.inputs.begin(), o.inputs.end(), "-");
        stdinCount > 1) {
        Report("standard input is named " + std::to_string(stdinCount) +
               " times, but it can be read only once");
        return kExitUsage;
    }
    if (toStdout > 1) {
        Report("several inputs need -o DIR: their results cannot share standard output");
        return kExitUsage;
    }

    fs::path dictPath = o.dict ? fs::path(*o.dict) : ProgramDirectory() / "data" / "dict.dict";
    struct stat dictInfo {};
    if (::stat(dictPath.c_str(), &dictInfo) != 0 || S_ISDIR(dictInfo.st_mode)) {
        std::fprintf(stderr, "%s\n", kMissingDictionary);
        return kExitFailed;
    }
    if (IsStandardInputStream(dictInfo) &&
        std::find(o.inputs.begin(), o.inputs.end(), "-") != o.inputs.end()) {
        Report("the dictionary " + dictPath.string() +
               " is standard input, which cannot give the article as well: name the article's "
               "FILE");
        std::fputs(kUsage, stderr);
        return kExitUsage;
    }
    engine::DictTable table;
    if (S_ISREG(dictInfo.st_mode)) {
        if (static_cast<std::uint64_t>(dictInfo.st_size) > kMaxReadBytes) {
            Report(dictPath.string() + ": " + kTooLarge);
            return kExitFailed;
        }
        table = engine::LoadDict(dictPath);
    } else {
        // A pipe (--dict <(...), /dev/stdin) or a device: read to its end.
        std::string bytes, why;
        if (!ReadPath(dictPath.string(), bytes, why)) {
            Report(dictPath.string() + ": " + why);
            return kExitFailed;
        }
        table = engine::DictFromText(platform::DecodeCp936(bytes));
    }

    engine::SynonymSettings synonymSettings;
    synonymSettings.protectTokens = o.protectTokens;
    synonymSettings.vary = o.vary;
    if (o.protectFile) {
        std::string why;
        std::optional<std::vector<std::u16string>> terms = LoadTerms(*o.protectFile, why);
        if (!terms) {
            Report(*o.protectFile + ": " + why);
            return kExitFailed;
        }
        synonymSettings.protectedTerms = std::move(*terms);
    }
    std::unique_ptr<engine::WordSegmenter> segmenter;
    if (o.wholeWords && o.synonyms) {
        std::string why;
        segmenter = engine::WordSegmenter::Load(
            engine::WordSegmenter::ShippedDictionary(ProgramDirectory()), why);
        if (!segmenter) {
            Report("the word segmenter cannot start: " + why);
            return kExitFailed;
        }
        synonymSettings.wholeWords = true;
        synonymSettings.segmenter = segmenter.get();
    }

    if (o.seed) {
        engine::RandomSource::Program().Start(*o.seed);
    }
    if (o.outputDir && !byName.empty()) {
        std::error_code ec;
        fs::create_directories(*o.outputDir, ec);
        if (ec) {
            Report(*o.outputDir + ": " + ec.message());
            return kExitFailed;
        }
    }

    const platform::Charset charset = *platform::Charset::FromName(o.encoding);
    const bool utf8 = charset.IconvName() == "UTF-8";
    engine::NullProgress silent;
    ProgressLine line(stderr);
    engine::Progress& progress = o.progress ? static_cast<engine::Progress&>(line) : silent;

    int status = kExitOk;
    for (std::size_t i = 0; i < o.inputs.size(); ++i) {
        const std::string& input = o.inputs[i];
        std::string bytes, why;
        if (!ReadInput(input, bytes, why)) {
            Report(DisplayName(input) + ": " + why);
            status = kExitFailed;
            continue;
        }
        if (utf8 && bytes.starts_with("\xEF\xBB\xBF")) {
            bytes.erase(0, 3); // a byte order mark is no part of the article
        }
        std::u16string original = charset.Decode(bytes);
        const bool crlf = HasCrLf(original);
        std::u16string text = ToEngineLineBreaks(original);
        std::u16string tail; // kept at the end, so that it stays a lone CR in LF output
        if (std::size_t n = TrailingLoneCrs(text);
            !crlf && n > 0 && o.shuffle == engine::Separator::Paragraph &&
            text.size() - n >= engine::kMinimumRewriteLength) {
            tail = text.substr(text.size() - n);
            text.resize(text.size() - n);
        }
        // The figures compare the article as the shuffle starts from it with
        // the result before any Traditional conversion, which search engines
        // undo anyway.
        // An HTML article is compared on its text content, as a reader sees it.
        const std::u16string article =
            o.report && !o.html ? engine::CleanedArticle(text) : std::u16string();
        engine::HtmlTextContents htmlTexts;
        engine::SynonymReport synonymReport; // stays empty when no synonym pass runs
        synonymSettings.report = o.report ? &synonymReport : nullptr;
        const auto started = std::chrono::steady_clock::now();
        std::optional<engine::RewriteFigures> figures;
        std::optional<std::u16string> rewritten;
        if (o.html) {
            try {
                rewritten = engine::RewriteHtmlChain(
                    text, o.shuffle, o.synonyms, table, synonymSettings, progress, {},
                    engine::RandomSource::Program(), o.report ? &htmlTexts : nullptr);
            } catch (const engine::HtmlArticleError& error) {
                Report(DisplayName(input) + ": " + error.what() + "; nothing was written");
                status = kExitFailed;
                continue;
            }
        } else {
            rewritten =
                engine::RewriteChain(text, o.shuffle, o.synonyms, table, synonymSettings, progress);
        }
        if (rewritten) {
            text = std::move(*rewritten);
            if (o.progress) {
                line.Finish(kFinalText);
            }
            if (o.report) {
                figures = o.html ? engine::MeasureRewrite(htmlTexts.before, htmlTexts.after,
                                                          synonymReport.replacements,
                                                          synonymReport.originalCodePointsRemoved)
                                 : engine::MeasureRewrite(article, text, synonymReport.replacements,
                                                          synonymReport.originalCodePointsRemoved);
            }
        }
        if (o.traditional) {
            // An HTML article keeps its links' Chinese addresses, comments and
            // scripts as they are; a plain text is converted whole.
            text = o.html ? engine::HtmlToTraditional(text, o.traditionalStandard)
                          : engine::ToTraditional(std::move(text), o.traditionalStandard);
        }
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                                      std::chrono::steady_clock::now() - started)
                                      .count();
        // Only an input whose result was written gets its line of figures.
        auto reportFigures = [&] {
            if (figures) {
                line.EndLine();
                std::fputs(ReportLine(input, *figures, milliseconds).c_str(), stderr);
                std::fflush(stderr);
            }
        };
        text += tail;
        if (!crlf) {
            text = ToLfLineBreaks(text);
        }
        std::string out = platform::Charset::Utf8().EncodeReplacing(text, nullptr, "\xEF\xBF\xBD");
        if (!targets[i]) {
            if (!WriteStdout(out, why)) {
                Report("standard output: " + why);
                status = kExitFailed;
            } else {
                reportFigures();
            }
            continue;
        }
        std::string failure = platform::WriteFileAtomically(*targets[i], out);
        if (!failure.empty()) {
            Report(targets[i]->string() + ": " + failure);
            status = kExitFailed;
        } else {
            reportFigures();
        }
    }
    return status;
}

} // namespace rewrix::cli
