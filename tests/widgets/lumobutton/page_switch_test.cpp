/*
 * Drives two hosted image buttons with real Qt mouse and keyboard input and checks that each
 * button's Click switches a stacked widget to the other page. The TwoPages fixture builds a window
 * whose stack holds two pages and hosts one button on each page. It connects each button's Click
 * to setCurrentIndex, and the tests then send clicks, drags, Space, Return, Alt access keys,
 * default and cancel keys and arrow keys to the hosts. The fixture detaches each control from its
 * host in its destructor, before any member is destroyed.
 */
#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlHost.h"
#include "toolkit/PropertyBag.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace rewrix;

namespace {

// A window with two pages, each with an image button that shows the other.
struct TwoPages {
    QWidget window;
    // The stack is parented to the window; plain and rich start without a parent until addWidget
    // puts them into the stack.
    QStackedWidget* pages = new QStackedWidget(&window);
    QWidget* plain = new QWidget;
    QWidget* rich = new QWidget;
    // The hosts are declared before the buttons because members are built in declaration order and
    // each lumobutton is constructed from its host.
    ControlHost toRichHost{"lumobutton1", plain};
    ControlHost toPlainHost{"lumobutton2", rich};
    lumobutton toRich{toRichHost};
    lumobutton toPlain{toPlainHost};

    // Plain is added first, so it is index 0 and rich is index 1; showing and activating the
    // window lets the exposure and activation waits in the tests succeed.
    TwoPages() {
        window.resize(400, 200);
        pages->setGeometry(0, 0, 400, 200);
        pages->addWidget(plain);
        pages->addWidget(rich);
        // The button on the plain page switches to index 1; the one on the rich page switches back
        // to 0.
        SetUp(toRichHost, toRich, "切换到&Rich", 1);
        SetUp(toPlainHost, toPlain, "切换到&Plain", 0);
        window.show();
        window.activateWindow();
    }
    // The buttons are declared after the hosts, so they are destroyed first; detaching here means
    // no host still holds a destroyed button.
    ~TwoPages() {
        toRichHost.SetControl(nullptr);
        toPlainHost.SetControl(nullptr);
    }
    // The caption is set after LoadProperties, because loading an empty bag gives the caption its
    // read default.
    void SetUp(ControlHost& host, lumobutton& button, const QString& caption, int page) {
        host.SetControl(&button);
        host.move(20, 20);
        host.ResizeControl(121, 33);
        button.LoadProperties(PropertyBag{});
        button.SetCaption(caption);
        // The stack is the connection's context, and the lambda captures this, so the fixture must
        // outlive every click.
        QObject::connect(&button.Events(), &lumobuttonEvents::Click, pages,
                         [this, page] { pages->setCurrentIndex(page); });
    }
};

} // namespace

// The point (60, 16) in host coordinates lies inside the 121 x 33 control.
TEST(lumobuttonPageSwitch, TwoButtonsSwitchThePagesWithTheMouse) {
    TwoPages w;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w.window));
    EXPECT_EQ(w.pages->currentIndex(), 0);
    QTest::mouseClick(&w.toRichHost, Qt::LeftButton, {}, QPoint(60, 16));
    EXPECT_EQ(w.pages->currentIndex(), 1);
    QTest::mouseClick(&w.toPlainHost, Qt::LeftButton, {}, QPoint(60, 16));
    EXPECT_EQ(w.pages->currentIndex(), 0);
    // A press that is dragged off the button before the release does nothing.
    QTest::mousePress(&w.toRichHost, Qt::LeftButton, {}, QPoint(60, 16));
    // (200, 100) is outside the 121 x 33 button, so releasing there gives no Click and the page
    // stays 0.
    QTest::mouseMove(&w.toRichHost, QPoint(200, 100));
    QTest::mouseRelease(&w.toRichHost, Qt::LeftButton, {}, QPoint(200, 100));
    EXPECT_EQ(w.pages->currentIndex(), 0);
    // Dragged off and back before the release, it clicks.
    QTest::mousePress(&w.toRichHost, Qt::LeftButton, {}, QPoint(60, 16));
    QTest::mouseMove(&w.toRichHost, QPoint(200, 100));
    // While the press is held off the button it draws Normal; moved back inside, it draws Down
    // again, and the release then clicks.
    EXPECT_EQ(w.toRich.State().DrawState, Normal);
    QTest::mouseMove(&w.toRichHost, QPoint(61, 16));
    EXPECT_EQ(w.toRich.State().DrawState, Down);
    QTest::mouseRelease(&w.toRichHost, Qt::LeftButton, {}, QPoint(61, 16));
    EXPECT_EQ(w.pages->currentIndex(), 1);
}

// Keyboard input goes to the active window, so this test waits for activation rather than
// exposure.
TEST(lumobuttonPageSwitch, TwoButtonsSwitchThePagesWithTheKeyboard) {
    TwoPages w;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    w.toRichHost.setFocus();
    ASSERT_TRUE(w.toRichHost.HasFocus()) << "the button takes the focus";
    // Space on the focused host clicks it, and so does Return a few lines down.
    QTest::keyClick(&w.toRichHost, Qt::Key_Space);
    EXPECT_EQ(w.pages->currentIndex(), 1);
    w.toPlainHost.setFocus();
    QTest::keyClick(&w.toPlainHost, Qt::Key_Return);
    EXPECT_EQ(w.pages->currentIndex(), 0);
    // The caption's access key, with Alt, from anywhere in the window.
    QTest::keyClick(&w.window, Qt::Key_R, Qt::AltModifier);
    EXPECT_EQ(w.pages->currentIndex(), 1);
    QTest::keyClick(&w.window, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(w.pages->currentIndex(), 0);
    // Enter anywhere clicks the default button, Escape the cancel button.
    QLineEdit* edit = new QLineEdit(w.plain);
    edit->move(200, 20);
    edit->show();
    edit->setFocus();
    // The edit keeps the focus, and Return there clicks toRich only once that button is marked as
    // the default.
    w.toRichHost.SetDisplayAsDefault(true);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(w.pages->currentIndex(), 1);
    // toPlain lives on the rich page, which is showing now; Escape is sent to its focused host.
    w.toPlainHost.SetCancel(true);
    w.toPlainHost.setFocus();
    QTest::keyClick(&w.toPlainHost, Qt::Key_Escape);
    EXPECT_EQ(w.pages->currentIndex(), 0);
}

// Two buttons, the second 40 pixels below the first: Down moves the focus from the first to the
// second, and Left moves it back.
TEST(lumobuttonPageSwitch, ArrowKeysMoveTheFocusAlongTheTabOrder) {
    QWidget window;
    ControlHost first("lumobutton1", &window), second("lumobutton2", &window);
    lumobutton a(first), b(second);
    first.SetControl(&a);
    second.SetControl(&b);
    first.ResizeControl(80, 30);
    second.ResizeControl(80, 30);
    second.move(0, 40);
    a.LoadProperties(PropertyBag{});
    b.LoadProperties(PropertyBag{});
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    first.setFocus();
    QTest::keyClick(&first, Qt::Key_Down);
    EXPECT_TRUE(second.HasFocus());
    QTest::keyClick(&second, Qt::Key_Left);
    EXPECT_TRUE(first.HasFocus());
    // The buttons are declared after their hosts and are destroyed first, so they are detached
    // here.
    first.SetControl(nullptr);
    second.SetControl(nullptr);
}
