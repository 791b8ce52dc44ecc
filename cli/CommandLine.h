#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/RewriteChain.h"
#include "engine/ToTraditional.h"

namespace rewrix::cli {

struct CliOptions {
    bool help = false;
    std::optional<std::string> dict; // default: data/dict.dict beside the executable
    engine::Separator shuffle = engine::Separator::None; // the window opens with no option chosen
    bool synonyms = true;
    bool traditional = false;
    engine::TraditionalStandard traditionalStandard = engine::TraditionalStandard::General;
    bool html = false; // each input is an HTML article, rewritten as on the rich page
    std::optional<std::uint64_t> seed;
    std::string encoding = "utf-8";
    bool progress = false;
    bool report = false; // the figures of each rewritten input, as JSON on standard error
    std::optional<std::string> outputDir;
    std::vector<std::string> inputs;      // "-" or none: standard input
    std::optional<std::string> checkDict; // check this dictionary instead of rewriting
    // Safe rewriting.
    bool wholeWords = false;
    bool protectTokens = false;
    std::optional<std::string> protectFile; // terms never changed, one a line
    bool vary = false;

    bool operator==(const CliOptions&) const = default;
};

struct ParseResult {
    CliOptions options;
    std::string error; // empty when the command line was understood
};

// Options may come as "--name value" or "--name=value"; "--" ends them.
ParseResult ParseCommandLine(const std::vector<std::string>& args);

extern const char* const kUsage;

} // namespace rewrix::cli
