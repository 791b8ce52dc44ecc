#pragma once

#include <cstdint>
#include <string>

#include "engine/RewriteFigures.h"

namespace rewrix::cli {

// The figures of one rewritten input as one line of JSON, ended by "\n":
// {"input":…,"replacements":…,"changed":…,"similarity":…,"originality":…,
//  "simhash_distance":…,"milliseconds":…}, with the two shares given to four
// decimals. `input` is the path as given ("-" for standard input); bytes that
// are not UTF-8 become U+FFFD, so that the line is always valid JSON.
std::string ReportLine(const std::string& input, const engine::RewriteFigures& figures,
                       std::int64_t milliseconds);

// `text` as a JSON string, quotes included.
std::string JsonString(const std::string& text);

} // namespace rewrix::cli
