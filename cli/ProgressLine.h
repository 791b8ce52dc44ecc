#pragma once

#include <cstdio>
#include <string>

#include "engine/Progress.h"

namespace rewrix::cli {

// The progress reports as "<text> <value>/<max>": one line rewritten in place
// on a terminal, a line per report elsewhere. The figures are shown as the
// engine gives them. Finish() shows the final text and ends the line.
class ProgressLine final : public engine::Progress {
public:
    explicit ProgressLine(std::FILE* out);
    void Max(int32_t value) override;
    void Value(int32_t value) override;
    void Text(const std::u16string& text) override;
    void Finish(const std::u16string& text);
    // Ends a line left open on a terminal, so that what is written next
    // starts a line of its own.
    void EndLine();

private:
    void Draw();
    std::FILE* out_;
    int32_t max_ = 100;
    int32_t value_ = 0;
    std::string text_ = "等待中...";
    bool tty_;
    bool open_ = false; // a terminal line drawn and not yet ended
};

} // namespace rewrix::cli
