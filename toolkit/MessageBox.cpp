/*
 * Shows modal message boxes, or passes them to a program-wide hook that answers in place of the
 * user. ShowMessageBox packs its arguments into a MessageBoxCall. When a hook is set, the hook's
 * answer is returned and nothing is shown. Otherwise a plain-text QMessageBox with any replacement
 * captions runs, and the Centring filter places it through CentredBoxPosition when it is shown.
 * SetMessageBoxHook swaps the hook and returns the old one; ScopedMessageBoxRecorder uses this to
 * install a recording hook and to restore the previous hook when it is destroyed.
 */
#include "toolkit/MessageBox.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace rewrix {

namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

QMessageBox::StandardButton FirstButton(QMessageBox::StandardButtons buttons) {
    // Flag bits are scanned from the lowest, so Ok|Cancel gives Ok; a set with no button bit gives
    // NoButton.
    for (int bit = QMessageBox::FirstButton; bit <= QMessageBox::LastButton; bit <<= 1) {
        if (buttons.testFlag(QMessageBox::StandardButton(bit))) {
            return QMessageBox::StandardButton(bit);
        }
    }
    return QMessageBox::NoButton;
}

// Moves the box to its place once it is laid out and about to be seen; the
// toolkit's own placement puts a box of a window not yet shown at the screen's
// top-left corner.
class Centring : public QObject {
public:
    explicit Centring(QWidget* parent) : parent_(parent) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* box = static_cast<QWidget*>(watched);
            box->move(CentredBoxPosition(box->frameGeometry().size(), parent_));
        }
        // Returning false lets the Show event still reach the box.
        return false;
    }

private:
    QWidget* parent_;
};

} // namespace

QPoint CentredBoxPosition(const QSize& size, const QWidget* parent) {
    const QWidget* window = parent != nullptr ? parent->window() : nullptr;
    QRect area;
    // A visible window centres the box on its frame; a hidden one or no parent falls back to a
    // screen.
    if (window != nullptr && window->isVisible()) {
        area = window->frameGeometry();
    } else {
        const QScreen* screen = window != nullptr ? window->screen() : nullptr;
        if (screen == nullptr) {
            screen = QGuiApplication::primaryScreen();
        }
        if (screen != nullptr) {
            area = screen->availableGeometry();
        }
    }
    // With no screen at all, the box goes to the origin.
    if (area.isEmpty()) {
        return QPoint(0, 0);
    }
    // For example, an area of 1920x1080 at (0,0) and a 400x200 box give (760,440); a box larger
    // than the area gets a negative offset.
    return QPoint(area.x() + (area.width() - size.width()) / 2,
                  area.y() + (area.height() - size.height()) / 2);
}

QMessageBox::StandardButton
ShowMessageBox(QWidget* parent, const QString& text, const QString& title, QMessageBox::Icon icon,
               QMessageBox::StandardButtons buttons,
               const QList<std::pair<QMessageBox::StandardButton, QString>>& buttonTexts) {
    // No buttons becomes OK, so the box always has a button and the hook sees OK.
    if (buttons == QMessageBox::NoButton) {
        buttons = QMessageBox::Ok;
    }
    const MessageBoxCall call{text, title, icon, buttons, buttonTexts};
    if (Hook()) {
        return Hook()(call);
    }
    QMessageBox box(icon, title, text, buttons, parent);
    box.setTextFormat(Qt::PlainText);
    for (const auto& [button, caption] : buttonTexts) {
        // Captions for buttons that the box does not have are ignored.
        if (QAbstractButton* shown = box.button(button)) {
            shown->setText(caption);
        }
    }
    // The filter lives on the stack for as long as exec runs and goes away together with the box.
    Centring centring(parent);
    box.installEventFilter(&centring);
    const int answer = box.exec();
    // Closing the box by its close box counts as its only button.
    if (answer == 0 || !buttons.testFlag(QMessageBox::StandardButton(answer))) {
        return FirstButton(buttons);
    }
    return QMessageBox::StandardButton(answer);
}

MessageBoxHook SetMessageBoxHook(MessageBoxHook hook) {
    // The old hook is moved out before the new one is stored, so the caller gets it back intact.
    MessageBoxHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

ScopedMessageBoxRecorder::ScopedMessageBoxRecorder() {
    // The lambda captures this; the destructor puts the previous hook back, so the hook never
    // outlives the recorder, and copying is deleted.
    previous_ = SetMessageBoxHook([this](const MessageBoxCall& call) {
        calls_.append(call);
        return FirstButton(call.buttons);
    });
}

ScopedMessageBoxRecorder::~ScopedMessageBoxRecorder() {
    SetMessageBoxHook(std::move(previous_));
}

} // namespace rewrix
