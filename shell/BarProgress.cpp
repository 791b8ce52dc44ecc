/*
 * Forwards a progress maximum, value and text to the wrapped progress bar, converting the UTF-16
 * text to a QString.
 */
#include "shell/BarProgress.h"

#include "widgets/ProgressBar/ProgressBar.h"

#include <QString>

namespace rewrix {

void BarProgress::Max(int32_t value) {
    bar_.SetMax(value);
}

void BarProgress::Value(int32_t value) {
    bar_.SetValue(value);
}

void BarProgress::Text(const std::u16string& text) {
    bar_.SetText(QString::fromStdU16String(text));
}

} // namespace rewrix
