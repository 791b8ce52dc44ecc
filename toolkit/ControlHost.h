#pragma once

#include "toolkit/ControlSite.h"
#include "toolkit/Region.h"
#include "toolkit/Surface.h"

#include <QElapsedTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QShortcut;
class QTimer;

namespace rewrix {

class OwnerDrawnControl;

// The window of an owner-drawn control. It owns the control's surface as a persistent back
// image and paints the screen from it, shapes the window to the control's region, turns the
// window system's input into the control's callbacks and offers the ambient values and services
// of ControlSite.
//
// Presenting: what a control draws is complete in the back image as soon as its drawing call
// returns. present() puts it on screen at once (synchronously, even inside a loop that never
// yields to the event loop) unless the last present is less than the minimum interval ago
// (about 60 a second by default); presents in between coalesce into one that a short timer
// delivers, so the final picture always shows.
class ControlHost : public QWidget, public ControlSite {
    Q_OBJECT
public:
    explicit ControlHost(const QString& displayName, QWidget* parent = nullptr);
    ~ControlHost() override;

    // The control the host carries (not owned; it must outlive its attachment or detach with
    // setControl(nullptr)).
    void SetControl(OwnerDrawnControl* control);
    OwnerDrawnControl* Control() const { return control_; }

    // Resizes the window and its surface at once and tells the control, visible or not.
    void ResizeControl(int width, int height);

    // Host-side settings of the ambient values.
    void SetDisplayName(const QString& name) { displayName_ = name; }
    void SetUserMode(bool run) { userMode_ = run; }
    void SetAmbientFont(const FontDesc& font);
    void SetDisplayAsDefault(bool on);
    void SetCancel(bool on);
    void SetAmbientBackColour(Colour colour);
    // Must be set before the control creates its timers.
    void SetClock(Clock& clock) { clock_ = &clock; }

    const Region& WindowRegion() const { return region_; }
    void SetMinimumPresentInterval(int ms) { minPresentMs_ = ms; }
    MousePointer GetMousePointer() const { return pointer_; }
    const QString& AccessKeys() const { return accessKeys_; }

    // ControlSite.
    Surface& GetSurface() override { return surface_; }
    void Present() override;
    void SetWindowRegion(const Region& region) override;
    FontDesc AmbientFont() const override { return ambientFont_; }
    QString DisplayName() const override { return displayName_; }
    bool UserMode() const override { return userMode_; }
    bool DisplayAsDefault() const override { return displayAsDefault_; }
    bool IsCancel() const override { return cancel_; }
    Colour AmbientBackColour() const override { return ambientBackColour_; }
    void PropertyChanged(const QString& name) override;
    Clock& GetClock() override { return *clock_; }
    void SetMouseCapture(bool on) override;
    bool HasMouseCapture() const override { return capture_; }
    void SetMousePointer(MousePointer pointer) override;
    bool SetMouseIcon(const Picture& picture) override;
    void SetAccessKeys(const QString& keys) override;
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool on) override { QWidget::setEnabled(on); }
    bool HasFocus() const override { return QWidget::hasFocus(); }
    bool ParentActive() const override { return isActiveWindow(); }
    std::uintptr_t WindowHandle() const override;
    std::uintptr_t ParentWindowHandle() const override;
    Point MapToScreen(Point p) const override;
    bool CursorInside() const override;
    std::uintptr_t ContainerHandle() const override;
    void MoveFocus(bool forward) override;
    void SetMinimumControlSize(int width, int height) override;
    void SetAcceptsFocus(bool on) override;
    std::vector<OwnerDrawnControl*> ContainerSiblings() const override;

signals:
    // Raised by every property-changed notice of the control.
    void PropertyChangedNotice(const QString& name);
    // Raised each time the control asks for its picture to be shown.
    void Presented();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void SyncSize();
    void RebuildShortcuts();

    Surface surface_;
    OwnerDrawnControl* control_ = nullptr;
    QString displayName_;
    FontDesc ambientFont_;
    bool userMode_ = true;
    bool displayAsDefault_ = false;
    bool cancel_ = false;
    Colour ambientBackColour_;
    Clock* clock_;
    Region region_;
    bool hasRegion_ = false;
    int minPresentMs_ = 16;
    QElapsedTimer sinceLastPresent_;
    QTimer* pendingPresent_ = nullptr;
    bool capture_ = false;
    MousePointer pointer_ = MousePointer::Default;
    QString accessKeys_;
    std::vector<QShortcut*> shortcuts_;
};

} // namespace rewrix
