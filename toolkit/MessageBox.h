#pragma once

#include <QList>
#include <QMessageBox>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <utility>

class QWidget;

namespace rewrix {

// What the program asks of a message box.
struct MessageBoxCall {
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::Information;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // Captions of the buttons in place of the standard ones, where given.
    QList<std::pair<QMessageBox::StandardButton, QString>> buttonTexts = {};
};

// Answers a message box in place of the user; returns the button "pressed".
using MessageBoxHook = std::function<QMessageBox::StandardButton(const MessageBoxCall&)>;

// Shows a modal message box and returns the button that closed it. The
// program's boxes all carry the information icon and one OK button. The box
// stands in the middle of its parent's window, or of the screen when there is
// no window on screen yet.
QMessageBox::StandardButton
ShowMessageBox(QWidget* parent, const QString& text, const QString& title,
               QMessageBox::Icon icon = QMessageBox::Information,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
               const QList<std::pair<QMessageBox::StandardButton, QString>>& buttonTexts = {});

// Where a box of `size` goes: centred on the window of `parent` when that is
// shown, else on the screen (the parent's, else the primary one).
QPoint CentredBoxPosition(const QSize& size, const QWidget* parent);

// Installs a hook that receives every message box instead of the screen (an
// empty hook restores the real boxes); returns the hook it replaces.
MessageBoxHook SetMessageBoxHook(MessageBoxHook hook);

// For tests: while it lives, every message box is recorded and answered with
// its first button (OK for the program's boxes) instead of blocking.
class ScopedMessageBoxRecorder {
public:
    ScopedMessageBoxRecorder();
    ~ScopedMessageBoxRecorder();
    ScopedMessageBoxRecorder(const ScopedMessageBoxRecorder&) = delete;
    ScopedMessageBoxRecorder& operator=(const ScopedMessageBoxRecorder&) = delete;

    const QList<MessageBoxCall>& Calls() const { return calls_; }

private:
    QList<MessageBoxCall> calls_;
    MessageBoxHook previous_;
};

} // namespace rewrix
