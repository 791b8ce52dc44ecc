/*
 * Splits a caption into ";"-separated items once, at construction, and reads each item's text and
 * link from its ","-separated parts; an empty caption has no items.
 */
#include "widgets/UserControl1/CaptionItems.h"

#include <QStringList>

namespace rewrix {

CaptionItems::CaptionItems(const QString& caption) {
    if (!caption.isEmpty()) {
        pieces_ = caption.split(QLatin1Char(';'));
    }
}

std::optional<QString> CaptionItems::TextOf(int i) const {
    if (i < 0 || i > LastIndex()) {
        return std::nullopt;
    }
    const QString& piece = pieces_[i];
    if (piece.isEmpty()) {
        return std::nullopt;
    }
    // A piece with no "," is its own text; "a,b,c" gives text "a" and link "b".
    return piece.section(QLatin1Char(','), 0, 0);
}

std::optional<QString> CaptionItems::LinkOf(int i) const {
    if (i < 0 || i > LastIndex()) {
        return std::nullopt;
    }
    const QStringList parts = pieces_[i].split(QLatin1Char(','));
    if (parts.size() < 2) {
        return std::nullopt;
    }
    return parts[1];
}

} // namespace rewrix
