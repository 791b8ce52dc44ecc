/*
 * Tests how a lumobutton with an attached popup menu opens it: where the menu is anchored for each
 * alignment, which flags it gets, when a press reopens or skips the menu, and what state is left
 * once it closes. Most cases use RecordingMenu, whose Show only records its arguments and runs an
 * optional whileOpen callback in place of the time the menu would be on screen. This lets events
 * that arrive during the menu be played synchronously. MenuButton wires one such menu into a
 * hosted button and puts the cursor over it. The last test uses a real PopupMenu in a shown window
 * and acts on it through timers that fire while it is open.
 */
#include "widgets/lumobutton/lumobutton.h"

#include "tests/support/HostedControl.h"
#include "toolkit/ControlHost.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/PropertyBag.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

using namespace rewrix;

namespace {

// A menu that only notes how it was shown; `whileOpen` plays what happens
// while it would be on screen.
struct RecordingMenu : PopupMenu {
    // One record per Show call, holding exactly the arguments the button passed.
    struct Shown {
        Point anchor;
        int flags;
        PopupMenuItem* defaultItem;
    };
    std::vector<Shown> shown;
    // Runs inside Show before it returns, so a test can feed the button events that would arrive
    // while the menu is up; when empty, Show only records.
    std::function<void()> whileOpen;
    // Records the call, plays whileOpen, then returns nullptr, so no item is ever chosen.
    PopupMenuItem* Show(Point anchor, int flags, PopupMenuItem* defaultItem) override {
        shown.push_back({anchor, flags, defaultItem});
        if (whileOpen) {
            whileOpen();
        }
        return nullptr;
    }
};

// A button with a menu, the cursor over it.
struct MenuButton {
    HostedControl<lumobutton> hosted{QStringLiteral("lumobutton1")};
    lumobutton& button = hosted.control;
    RecordingMenu menu;
    std::vector<int> events;
    // The event slot is connected before Hover so the MouseEnter raised by the hover is recorded;
    // the no-mouse-events test allows exactly that event and no other.
    MenuButton(int align = 0, int flags = 0) {
        button.LoadProperties(PropertyBag{});
        button.SetPopupMenu(&menu, align, flags);
        QObject::connect(&button.Events(), &lumobuttonEvents::EventRaised,
                         [this](int n) { events.push_back(n); });
        hosted.Hover(50, 15);
    }
    // Where a point of the button is on the screen.
    Point Screen(int x, int y) const {
        // Maps from the host widget to global coordinates, so an expected corner given in button
        // coordinates can be compared with the anchor Show received.
        const QPoint p = hosted.host.mapToGlobal(QPoint(x, y));
        return {p.x(), p.y()};
    }
};

} // namespace

TEST(lumobuttonDropDown, AnchorAndFlagsByAlignment) {
    // The anchor as a point of the 100 x 30 button.
    struct Case {
        int align;
        Point anchor;
        int flags;
    };
    // Each alignment from 0 to 7 is tried with input flags 2. For example, alignment 0 expects the
    // bottom-left corner (0, 30) with the flags passed on unchanged, and alignment 7 expects the
    // bottom-right corner (100, 30). Alignments 1, 2, 4, 5 and 6 expect flags other than the ones
    // passed in.
    const Case cases[] = {{0, {0, 30}, 2}, {1, {0, 0}, 32},  {2, {0, 0}, 10},   {3, {100, 0}, 2},
                          {4, {0, 0}, 40}, {5, {0, 30}, 10}, {6, {100, 0}, 32}, {7, {100, 30}, 2}};
    for (const auto& c : cases) {
        // A fresh button per case, so no record or state carries over between alignments.
        MenuButton b(c.align, 2);
        b.button.MouseDown(ButtonLeft, 0, 50, 15);
        // ASSERT ends the test before shown[0] is read from an empty record.
        ASSERT_EQ(b.menu.shown.size(), 1u) << c.align;
        EXPECT_EQ(b.menu.shown[0].anchor, b.Screen(c.anchor.x, c.anchor.y)) << c.align;
        EXPECT_EQ(b.menu.shown[0].flags, c.flags) << c.align;
    }
}

TEST(lumobuttonDropDown, OpeningToTheLeftTwiceKeepsTheSameFlags) {
    // Alignment 2 with no input flags must give PopupRightAlign on every open, so flags added for
    // one open are not left behind for the next.
    MenuButton b(2, 0);
    for (int i = 0; i < 3; ++i) {
        b.button.MouseDown(ButtonLeft, 0, 50, 15);
        b.button.MouseUp(ButtonLeft, 0, 50, 15);
        b.button.MouseUp(ButtonLeft, 0, 50, 15); // clears the closed-over mark
    }
    // Three rounds give three records, one per round, because each round's extra release lets the
    // next press open the menu again.
    ASSERT_EQ(b.menu.shown.size(), 3u);
    for (const auto& s : b.menu.shown) {
        EXPECT_EQ(s.flags, PopupRightAlign);
    }
}

TEST(lumobuttonDropDown, AlignmentEightOpensNothing) {
    // Alignment 8 lies past the 0 to 7 range above; no Show call is expected and PopupOpen stays
    // false.
    MenuButton b(8);
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    EXPECT_TRUE(b.menu.shown.empty());
    EXPECT_FALSE(b.button.State().PopupOpen);
}

TEST(lumobuttonDropDown, AButtonWithAMenuRaisesNoMouseEvents) {
    // A press, release and double click on a button with a menu raise none of their own events;
    // only the MouseEnter from the constructor's hover may appear, and the state ends Normal.
    MenuButton b;
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    b.button.MouseUp(ButtonLeft, 0, 50, 15);
    b.button.DblClick(ButtonLeft, 0, 50, 15);
    b.button.MouseUp(ButtonLeft, 0, 50, 15);
    for (int e : b.events) {
        EXPECT_EQ(e, lumobuttonEvents::MouseEnterEvent) << e;
    }
    EXPECT_EQ(b.button.State().DrawState, Normal);
}

TEST(lumobuttonDropDown, ClickOnTheButtonClosesTheMenuWithoutReopeningIt) {
    MenuButton b;
    b.button.MouseMove(0, 0, 50, 15);
    // While the menu is up it takes the cursor from the button.
    b.menu.whileOpen = [&] { b.button.MouseLeave(); };
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    ASSERT_EQ(b.menu.shown.size(), 1u);
    // The menu closed after the cursor left the button, and the button keeps PopupClosedOver set,
    // which makes the next press skip opening.
    EXPECT_TRUE(b.button.State().PopupClosedOver);
    // The press that closed the menu reaches the button.
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    b.button.MouseUp(ButtonLeft, 0, 50, 15);
    // Still one record: the press that closed the menu did not open it again, and the release
    // cleared the mark.
    EXPECT_EQ(b.menu.shown.size(), 1u);
    EXPECT_FALSE(b.button.State().PopupClosedOver);
    // The next click opens it again.
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    EXPECT_EQ(b.menu.shown.size(), 2u);
}

TEST(lumobuttonDropDown, APressArrivingWhileTheMenuIsStillOpenDoesNotNestIt) {
    MenuButton b;
    b.menu.whileOpen = [&] {
        // The size check makes the nested press run only during the first Show, so a reopening
        // would show as two records instead of recursing without end.
        if (b.menu.shown.size() == 1) {
            b.button.MouseDown(ButtonLeft, 0, 50, 15);
        }
    };
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    // One record means a press arriving while Show is still running does not start a second Show.
    EXPECT_EQ(b.menu.shown.size(), 1u);
}

TEST(lumobuttonDropDown, MenuClosedElsewhereLeavesTheButtonNormal) {
    MenuButton b;
    // The cursor goes elsewhere while the menu is up.
    b.menu.whileOpen = [&] { QTest::mouseMove(&b.hosted.window, QPoint(140, 80)); };
    // After Show returns with the cursor elsewhere, every flag is expected clear: Normal, not
    // held, not open, not closed over.
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    const auto& s = b.button.State();
    EXPECT_EQ(s.DrawState, Normal);
    EXPECT_FALSE(s.MouseHeld);
    EXPECT_FALSE(s.PopupOpen);
    EXPECT_FALSE(s.PopupClosedOver);
    // After the menu is removed, PopupMenuRef is null and the button acts as a plain one: a press
    // and release raise exactly one Click.
    b.button.UnsetPopupMenu();
    EXPECT_EQ(b.button.PopupMenuRef(), nullptr);
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    b.button.MouseUp(ButtonLeft, 0, 50, 15);
    EXPECT_EQ(std::count(b.events.begin(), b.events.end(), lumobuttonEvents::ClickEvent), 1);
}

// Worked numbers for an 80 x 40 menu at anchor (100, 100): right alignment puts the left edge at
// 100 - 80 = 20, and bottom alignment puts the top at 100 - 40 = 60. Both centerings give (100 -
// 40, 100 - 20) = (60, 80). Flags 40 expects both shifts at once, (20, 60).
TEST(PopupMenuPlacement, FlagsPutTheMenuAgainstItsAnchor) {
    const Size size{80, 40};
    EXPECT_EQ(PopupMenuTopLeft({100, 100}, size, 0), (Point{100, 100}));
    EXPECT_EQ(PopupMenuTopLeft({100, 100}, size, PopupRightAlign), (Point{20, 100}));
    EXPECT_EQ(PopupMenuTopLeft({100, 100}, size, PopupBottomAlign), (Point{100, 60}));
    EXPECT_EQ(PopupMenuTopLeft({100, 100}, size, 40), (Point{20, 60}));
    EXPECT_EQ(PopupMenuTopLeft({100, 100}, size, PopupCenterAlign | PopupVCenterAlign),
              (Point{60, 80}));
}

TEST(lumobuttonDropDown, RealMenuOpensAtTheButtonAndTheClosingClickDoesNotReopenIt) {
    // The host sits at (150, 100) in a 400 x 300 window with a 100 x 30 control, so the anchor and
    // menu geometry can be read back in real screen coordinates.
    QWidget window;
    window.resize(400, 300);
    ControlHost host("lumobutton1", &window);
    host.move(150, 100);
    host.ResizeControl(100, 30);
    lumobutton button(host);
    host.SetControl(&button);
    button.LoadProperties(PropertyBag{});
    PopupMenu menu;
    PopupMenuItem* first = menu.AddItem("第一项");
    menu.AddItem("第二项");
    // Alignment 5 with no flags, and the first item as the default item.
    button.SetPopupMenu(&menu, 5, 0, first);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    int opened = 0;
    QRect geometry;
    bool bold = false;
    // Polls every 10 ms until a QMenu is the active popup. It then counts the open, keeps the
    // geometry and notes whether the menu's default action, which QMenu draws bold, is the first
    // item's action. It captures itself by reference so it can reschedule.
    std::function<void()> closeByClickingTheButton = [&] {
        QMenu* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!open) {
            QTimer::singleShot(10, closeByClickingTheButton);
            return;
        }
        ++opened;
        geometry = open->geometry();
        bold = open->defaultAction() == first->Action();
        // The open menu holds the mouse: the press over the button goes to
        // it and closes it; the release then reaches the button.
        const QPoint over = open->mapFromGlobal(host.mapToGlobal(QPoint(50, 15)));
        QTest::mousePress(open, Qt::LeftButton, {}, over);
        // A zero-delay timer sends the release to the host only after the press has been handled.
        QTimer::singleShot(0,
                           [&] { QTest::mouseRelease(&host, Qt::LeftButton, {}, QPoint(50, 15)); });
    };
    QTimer::singleShot(10, closeByClickingTheButton);
    // This click opens the menu; the timer queued just before it does the closing.
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(50, 15));
    QTest::qWait(50);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the closing click did not reopen it";
    // Alignment 5: below the button, its right edge at the button's left.
    const QPoint anchor = host.mapToGlobal(QPoint(0, 30));
    // QRect::right() is left + width - 1, so right() + 1 is the first column past the menu, which
    // must equal the anchor's x.
    EXPECT_EQ(geometry.right() + 1, anchor.x());
    EXPECT_EQ(geometry.top(), anchor.y());
    EXPECT_TRUE(bold);

    // And the next click opens it again.
    std::function<void()> closeWithEscape = [&] {
        // Closes the popup directly; this round only counts that the second click opened it.
        QWidget* open = QApplication::activePopupWidget();
        if (!open) {
            QTimer::singleShot(10, closeWithEscape);
            return;
        }
        ++opened;
        open->close();
    };
    QTimer::singleShot(10, closeWithEscape);
    QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(50, 15));
    QTest::qWait(50);
    EXPECT_EQ(opened, 2);
    // Detaches the button from the host, because locals are destroyed in reverse order and the
    // button goes before the host.
    host.SetControl(nullptr);
}
