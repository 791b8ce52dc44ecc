/*
 * Marks rewritten stretches of a plain text box with extra selections, and answers tooltip events
 * on its viewport with the text each stretch replaced. InBox turns engine offsets, which count CR
 * LF as two, into box positions; Show stores and paints them; OriginalAt binary-searches them, so
 * they must be ascending and disjoint. Any change to the document's contents clears the stored
 * stretches and the painting together, as Clear does.
 */
#include "shell/ChangeHighlight.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QToolTip>

#include <algorithm>

namespace rewrix {

namespace {

// A light background that keeps black text readable.
const QColor kChangeBackground(255, 236, 153);

} // namespace

ChangeHighlight::ChangeHighlight(QPlainTextEdit& box)
    : QObject(&box), box_(box), viewport_(box.viewport()) {
    // The filter sits on the viewport because eventFilter accepts tooltip events only from the
    // viewport.
    box_.viewport()->installEventFilter(this);
    // Any edit, typed or pasted or undone, ends the review: the stretches
    // would no longer say where the changes are.
    connect(box_.document(), &QTextDocument::contentsChange, this,
            [this](int, int removed, int added) {
                // A contentsChange that neither removes nor adds characters keeps the marks, and
                // with no marks there is nothing to clear.
                if ((removed != 0 || added != 0) && !changes_.empty()) {
                    Clear();
                }
            });
}

void ChangeHighlight::Show(std::vector<HighlightedChange> changes) {
    changes_ = std::move(changes);
    QList<QTextEdit::ExtraSelection> selections;
    selections.reserve(static_cast<qsizetype>(changes_.size()));
    QTextCharFormat format;
    format.setBackground(kChangeBackground);
    QTextCursor cursor(box_.document());
    for (const HighlightedChange& change : changes_) {
        cursor.setPosition(change.begin);
        cursor.setPosition(change.end, QTextCursor::KeepAnchor);
        selections.append({cursor, format});
    }
    box_.setExtraSelections(selections);
}

void ChangeHighlight::Clear() {
    changes_.clear();
    box_.setExtraSelections({});
    QToolTip::hideText();
}

QString ChangeHighlight::OriginalAt(int position) const {
    // upper_bound finds the first change starting after `position`, so the one before it is the
    // only one that can hold it. With [2,5) and [8,9): position 4 picks [2,5) and returns its
    // original; position 6 picks [2,5) too, but 6 ≥ 5 gives a null string.
    auto after =
        std::upper_bound(changes_.begin(), changes_.end(), position,
                         [](int p, const HighlightedChange& change) { return p < change.begin; });
    if (after == changes_.begin()) {
        return {};
    }
    const HighlightedChange& change = *std::prev(after);
    return position < change.end ? change.original : QString();
}

bool ChangeHighlight::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || watched != viewport_ || changes_.empty()) {
        return QObject::eventFilter(watched, event);
    }
    auto* help = static_cast<QHelpEvent*>(event);
    // The character under the pointer: the cursor position nearest to it is
    // on its left or its right edge.
    const QTextCursor cursor = box_.cursorForPosition(help->pos());
    const QRect edge = box_.cursorRect(cursor);
    int position = cursor.position();
    // cursorForPosition gives the nearest gap between characters; a pointer left of that gap is
    // over the character before it. A pointer over position 3, nearer its right edge, gets cursor
    // 4 and steps back to 3.
    if (help->pos().x() < edge.x() && position > 0) {
        --position;
    }
    const QString original = OriginalAt(position);
    if (original.isNull()) {
        QToolTip::hideText();
        return true;
    }
    QToolTip::showText(help->globalPos(),
                       QStringLiteral("原文：") +
                           (original.isEmpty() ? QStringLiteral("（空）") : original),
                       box_.viewport());
    return true;
}

std::vector<HighlightedChange> ChangeHighlight::InBox(const std::u16string& text,
                                                      const std::vector<Stretch>& stretches) {
    std::vector<HighlightedChange> changes;
    changes.reserve(stretches.size());
    // Walks the text once: `pairs` counts the CR LF pairs before `at`.
    std::size_t at = 0, pairs = 0;
    // `at` and `pairs` persist across calls, so the text is walked once and offsets must be
    // ascending. A pair counts only when its LF lies before `offset`. For "a\r\nb" and offset 4,
    // the pair at 1 counts, giving 4 - 1 = 3, the end of "a\nb" in the box.
    auto boxPosition = [&](std::size_t offset) {
        offset = std::min(offset, text.size());
        for (; at < offset; ++at) {
            if (text[at] == u'\r' && at + 1 < text.size() && text[at + 1] == u'\n' &&
                at + 1 < offset) {
                ++pairs;
                ++at;
            }
        }
        return static_cast<int>(offset - pairs);
    };
    for (const Stretch& s : stretches) {
        if (s.offset < at) {
            continue; // not ascending: left out rather than mislaid
        }
        const int begin = boxPosition(s.offset);
        const int end = boxPosition(s.offset + s.length);
        if (end > begin) {
            changes.push_back({begin, end, QString::fromStdU16String(s.original)});
        }
    }
    return changes;
}

} // namespace rewrix
