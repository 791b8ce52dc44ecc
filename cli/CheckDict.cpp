/*
 * Checks a dictionary file for --check-dict: engine::CheckDictFile returns a report, or nothing
 * with a reason in `why`. The report's text goes to standard output as UTF-8, and the exit status
 * says whether it holds any findings.
 */
#include "cli/CheckDict.h"

#include <cstdio>

#include "cli/CliRun.h"
#include "engine/DictCheck.h"
#include "platform/Charset.h"

namespace rewrix::cli {

int RunCheckDict(const std::string& file) {
    std::u16string why;
    std::optional<engine::DictCheckReport> report = engine::CheckDictFile(file, why);
    const platform::Charset& utf8 = platform::Charset::Utf8();
    if (!report) {
        std::string message = utf8.EncodeReplacing(why, nullptr, "\xEF\xBF\xBD");
        std::fprintf(stderr, "rewrix-cli: %s\n", message.c_str());
        return kExitUsage;
    }
    std::string text = utf8.EncodeReplacing(report->Text(), nullptr, "\xEF\xBF\xBD");
    // A short write or a failed flush gives the usage status, like an unreadable file, not the
    // findings status.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() ||
        std::fflush(stdout) != 0) {
        std::fprintf(stderr, "rewrix-cli: standard output: write failed\n");
        return kExitUsage;
    }
    return report->findings.empty() ? kExitOk : kExitFailed;
}

} // namespace rewrix::cli
