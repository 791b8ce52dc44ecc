/*
 * Reads a window's stored layout text into a tree of LayoutControl and answers questions about
 * each control's values by key. ParseFormLayout reads the lines once and keeps a stack of open
 * blocks. Each block's "Key = value" lines are gathered as text and turned into a PropertyBag only
 * when its End is reached. The finished block then joins its parent's children or, when it has no
 * parent, becomes the window. Placement values are in twips and are converted to pixels one
 * coordinate at a time.
 */
#include "shell/FormLayout.h"

#include "toolkit/Rounding.h"

#include <QStringList>

namespace rewrix {

namespace {

// The placement and tab-order keys, which StoredProperties removes so that a custom control
// receives only its own properties.
const QStringList kPlacementKeys = {QStringLiteral("Left"), QStringLiteral("Top"),
                                    QStringLiteral("Width"), QStringLiteral("Height"),
                                    QStringLiteral("TabIndex")};

// Writes "line N: why" into error when one is given, so that each fault in the parser is a single
// return.
std::optional<LayoutControl> Fail(QString* error, int line, const QString& why) {
    if (error != nullptr) {
        *error = QStringLiteral("line %1: %2").arg(line).arg(why);
    }
    return std::nullopt;
}

} // namespace

int TwipsToPixels(int twips) {
    // For example, 10800 twips gives 720 pixels and 8055 gives 537.
    return RoundHalfEven(static_cast<double>(twips) / 15.0);
}

int LayoutControl::Number(const QString& key, int fallback) const {
    return values.ReadProperty(key, static_cast<std::int32_t>(fallback)).value_or(fallback);
}

QString LayoutControl::Text(const QString& key, const QString& fallback) const {
    return values.ReadProperty(key, fallback).value_or(fallback);
}

QRect LayoutControl::PixelRect() const {
    return QRect(TwipsToPixels(Number(QStringLiteral("Left"), 0)),
                 TwipsToPixels(Number(QStringLiteral("Top"), 0)),
                 TwipsToPixels(Number(QStringLiteral("Width"), 0)),
                 TwipsToPixels(Number(QStringLiteral("Height"), 0)));
}

int LayoutControl::TabIndex() const {
    // -1 means the control is not a tab stop; callers keep only indexes of 0 or more.
    return Number(QStringLiteral("TabIndex"), -1);
}

PropertyBag LayoutControl::StoredProperties() const {
    PropertyBag bag = values;
    for (const QString& key : kPlacementKeys) {
        bag.Remove(key);
    }
    return bag;
}

std::optional<LayoutControl> ParseFormLayout(const QString& text, QString* error) {
    // Blocks still open, innermost last, each with the text of its values.
    struct Open {
        LayoutControl control;
        QString values;
    };
    std::vector<Open> open;
    std::optional<LayoutControl> window;
    // Splits on '\n' only; the trimmed() below also drops the '\r' of CR LF text.
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QString line = lines[i].trimmed();
        // Skipped lines still count, so the line numbers in error messages match the text.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QStringLiteral("Begin "))) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            // Exactly three words are required, so a kind or name that contains a space is
            // refused.
            if (words.size() != 3) {
                return Fail(error, lineNumber, QStringLiteral("expected Begin <kind> <name>"));
            }
            // The window is set only when the outermost End is reached, so nested blocks pass this
            // check.
            if (window) {
                return Fail(error, lineNumber, QStringLiteral("a second window"));
            }
            Open block;
            block.control.kind = words[1];
            block.control.name = words[2];
            block.control.line = lineNumber;
            open.push_back(std::move(block));
            continue;
        }
        if (line == QStringLiteral("End")) {
            if (open.empty()) {
                return Fail(error, lineNumber, QStringLiteral("End without Begin"));
            }
            Open done = std::move(open.back());
            open.pop_back();
            // A block's values are all of its own lines, whether they come before or after its
            // children.
            done.control.values = PropertyBag::FromText(done.values);
            for (const auto& entry : done.control.values.Entries()) {
                // The fault is reported at the block's Begin line, since the values are no longer
                // tied to their own lines.
                if (std::holds_alternative<Unreadable>(entry.value)) {
                    return Fail(error, done.control.line,
                                QStringLiteral("%1: unreadable value of %2")
                                    .arg(done.control.name, entry.key));
                }
            }
            if (open.empty()) {
                window = std::move(done.control);
            } else {
                open.back().control.children.push_back(std::move(done.control));
            }
            continue;
        }
        if (open.empty()) {
            return Fail(error, lineNumber, QStringLiteral("a value outside any block"));
        }
        if (!line.contains(QLatin1Char('='))) {
            return Fail(error, lineNumber, QStringLiteral("expected Key = value"));
        }
        // Only the '=' is checked here; PropertyBag::FromText splits the key from the value.
        open.back().values += line + QLatin1Char('\n');
    }
    if (!open.empty()) {
        return Fail(error, open.back().control.line,
                    QStringLiteral("%1 has no End").arg(open.back().control.name));
    }
    if (!window) {
        return Fail(error, 1, QStringLiteral("no window"));
    }
    return window;
}

} // namespace rewrix
