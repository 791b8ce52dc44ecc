/*
 * Checks CentredBoxPosition. It places a box of a given size at the middle of a window's outer
 * frame once that window is shown. With no window, or one not yet visible, it uses the middle of
 * the primary screen's available area.
 */
#include "toolkit/MessageBox.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace rewrix;

TEST(MessageBoxPlacement, CentredOnTheWindowOrOnTheScreenWhenNoWindowIsShown) {
    const QSize box(300, 120);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint onScreen(screen.x() + (screen.width() - 300) / 2,
                          screen.y() + (screen.height() - 120) / 2);
    EXPECT_EQ(CentredBoxPosition(box, nullptr), onScreen);

    QWidget window;
    window.setGeometry(40, 30, 720, 600);
    // Not yet shown (the missing dictionary at start-up): the screen's middle.
    EXPECT_EQ(CentredBoxPosition(box, &window), onScreen);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    // A child widget leads to its top-level window, so the box is centred on that window's outer
    // frame.
    auto* inner = new QWidget(&window);
    EXPECT_EQ(CentredBoxPosition(box, inner), QPoint(frame.x() + (frame.width() - 300) / 2,
                                                     frame.y() + (frame.height() - 120) / 2));
}
