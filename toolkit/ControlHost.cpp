/*
 * Connects an owner-drawn control to a Qt widget. ControlHost owns the Surface back image, paints
 * the screen from it and throttles presents with an elapsed timer and a single-shot QTimer. It
 * turns Qt mouse, key, focus and state events into the control's callbacks, mapping buttons,
 * modifiers, keys and pointer shapes to the toolkit's codes. It rebuilds its window-wide
 * QShortcuts whenever the access keys, default or cancel setting change. Nearly every callback is
 * skipped while no control is attached.
 */
#include "toolkit/ControlHost.h"

#include "toolkit/Clock.h"
#include "toolkit/OwnerDrawnControl.h"
#include "toolkit/SystemColours.h"

#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QShortcut>
#include <QTimer>

namespace rewrix {
namespace {

// Maps the one button that changed in a press, release or double click; other buttons give
// ButtonNone.
int ButtonOf(Qt::MouseButton b) {
    switch (b) {
    case Qt::LeftButton:
        return ButtonLeft;
    case Qt::RightButton:
        return ButtonRight;
    case Qt::MiddleButton:
        return ButtonMiddle;
    default:
        return ButtonNone;
    }
}

// Maps every button held, as a bit set, for mouse moves.
int ButtonsOf(Qt::MouseButtons b) {
    int out = 0;
    if (b & Qt::LeftButton) {
        out |= ButtonLeft;
    }
    if (b & Qt::RightButton) {
        out |= ButtonRight;
    }
    if (b & Qt::MiddleButton) {
        out |= ButtonMiddle;
    }
    return out;
}

int ShiftOf(Qt::KeyboardModifiers m) {
    int out = 0;
    if (m & Qt::ShiftModifier) {
        out |= ShiftKey;
    }
    if (m & Qt::ControlModifier) {
        out |= ShiftCtrl;
    }
    if (m & Qt::AltModifier) {
        out |= ShiftAlt;
    }
    return out;
}

// Letters and digits pass through, F keys shift by their offset (F5 gives KeyF1 + 4), and any
// other unmapped key gives 0.
int KeyCodeOf(int key) {
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return key; // the same codes
    }
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return KeyF1 + (key - Qt::Key_F1);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return KeyBack;
    case Qt::Key_Tab:
    // Shift+Tab arrives as Backtab, so it still reports Tab; the Shift bit travels in the
    // modifiers.
    case Qt::Key_Backtab:
        return KeyTab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyReturn;
    case Qt::Key_Shift:
        return KeyShift;
    case Qt::Key_Control:
        return KeyControl;
    case Qt::Key_Alt:
        return KeyMenu;
    case Qt::Key_Escape:
        return KeyEscape;
    case Qt::Key_Space:
        return KeySpace;
    case Qt::Key_PageUp:
        return KeyPageUp;
    case Qt::Key_PageDown:
        return KeyPageDown;
    case Qt::Key_End:
        return KeyEnd;
    case Qt::Key_Home:
        return KeyHome;
    case Qt::Key_Left:
        return KeyLeft;
    case Qt::Key_Up:
        return KeyUp;
    case Qt::Key_Right:
        return KeyRight;
    case Qt::Key_Down:
        return KeyDown;
    case Qt::Key_Insert:
        return KeyInsert;
    case Qt::Key_Delete:
        return KeyDelete;
    default:
        return 0;
    }
}

// Default, Arrow and Custom all fall to the plain arrow here; the callers handle Default and
// Custom before calling.
Qt::CursorShape ShapeOf(MousePointer p) {
    switch (p) {
    case MousePointer::Cross:
        return Qt::CrossCursor;
    case MousePointer::IBeam:
        return Qt::IBeamCursor;
    case MousePointer::SizeAll:
    case MousePointer::SizeAll2:
        return Qt::SizeAllCursor;
    case MousePointer::SizeNESW:
        return Qt::SizeBDiagCursor;
    case MousePointer::SizeNS:
        return Qt::SizeVerCursor;
    case MousePointer::SizeNWSE:
        return Qt::SizeFDiagCursor;
    case MousePointer::SizeWE:
        return Qt::SizeHorCursor;
    case MousePointer::UpArrow:
        return Qt::UpArrowCursor;
    case MousePointer::Hourglass:
        return Qt::WaitCursor;
    case MousePointer::NoDrop:
        return Qt::ForbiddenCursor;
    case MousePointer::ArrowHourglass:
        return Qt::BusyCursor;
    case MousePointer::ArrowQuestion:
        return Qt::WhatsThisCursor;
    case MousePointer::Hand:
        return Qt::PointingHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

ControlHost::ControlHost(const QString& displayName, QWidget* parent)
    : QWidget(parent), displayName_(displayName),
      ambientBackColour_(SystemColourRef(ColourButtonFace)), clock_(&Clock::System()) {
    // The back image covers the whole window; nothing needs erasing beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves with no button held would never reach MouseMove.
    setMouseTracking(true);
    pendingPresent_ = new QTimer(this);
    pendingPresent_->setSingleShot(true);
    // A delayed present restarts the interval and paints through the event loop, not
    // synchronously.
    connect(pendingPresent_, &QTimer::timeout, this, [this] {
        sinceLastPresent_.restart();
        update();
    });
}

ControlHost::~ControlHost() = default;

void ControlHost::SetControl(OwnerDrawnControl* control) {
    control_ = control;
}

// Syncing here keeps the surface and the control's Resized call in step even while hidden, when
// the resize event would wait.
void ControlHost::ResizeControl(int width, int height) {
    resize(width, height);
    SyncSize();
}

void ControlHost::SyncSize() {
    // An unchanged size skips the control's Resized and the extra present.
    if (surface_.Width() == width() && surface_.Height() == height()) {
        return;
    }
    surface_.Resize(width(), height());
    if (control_) {
        control_->Resized();
    }
    Present();
}

void ControlHost::SetAmbientFont(const FontDesc& font) {
    ambientFont_ = font;
    if (control_) {
        control_->AmbientChanged(QStringLiteral("Font"));
    }
}

void ControlHost::SetDisplayAsDefault(bool on) {
    displayAsDefault_ = on;
    // Enter and Escape shortcuts depend on these flags, so the set is rebuilt on each change.
    RebuildShortcuts();
    if (control_) {
        control_->AmbientChanged(QStringLiteral("DisplayAsDefault"));
    }
}

void ControlHost::SetCancel(bool on) {
    cancel_ = on;
    RebuildShortcuts();
}

void ControlHost::SetAmbientBackColour(Colour colour) {
    ambientBackColour_ = colour;
    if (control_) {
        control_->AmbientChanged(QStringLiteral("BackColor"));
    }
}

void ControlHost::Present() {
    // The signal goes out on every call, even when the paint itself is delayed or coalesced.
    emit Presented();
    if (!isVisible()) {
        // A hidden window only queues an update and leaves the throttle untouched.
        update();
        return;
    }
    // The first present, or one at least minPresentMs_ after the last, repaints at once and
    // cancels any pending delayed one.
    if (!sinceLastPresent_.isValid() || sinceLastPresent_.elapsed() >= minPresentMs_) {
        pendingPresent_->stop();
        sinceLastPresent_.restart();
        repaint();
        return;
    }
    // A pending timer already covers later calls; with 16 ms and 5 ms gone it waits 11 ms, and at
    // least 1 ms.
    if (!pendingPresent_->isActive()) {
        pendingPresent_->start(
            std::max<int>(1, minPresentMs_ - static_cast<int>(sinceLastPresent_.elapsed())));
    }
}

void ControlHost::SetWindowRegion(const Region& region) {
    // After the first region, an identical one changes nothing; the first is always applied.
    if (hasRegion_ && region == region_) {
        return;
    }
    region_ = region;
    hasRegion_ = true;
    QRegion mask;
    const auto& spans = region.Spans();
    int y = region.Top();
    size_t i = 0;
    // Rows with the same span merge into one rectangle; a plain rectangle is a single one.
    while (i < spans.size()) {
        size_t j = i + 1;
        while (j < spans.size() && spans[j] == spans[i]) {
            ++j;
        }
        if (spans[i].right > spans[i].left) {
            mask += QRect(spans[i].left, y + static_cast<int>(i), spans[i].right - spans[i].left,
                          static_cast<int>(j - i));
        }
        i = j;
    }
    setMask(mask);
}

void ControlHost::PropertyChanged(const QString& name) {
    emit PropertyChangedNotice(name);
}

void ControlHost::SetMouseCapture(bool on) {
    // Same-state calls return early, so each grab pairs with one release.
    if (on == capture_) {
        return;
    }
    capture_ = on;
    if (on) {
        grabMouse();
    } else {
        releaseMouse();
    }
}

void ControlHost::SetMousePointer(MousePointer pointer) {
    pointer_ = pointer;
    if (pointer == MousePointer::Default) {
        unsetCursor();
    } else if (pointer != MousePointer::Custom) {
        setCursor(ShapeOf(pointer));
    }
}

bool ControlHost::SetMouseIcon(const Picture& picture) {
    QPixmap pixmap;
    // Empty or unreadable data leaves the pointer and cursor as they were.
    if (picture.IsEmpty() || !pixmap.loadFromData(picture.data)) {
        return false;
    }
    pointer_ = MousePointer::Custom;
    setCursor(QCursor(pixmap));
    return true;
}

void ControlHost::SetAccessKeys(const QString& keys) {
    // Stored lower case; the shortcut uses the upper-case letter with Alt, and AccessKeyPress gets
    // the lower-case code.
    accessKeys_ = keys.toLower();
    RebuildShortcuts();
}

void ControlHost::RebuildShortcuts() {
    // Every shortcut is deleted and made again from the current keys, default and cancel flags.
    for (QShortcut* s : shortcuts_) {
        delete s;
    }
    shortcuts_.clear();
    auto add = [this](QKeySequence seq, int key) {
        auto* s = new QShortcut(seq, this);
        // Window context fires from anywhere in the top-level window, so activation checks the
        // control is present, enabled and visible at that moment.
        s->setContext(Qt::WindowShortcut);
        connect(s, &QShortcut::activated, this, [this, key] {
            if (control_ && isEnabled() && isVisible()) {
                control_->AccessKeyPress(key);
            }
        });
        shortcuts_.push_back(s);
    };
    for (QChar c : accessKeys_) {
        add(QKeySequence(QStringLiteral("Alt+") + c.toUpper()), c.unicode());
    }
    if (displayAsDefault_) {
        add(QKeySequence(Qt::Key_Return), KeyReturn);
        add(QKeySequence(Qt::Key_Enter), KeyReturn);
    }
    if (cancel_) {
        add(QKeySequence(Qt::Key_Escape), KeyEscape);
    }
}

std::uintptr_t ControlHost::WindowHandle() const {
    // The widget's own address serves as the identifier, stable for its lifetime.
    return reinterpret_cast<std::uintptr_t>(this);
}

std::uintptr_t ControlHost::ParentWindowHandle() const {
    return reinterpret_cast<std::uintptr_t>(window());
}

Point ControlHost::MapToScreen(Point p) const {
    const QPoint g = mapToGlobal(QPoint(p.x, p.y));
    return {g.x(), g.y()};
}

bool ControlHost::CursorInside() const {
    return underMouse();
}

// WA_OpaquePaintEvent means nothing is erased first, so any area the image leaves uncovered must
// be filled here.
void ControlHost::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QImage& image = surface_.Image();
    p.drawImage(0, 0, image);
    // The surface's back colour may be a system colour reference; it is translated to RGB before
    // use.
    const Colour back = TranslateColour(surface_.BackColour());
    const QColor fill(RedOf(back), GreenOf(back), BlueOf(back));
    if (image.width() < width()) {
        p.fillRect(image.width(), 0, width() - image.width(), height(), fill);
    }
    if (image.height() < height()) {
        // The right strip already covers full height, so the bottom strip spans only the image's
        // width.
        p.fillRect(0, image.height(), image.width(), height() - image.height(), fill);
    }
}

void ControlHost::resizeEvent(QResizeEvent*) {
    SyncSize();
}

void ControlHost::mousePressEvent(QMouseEvent* e) {
    if (control_) {
        // Positions are truncated to whole pixels.
        control_->MouseDown(ButtonOf(e->button()), ShiftOf(e->modifiers()),
                            static_cast<int>(e->position().x()),
                            static_cast<int>(e->position().y()));
    }
}

void ControlHost::mouseReleaseEvent(QMouseEvent* e) {
    if (control_) {
        control_->MouseUp(ButtonOf(e->button()), ShiftOf(e->modifiers()),
                          static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    }
}

void ControlHost::mouseDoubleClickEvent(QMouseEvent* e) {
    if (control_) {
        control_->DblClick(ButtonOf(e->button()), ShiftOf(e->modifiers()),
                           static_cast<int>(e->position().x()),
                           static_cast<int>(e->position().y()));
    }
}

void ControlHost::mouseMoveEvent(QMouseEvent* e) {
    if (control_) {
        control_->MouseMove(ButtonsOf(e->buttons()), ShiftOf(e->modifiers()),
                            static_cast<int>(e->position().x()),
                            static_cast<int>(e->position().y()));
    }
}

void ControlHost::enterEvent(QEnterEvent*) {
    if (control_) {
        control_->MouseEnter();
    }
}

void ControlHost::leaveEvent(QEvent*) {
    if (control_) {
        control_->MouseLeave();
    }
}

void ControlHost::keyPressEvent(QKeyEvent* e) {
    if (!control_) {
        return;
    }
    // KeyDown always goes out, with code 0 for unmapped keys.
    control_->KeyDown(KeyCodeOf(e->key()), ShiftOf(e->modifiers()));
    const QString text = e->text();
    // Only text typed without Ctrl or Alt becomes KeyPress, using its first UTF-16 unit.
    if (!text.isEmpty() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        control_->KeyPress(text.at(0).unicode());
    }
}

void ControlHost::keyReleaseEvent(QKeyEvent* e) {
    // Auto-repeat releases are dropped, so a held key gives repeated KeyDown but one KeyUp.
    if (control_ && !e->isAutoRepeat()) {
        control_->KeyUp(KeyCodeOf(e->key()), ShiftOf(e->modifiers()));
    }
}

void ControlHost::focusInEvent(QFocusEvent*) {
    if (control_) {
        control_->GotFocus();
    }
}

void ControlHost::focusOutEvent(QFocusEvent*) {
    if (control_) {
        control_->LostFocus();
    }
}

void ControlHost::changeEvent(QEvent* e) {
    // The base handler runs first, so isEnabled and isActiveWindow already hold the new state.
    QWidget::changeEvent(e);
    if (!control_) {
        return;
    }
    switch (e->type()) {
    case QEvent::EnabledChange:
        control_->EnabledChanged(isEnabled());
        break;
    case QEvent::ActivationChange:
        control_->ParentActivationChanged(isActiveWindow());
        break;
    case QEvent::PaletteChange:
        control_->AmbientChanged(QStringLiteral("Palette"));
        break;
    case QEvent::StyleChange:
        control_->AmbientChanged(QStringLiteral("Style"));
        break;
    default:
        break;
    }
}

void ControlHost::showEvent(QShowEvent*) {
    // Resize events can be held back while hidden, so the surface is synced before the control is
    // told it is shown.
    SyncSize();
    if (control_) {
        control_->Show();
    }
}

void ControlHost::hideEvent(QHideEvent*) {
    if (control_) {
        control_->Hide();
    }
}

} // namespace rewrix
