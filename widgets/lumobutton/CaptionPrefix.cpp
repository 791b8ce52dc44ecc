/*
 * Strips the "&" markers from a caption, turning each "&&" into one literal "&" and recording
 * where the first single marker's character lands in the stripped text.
 */
#include "widgets/lumobutton/CaptionPrefix.h"

namespace rewrix {

CaptionPrefix StripCaptionPrefix(const QString& caption) {
    CaptionPrefix out;
    out.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&')) {
            out.text.append(caption.at(i));
            continue;
        }
        if (i + 1 >= caption.size()) {
            break; // a trailing marker marks nothing
        }
        if (caption.at(i + 1) == QLatin1Char('&')) {
            out.text.append(QLatin1Char('&'));
            ++i;
            continue;
        }
        // Only the first marker counts, and it takes the index the next character will get:
        // "Sa&ve" gives "Save" with underline 2.
        if (out.underline < 0) {
            out.underline = out.text.size();
        }
    }
    return out;
}

} // namespace rewrix
