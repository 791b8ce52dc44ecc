/*
 * Tests the main window's start-up state, control layout, focus order, menu, text box, progress
 * reporting and page switching. A single StartedWindow is shared by the FreshWindow suite, so
 * those tests only read state or put back what they change. Tests that show the window, drive
 * focus or switch pages build their own StartedWindow so nothing leaks into the shared one.
 * StateOf snapshots every value a page switch must keep, and PageState's defaulted equality
 * compares snapshots. TabWalk sends real Tab keys and names each stop through FocusedControl.
 */
#include "ShellFixtures.h"

#include "shell/FrmMain.h"
#include "shell/TextBox.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/ControlHost.h"
#include "toolkit/MessageBox.h"
#include "widgets/ProgressBar/ProgressBar.h"
#include "widgets/UserControl1/UserControl1.h"
#include "widgets/lumobutton/lumobutton.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

// A started window on a program directory of the test's own.
struct StartedWindow {
    // dir is declared before window, so it is constructed first and its Settings are ready when
    // window is built in this initializer list.
    StartedWindow() : window(std::make_unique<FrmMain>(dir.Settings(1s))) {
        // Scoped to the load alone, so the check below requires that Form_Load raised no message
        // box.
        ScopedMessageBoxRecorder boxes;
        started = window->Form_Load();
        EXPECT_TRUE(boxes.Calls().isEmpty());
    }
    shelltest::ProgramDir dir;
    std::unique_ptr<FrmMain> window;
    // Stays false unless Form_Load reports success; the first FreshWindow test asserts it before
    // trusting the window.
    bool started = false;
};

// One window serves every test in the suite. It is created once in SetUpTestSuite and deleted in
// TearDownTestSuite, so any state a test leaves behind is seen by the tests after it.
class FreshWindow : public testing::Test {
protected:
    static void SetUpTestSuite() { started = new StartedWindow; }
    static void TearDownTestSuite() {
        delete started;
        // Reset so no later suite sees a dangling pointer.
        started = nullptr;
    }
    // Dereferences without a check, so it is valid only between suite set-up and teardown.
    FrmMain& Window() { return *started->window; }

    static StartedWindow* started;
};
StartedWindow* FreshWindow::started = nullptr;

// The state of everything a page switch must keep.
struct PageState {
    QString text;
    // Check1, Option1 and Option2 sit in the plain page's Frame; Check3, Option3 and Option4 sit
    // in Frame1 of the rich page.
    bool check1, option1, option2, check3, option3, option4;
    // Value and max of ProgressBar1, then of ProgressBar2.
    int value1, max1, value2, max2;
    QString barText1, barText2;
    friend bool operator==(const PageState&, const PageState&) = default;
};

// Aggregate initialisation follows field order, so adding a field to PageState means adding its
// value here at the same position.
PageState StateOf(FrmMain& w) {
    return {w.TxtContent->Text(),    w.Check1->isChecked(),   w.Option1->isChecked(),
            w.Option2->isChecked(),  w.Check3->isChecked(),   w.Option3->isChecked(),
            w.Option4->isChecked(),  w.ProgressBar1->Value(), w.ProgressBar1->Max(),
            w.ProgressBar2->Value(), w.ProgressBar2->Max(),   w.ProgressBar1->Text(),
            w.ProgressBar2->Text()};
}

// Sends a real mouse click at the centre; for a 121x33 button it lands at (60, 16) by integer
// division.
void Click(QWidget* host) {
    QTest::mouseClick(host, Qt::LeftButton, {}, QPoint(host->width() / 2, host->height() / 2));
}

} // namespace

TEST_F(FreshWindow, OpensOnThePlainPageWithItsInitialValues) {
    // Asserted first so nothing below runs on a window whose load failed.
    ASSERT_TRUE(started->started);
    FrmMain& w = Window();
    // The shared window is never shown, so visibility is checked relative to the window rather
    // than with isVisible.
    EXPECT_TRUE(w.Frame2->isVisibleTo(&w));
    EXPECT_FALSE(w.Frame1->isVisibleTo(&w));
    EXPECT_FALSE(w.ControlWindow("UserControl11")->isVisibleTo(&w));
    EXPECT_EQ(w.TxtContent->Text(), "待伪原创文本");
    EXPECT_TRUE(w.Check1->isChecked());
    EXPECT_TRUE(w.Check3->isChecked());
    for (QRadioButton* option : {w.Option1, w.Option2, w.Option3, w.Option4}) {
        EXPECT_FALSE(option->isChecked()) << option->objectName().toStdString();
    }
    EXPECT_EQ(w.Frame->title(), "选项");
    EXPECT_EQ(w.Frame1->title(), "");
    EXPECT_EQ(w.Frame2->title(), "");

    // Both bars share text, value, max and font; only the theme differs.
    for (ProgressBar* bar : {w.ProgressBar1, w.ProgressBar2}) {
        EXPECT_EQ(bar->Text(), "等待中...");
        EXPECT_EQ(bar->Value(), 50);
        EXPECT_EQ(bar->Max(), 100);
        EXPECT_EQ(bar->TextStyle(), ProgressBar::ShowText);
        EXPECT_EQ(bar->TextEffect(), ProgressBar::EffectShadow);
        EXPECT_EQ(bar->TextEffectColor(), Rgb(255, 255, 255));
        ASSERT_TRUE(bar->TextFont());
        EXPECT_EQ(*bar->TextFont(), (FontDesc{"宋体", 9, 400, false, false, false, 134}));
    }
    EXPECT_EQ(w.ProgressBar1->Theme(), ProgressBar::ThemeAmber);
    EXPECT_EQ(w.ProgressBar2->Theme(), ProgressBar::ThemeGreen);

    // Half filled: the left half of the bar is drawn in another colour than the right half.
    const Surface& bar = static_cast<ControlHost*>(w.ControlWindow("ProgressBar1"))->GetSurface();
    // 705 matches ProgressBar1's width in the layout table, so every sampled column falls inside
    // the bar.
    ASSERT_EQ(bar.Width(), 705);
    const int row = bar.Height() / 2;
    // With value 50 of max 100 the boundary lies near column 352 of 705, so columns 60 and 290
    // sample one side and 420 and 650 the other.
    EXPECT_EQ(bar.Pixel(60, row), bar.Pixel(290, row));
    EXPECT_EQ(bar.Pixel(420, row), bar.Pixel(650, row));
    EXPECT_NE(bar.Pixel(60, row), bar.Pixel(650, row));

    EXPECT_EQ(w.lumobutton1->Caption(), "切换到高级模式");
    EXPECT_EQ(w.lumobutton1->ButtonStyle(), 3);
    EXPECT_EQ(w.lumobutton1->ColorScheme(), 2);
    EXPECT_EQ(w.lumobutton1->BackColor(), Rgb(227, 227, 227));
    EXPECT_TRUE(w.lumobutton1->PicturePushOnHover());
    EXPECT_EQ(w.lumobutton1->Font(), (FontDesc{"Tahoma", 8.25, 400, false, false, false, 0}));
    EXPECT_EQ(w.lumobutton2->Caption(), "切换到精简模式");
    EXPECT_EQ(w.lumobutton2->ButtonStyle(), 13);
    EXPECT_EQ(w.lumobutton2->ColorScheme(), 0);
    EXPECT_FALSE(w.lumobutton2->PicturePushOnHover());
    for (lumobutton* b : {w.lumobutton1, w.lumobutton2}) {
        EXPECT_EQ(b->PictureEffectOnOver(), 0);
        EXPECT_EQ(b->PictureEffectOnDown(), 0);
        EXPECT_EQ(b->TooltipBackColor(), 0u);
    }

    EXPECT_EQ(w.UserControl11->Caption(), "Label2");
    EXPECT_EQ(w.UserControl11->href(), "Label3");

    EXPECT_EQ(w.CmdDo->text(), "伪原创处理");
    EXPECT_EQ(w.CmdWyc->text(), "伪原创处理");
    EXPECT_EQ(w.CmdFt->text(), "转为繁体");
    EXPECT_EQ(w.CmdSave->text(), "保存为TXT文本");
    EXPECT_EQ(w.Option1->text(), "段落随机打乱");
    EXPECT_EQ(w.Option2->text(), "句子随机打乱");
    EXPECT_EQ(w.Check1->text(), "同义词替换");

    EXPECT_EQ(w.windowTitle(), "Rewrix  V1.0   Trelune系列营销软件成员   " + kSiteAddress +
                                   "     一款永久免费的站长软件！");
    // The stored layout's client area is the block between the menu bar and the status bar.
    EXPECT_EQ(w.ClientBlock()->size(), QSize(720, 537));
    // Equal minimum and maximum sizes mean the client block cannot be resized.
    EXPECT_EQ(w.ClientBlock()->minimumSize(), w.ClientBlock()->maximumSize());
    const QList<QSize> iconSizes = w.windowIcon().availableSizes();
    // The icon must carry exactly these three sizes, in this order.
    EXPECT_EQ(iconSizes, (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));

    // Only host and path are checked, so the scheme and port are left free.
    EXPECT_EQ(w.WebBrowser1->RequestedUrl().host(), "127.0.0.1");
    EXPECT_EQ(w.WebBrowser1->RequestedUrl().path(), "/software/wyc/wyc.html");
    // The rich page loads its editor from the test's own program directory as a file URL.
    EXPECT_EQ(w.WebBrowser2->RequestedUrl(),
              QUrl::fromLocalFile(started->dir.Path() + "/edit/index.html"));
    EXPECT_EQ(w.DictTable().Count(), 1);
}

// Each place is the control's geometry inside its named container, including Frame2's stored
// negative y. Frame1's stored x of 472 only holds until the rich page is first shown.
TEST_F(FreshWindow, EveryControlSitsAtItsPlace) {
    const struct {
        const char* name;
        const char* container;
        QRect place;
    } cases[] = {
        {"UserControl11", "ClientBlock", {8, 523, 705, 17}},
        {"Frame2", "ClientBlock", {0, -5, 720, 521}},
        {"lumobutton1", "Frame2", {584, 472, 121, 33}},
        {"CmdDo", "Frame2", {272, 464, 121, 33}},
        {"Frame", "Frame2", {16, 352, 697, 57}},
        {"Option2", "Frame", {512, 24, 105, 17}},
        // The check boxes grow from their stored 12 pixels to their indicator's height, evenly.
        {"Check1", "Frame", {8, 23, 89, 14}},
        {"Option1", "Frame", {256, 24, 97, 12}},
        {"TxtContent", "Frame2", {1, 96, 713, 249}},
        {"WebBrowser1", "Frame2", {0, 5, 719, 97}},
        {"ProgressBar1", "Frame2", {8, 416, 705, 25}},
        {"Frame1", "ClientBlock", {472, 0, 721, 513}},
        {"Option4", "Frame1", {288, 448, 105, 12}},
        {"Option3", "Frame1", {164, 448, 97, 12}},
        {"Check3", "Frame1", {48, 447, 89, 14}},
        {"ProgressBar2", "Frame1", {16, 420, 689, 17}},
        {"CmdFt", "Frame1", {236, 472, 105, 25}},
        {"CmdWyc", "Frame1", {72, 472, 105, 25}},
        {"CmdSave", "Frame1", {400, 472, 105, 25}},
        {"lumobutton2", "Frame1", {608, 472, 97, 33}},
        {"WebBrowser2", "Frame1", {8, 8, 705, 401}},
    };
    QStringList expectedOrder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The table's own order is the expected creation order.
        expectedOrder.append(c.name);
        QWidget* control = Window().ControlWindow(c.name);
        // Stops at a missing control, because the lines after it dereference it.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), c.place);
        EXPECT_EQ(control->parentWidget()->objectName(), c.container);
    }
    // Created in the order of the layout.
    EXPECT_EQ(Window().ControlNames(), expectedOrder);
    // The owner-drawn controls draw on surfaces of their window's size.
    for (const char* name :
         {"UserControl11", "lumobutton1", "ProgressBar1", "ProgressBar2", "lumobutton2"}) {
        // All five named controls are ControlHosts, so their drawing surface must match their
        // widget size.
        auto* host = static_cast<ControlHost*>(Window().ControlWindow(name));
        EXPECT_EQ(QSize(host->GetSurface().Width(), host->GetSurface().Height()), host->size())
            << name;
    }
}

// The control of the layout that holds the focus (a pane's inner window counts as the pane).
QString FocusedControl(FrmMain& w) {
    // Climbs from the focus widget through its parents. Focus inside a browser pane's page
    // therefore reports the pane. An empty string means no layout control holds the focus.
    for (QWidget* f = QApplication::focusWidget(); f != nullptr; f = f->parentWidget()) {
        if (w.ControlNames().contains(f->objectName())) {
            return f->objectName();
        }
    }
    return QString();
}

// Returns steps + 1 names, starting with the control the walk begins at.
QStringList TabWalk(FrmMain& w, QWidget* from, Qt::KeyboardModifiers modifiers, int steps) {
    from->setFocus(Qt::OtherFocusReason);
    QStringList seen{FocusedControl(w)};
    for (int i = 0; i < steps; ++i) {
        // The key goes to whatever holds the focus now, so each step continues from where the last
        // one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
        seen.append(FocusedControl(w));
    }
    return seen;
}

TEST(TabOrder, TabFollowsTheLayoutsOrderAndPassesOverWhatCannotTakeTheFocus) {
    StartedWindow started;
    FrmMain& w = *started.window;
    // Qt only moves keyboard focus within an active window, so the window is shown and activated
    // first. It is a window of its own so the shared one stays unshown.
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // The frames, the bars, the hidden ticker and the hidden rich page are passed over; an
    // option group is one stop, at the place of its first option. The walks end at a pane:
    // the page inside it takes the keys from there.
    EXPECT_EQ(
        TabWalk(w, w.TxtContent, Qt::NoModifier, 5),
        (QStringList{"TxtContent", "Option1", "Check1", "CmdDo", "lumobutton1", "WebBrowser1"}));
    // Shift+Tab walks the same chain in reverse and wraps from TxtContent back to WebBrowser1.
    EXPECT_EQ(
        TabWalk(w, w.ControlWindow("lumobutton1"), Qt::ShiftModifier, 5),
        (QStringList{"lumobutton1", "CmdDo", "Check1", "Option1", "TxtContent", "WebBrowser1"}));

    // On the rich page the rest of the order shows.
    w.lumobutton1_Click();
    // Six steps give seven names, from lumobutton2 through to WebBrowser2.
    EXPECT_EQ(TabWalk(w, w.ControlWindow("lumobutton2"), Qt::NoModifier, 6),
              (QStringList{"lumobutton2", "CmdSave", "CmdWyc", "CmdFt", "Check3", "Option3",
                           "WebBrowser2"}));
}

TEST(TabOrder, AnOptionGroupIsOneStopThatLeadsToItsSelectedOption) {
    StartedWindow started;
    FrmMain& w = *started.window;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    // Once the second option has had the focus, the toolkit takes the Tab stop from the
    // first; the group must still be reached, both ways, and lead to its first option
    // while none is selected.
    w.Option2->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabWalk(w, w.TxtContent, Qt::NoModifier, 2),
              (QStringList{"TxtContent", "Option1", "Check1"}));
    w.Option2->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabWalk(w, w.Check1, Qt::ShiftModifier, 2),
              (QStringList{"Check1", "Option1", "TxtContent"}));
    // Controls after the group are unaffected by where its Tab stop sits.
    EXPECT_EQ(TabWalk(w, w.CmdDo, Qt::NoModifier, 2),
              (QStringList{"CmdDo", "lumobutton1", "WebBrowser1"}));

    // With an option selected, Tab leads to it; from inside the group Tab leaves it.
    w.Option2->setChecked(true);
    EXPECT_EQ(TabWalk(w, w.TxtContent, Qt::NoModifier, 2),
              (QStringList{"TxtContent", "Option2", "Check1"}));
    EXPECT_EQ(TabWalk(w, w.Check1, Qt::ShiftModifier, 2),
              (QStringList{"Check1", "Option2", "TxtContent"}));

    // Arrow keys move within the group, and move the selection along with the focus.
    w.Option1->setFocus(Qt::OtherFocusReason);
    w.Option1->setChecked(true);
    // Moving with Right from Option1 must carry the checked state to Option2, not just the focus.
    QTest::keyClick(w.Option1, Qt::Key_Right);
    EXPECT_EQ(FocusedControl(w), "Option2");
    EXPECT_TRUE(w.Option2->isChecked());
    QTest::keyClick(w.Option2, Qt::Key_Left);
    EXPECT_EQ(FocusedControl(w), "Option1");
    EXPECT_TRUE(w.Option1->isChecked());

    // The same on the rich page.
    w.lumobutton1_Click();
    // Same set-up as on the plain page: Option4 takes the focus first while nothing in the group
    // is checked.
    w.Option4->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(TabWalk(w, w.Check3, Qt::NoModifier, 2),
              (QStringList{"Check3", "Option3", "WebBrowser2"}));
    w.Option4->setChecked(true);
    EXPECT_EQ(TabWalk(w, w.Check3, Qt::NoModifier, 2),
              (QStringList{"Check3", "Option4", "WebBrowser2"}));
}

TEST_F(FreshWindow, TheMenuIsHiddenAndItsItemsDoNothing) {
    FrmMain& w = Window();
    // Asserted because the checks below dereference the menu.
    ASSERT_NE(w.menu, nullptr);
    EXPECT_EQ(w.menu->objectName(), "menu");
    EXPECT_EQ(w.menu->title(), "menu");
    // The menu exists but is never shown.
    EXPECT_FALSE(w.menu->isVisible());
    QStringList items;
    for (QAction* action : w.menu->actions()) {
        items.append(action->objectName() + "=" + action->text());
    }
    EXPECT_EQ(items, (QStringList{"paste=粘贴", "clear=清除", "save=保存为txt"}));

    // Snapshot first, then trigger each menu action once; the snapshot must be unchanged
    // afterwards.
    const PageState before = StateOf(w);
    for (QAction* action : w.menu->actions()) {
        action->trigger();
    }
    EXPECT_TRUE(StateOf(w) == before);
}

TEST_F(FreshWindow, TextBoxKeepsLineBreaksAsCrLf) {
    TextBox& box = *Window().TxtContent;
    const QString saved = box.Text();
    EXPECT_EQ(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(box.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(box.lineWrapMode(), QPlainTextEdit::WidgetWidth);

    // A leading break, a blank line and a non-breaking space U+00A0 must all round-trip unchanged.
    const QString article = QStringLiteral("\r\n第一段。\r\n\r\n第二段\u00a0有空格。\r\n");
    box.SetText(article);
    EXPECT_EQ(box.Text(), article);

    // Line breaks as they come from typing and pasting read as CR LF.
    box.SetText("");
    box.setFocus();
    QTest::keyClicks(&box, "ab");
    QTest::keyClick(&box, Qt::Key_Return);
    // Shift+Return inserts a soft break that also reads as CR LF, so "ab", Return, Shift+Return,
    // "c" reads "ab\r\n\r\nc".
    QTest::keyClick(&box, Qt::Key_Return, Qt::ShiftModifier); // a soft line break
    QTest::keyClicks(&box, "c");
    EXPECT_EQ(box.Text(), "ab\r\n\r\nc");
    const struct {
        const char* pasted;
        const char* reads;
    } pastes[] = {
        {"x\ny", "x\r\ny"}, {"x\r\ny", "x\r\ny"}, {"x\ry", "x\r\ny"}, {"x\r\n\r\ny", "x\r\n\r\ny"}};
    for (const auto& p : pastes) {
        // Cleared before each paste so each case is checked on its own.
        box.SetText("");
        auto* mime = new QMimeData;
        mime->setText(QString::fromLatin1(p.pasted));
        // The clipboard takes ownership of the mime data, so it is not deleted here.
        QApplication::clipboard()->setMimeData(mime);
        box.paste();
        EXPECT_EQ(box.Text(), QString::fromLatin1(p.reads)) << p.pasted;
    }

    // Replacing the text can be undone.
    box.SetText("one");
    // Undo after the second SetText must give back the first text, so SetText goes through the
    // undo history.
    box.SetText("two");
    box.undo();
    EXPECT_EQ(box.Text(), "one");
    // Puts the original text back for the later tests in the shared suite.
    box.SetText(saved);
}

TEST_F(FreshWindow, TheEngineReportsOnTheBarOfItsPageAndYieldsToTheWindow) {
    FrmMain& w = Window();
    const PageState before = StateOf(w);
    // Setters on PlainPageProgress write through to ProgressBar1 and leave ProgressBar2 untouched.
    // RichPageProgress does the same for ProgressBar2.
    w.PlainPageProgress().Max(40);
    w.PlainPageProgress().Value(10);
    w.PlainPageProgress().Text(u"伪原创处理中....");
    EXPECT_EQ(w.ProgressBar1->Max(), 40);
    EXPECT_EQ(w.ProgressBar1->Value(), 10);
    EXPECT_EQ(w.ProgressBar1->Text(), "伪原创处理中....");
    EXPECT_EQ(w.ProgressBar2->Text(), before.barText2);
    w.RichPageProgress().Text(u"转换成繁体成功！");
    EXPECT_EQ(w.ProgressBar2->Text(), "转换成繁体成功！");
    EXPECT_EQ(w.ProgressBar1->Text(), "伪原创处理中....");

    bool delivered = false;
    // A zero-delay timer posted to the window only fires if the callable that YieldToWindow
    // returns processes pending events.
    QTimer::singleShot(0, &w, [&] { delivered = true; });
    w.YieldToWindow()();
    EXPECT_TRUE(delivered);

    // Max is put back before Value, so the value 50 is set against max 100 rather than the 40 set
    // above.
    w.ProgressBar1->SetMax(before.max1);
    w.ProgressBar1->SetValue(before.value1);
    w.ProgressBar1->SetText(before.barText1);
    w.ProgressBar2->SetText(before.barText2);
}

// Uses a window of its own because it shows the window and switches pages.
TEST(PageSwitching, SwitchingAndBackKeepsBothPagesAndMovesThePageShown) {
    StartedWindow started;
    FrmMain& w = *started.window;
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Values are changed on both pages, so a switch that reset either page would break the
    // equality checks.
    w.TxtContent->SetText("我的文章\r\n第二段");
    w.Option2->setChecked(true);
    w.Check1->setChecked(false);
    w.Option3->setChecked(true);
    w.ProgressBar1->SetValue(70);
    w.ProgressBar2->SetText("别的");
    const PageState before = StateOf(w);

    // A real click on the button's host, not a direct call to the handler.
    Click(w.ControlWindow("lumobutton1"));
    EXPECT_FALSE(w.Frame2->isVisible());
    EXPECT_TRUE(w.Frame1->isVisible());
    // Frame1 moves from its stored place (472, 0, 721, 513) to the top left of the client block,
    // and its width drops to 720.
    EXPECT_EQ(w.Frame1->geometry(), QRect(0, 0, 720, 513));
    EXPECT_TRUE(StateOf(w) == before);

    Click(w.ControlWindow("lumobutton2"));
    EXPECT_TRUE(w.Frame2->isVisible());
    EXPECT_FALSE(w.Frame1->isVisible());
    // Frame2 goes back to its stored place, keeping y = -5.
    EXPECT_EQ(w.Frame2->geometry(), QRect(0, -5, 720, 521));
    EXPECT_TRUE(StateOf(w) == before);

    // The rich page keeps the place it was given the first time.
    Click(w.ControlWindow("lumobutton1"));
    // The second switch to the rich page does not move Frame1 again.
    EXPECT_EQ(w.Frame1->geometry(), QRect(0, 0, 720, 513));
    EXPECT_TRUE(StateOf(w) == before);
}
