#pragma once

// How a widget test hosts its control: on a real ControlHost in a window of its own, offscreen,
// with what the control told its host written down. Input that depends on where the cursor is
// goes through the window system (Hover); everything else may be called on the control.

#include "tests/support/HostLog.h"
#include "toolkit/ControlHost.h"

#include <QPoint>
#include <QTest>
#include <QWidget>

namespace rewrix {

template <class Control> struct HostedControl {
    // The host sits at (10, 10) of its window, or in `container` when one is given (a frame of
    // another test window, for controls that act as a group).
    explicit HostedControl(const QString& name, int width = 100, int height = 30,
                           QWidget* container = nullptr)
        : host(name, container ? container : &window) {
        // Each window in a place of its own, so that windows alive at once do not overlap, and
        // each host below the others of its container.
        static int made = 0;
        window.setGeometry(20 + (made % 3) * 250, 20 + (made / 3 % 3) * 180, width + 60,
                           height + 60);
        ++made;
        const auto before =
            host.parentWidget()->findChildren<ControlHost*>(Qt::FindDirectChildrenOnly).size() - 1;
        host.move(10, 10 + static_cast<int>(before) * (height + 10));
        host.ResizeControl(width, height);
        host.SetControl(&control);
    }
    ~HostedControl() { host.SetControl(nullptr); }

    // Shows the window, so that the window system delivers input and knows the cursor's place.
    void Show() {
        QWidget* top = host.window();
        if (!top->isVisible()) {
            top->show();
            (void)QTest::qWaitForWindowExposed(top);
        }
    }
    // Moves the cursor to (x, y) of the host. The first time it comes from beside the host, so
    // that it moves whatever place an earlier window left it at.
    void Hover(int x, int y) {
        Show();
        if (!entered) {
            QTest::mouseMove(host.window(), host.mapTo(host.window(), QPoint(-5, -5)));
            entered = true;
        }
        QTest::mouseMove(&host, QPoint(x, y));
    }

    QWidget window;
    ControlHost host;
    Control control{host};
    HostLog log{host};
    // The cursor has been brought over the host.
    bool entered = false;
};

} // namespace rewrix
