#pragma once

#include <QObject>
#include <QString>

#include <string>
#include <vector>

class QPlainTextEdit;

namespace rewrix {

// One stretch of a text box that a rewrite wrote, in the box's positions.
struct HighlightedChange {
    int begin = 0;
    int end = 0;      // exclusive
    QString original; // the text it replaced
};

// Shows in a text box what a rewrite replaced: each stretch on a light
// background, with the text it replaced as its tooltip. The marks live in the
// box's view alone (its text, its undo history and what is saved never see
// them) and go as soon as the text is edited, or on Clear().
class ChangeHighlight : public QObject {
    Q_OBJECT
public:
    explicit ChangeHighlight(QPlainTextEdit& box);

    // `changes` ascending and not overlapping; replaces what was shown.
    void Show(std::vector<HighlightedChange> changes);
    void Clear();
    const std::vector<HighlightedChange>& Changes() const { return changes_; }
    // The text that the character at `position` replaced, or a null string.
    QString OriginalAt(int position) const;

    // The box's positions of stretches of `text`, given as UTF-16 offset and
    // length in a text whose line breaks are CR LF as the engine writes them:
    // the box holds a CR LF pair as one position.
    struct Stretch {
        std::size_t offset = 0;
        std::size_t length = 0;
        std::u16string original;
    };
    static std::vector<HighlightedChange> InBox(const std::u16string& text,
                                                const std::vector<Stretch>& stretches);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPlainTextEdit& box_;
    // Compared with, never called: while the box is destroyed its viewport
    // still sends events here, after the box has stopped being a scroll area.
    const QObject* viewport_;
    std::vector<HighlightedChange> changes_;
};

} // namespace rewrix
