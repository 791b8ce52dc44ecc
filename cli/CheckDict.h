#pragma once

#include <string>

namespace rewrix::cli {

// `--check-dict FILE`: prints the checker's report on standard output.
// Returns 0 when it found nothing, 1 when it found something, 2 when the
// file cannot be read.
int RunCheckDict(const std::string& file);

} // namespace rewrix::cli
