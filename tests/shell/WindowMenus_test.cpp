// The menu bar and status bar around the fixed layout, and the options the
// menus remember.

#include "ShellFixtures.h"

#include "shell/AppSettings.h"
#include "shell/FrmMain.h"
#include "shell/TextBox.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

// Lists a menu's items the way the tests compare them: each separator becomes "-", and every other
// item gives its text with the access-key ampersand kept, in menu order.
QStringList Captions(const QMenu* menu) {
    QStringList captions;
    for (const QAction* action : menu->actions()) {
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return captions;
}

// Finds an action by object name anywhere under the window; a missing name fails the test with
// that name, and the null is still returned to the caller.
QAction* Action(FrmMain& w, const char* name) {
    auto* action = w.findChild<QAction*>(QLatin1String(name));
    EXPECT_NE(action, nullptr) << name;
    return action;
}

// Builds the window on the directory's settings and runs Form_Load while a
// ScopedMessageBoxRecorder is in scope; the recorder ends with this function, so message boxes
// raised later fall outside it.
std::unique_ptr<FrmMain> Started(const shelltest::ProgramDir& dir) {
    auto w = std::make_unique<FrmMain>(dir.Settings(1s));
    ScopedMessageBoxRecorder boxes;
    EXPECT_TRUE(w->Form_Load());
    return w;
}

} // namespace

TEST(WindowFrame, TheBlockKeepsItsSizeBetweenMenuBarAndStatusBar) {
    shelltest::ProgramDir dir;
    auto w = Started(dir);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QWidget* block = w->ClientBlock();
    // The block is 720 by 537, and the window must be exactly that wide and as tall as menu bar
    // plus block plus status bar, as the checks below confirm.
    EXPECT_EQ(block->size(), QSize(720, 537));
    EXPECT_EQ(w->Frame2->parentWidget(), block);
    EXPECT_EQ(w->Frame1->parentWidget(), block);
    // The menu bar right above, the status bar right below, nothing beside.
    const QRect placed(block->mapTo(w.get(), QPoint(0, 0)), block->size());
    EXPECT_EQ(placed.left(), 0);
    // QRect::bottom() is top + height - 1, so the +1 names the first row below the menu bar; the
    // block must start there, with no gap and no overlap.
    EXPECT_EQ(placed.top(), w->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(w->statusBar()->geometry().top(), placed.bottom() + 1);
    EXPECT_EQ(w->width(), 720);
    EXPECT_EQ(w->height(), w->menuBar()->height() + 537 + w->statusBar()->height());
    // Equal minimum and maximum sizes mean the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_TRUE(w->menuBar()->isVisible());
    EXPECT_TRUE(w->statusBar()->isVisible());
}

TEST(WindowFrame, MenusInOrderWithAccessKeysAndPlaceholders) {
    shelltest::ProgramDir dir;
    // The menus are checked on a window that was built but never loaded, so they must exist from
    // construction.
    FrmMain w(dir.Settings(1s));
    QStringList titles;
    for (QAction* top : w.menuBar()->actions()) {
        titles.append(top->text());
    }
    EXPECT_EQ(titles, (QStringList{"文件(&F)", "编辑(&E)", "选项(&O)", "词典(&D)", "帮助(&H)"}));
    EXPECT_EQ(Captions(w.menuEdit),
              (QStringList{"撤销(&U)", "重做(&R)", "-", "全选(&A)", "粘贴(&P)", "清除文章(&L)"}));
    // A menu without items says so, in grey; the line goes once items come.
    for (QMenu* menu : {w.menuOptions, w.menuDictionary, w.menuHelp}) {
        SCOPED_TRACE(menu->title().toStdString());
        ASSERT_FALSE(menu->actions().isEmpty());
        // A menu counts as placeholder-only when its single item is disabled; then, and only then,
        // each item's text must begin with the "（暂无" prefix.
        const bool onlyPlaceholder =
            menu->actions().size() == 1 && !menu->actions().front()->isEnabled();
        for (QAction* action : menu->actions()) {
            EXPECT_EQ(action->text().startsWith("（暂无"), onlyPlaceholder);
        }
    }
    EXPECT_EQ(Captions(w.menuHelp), (QStringList{"使用说明(&M)", "-", "关于 Rewrix(&A)"}));
    EXPECT_EQ(Captions(w.menuFile),
              (QStringList{"打开文章(&O)…", "另存为(&A)…", "最近打开的文件(&R)", "-", "退出(&X)"}));
    // The stored layout's own menu stays out of the bar.
    EXPECT_FALSE(w.menuBar()->actions().contains(w.menu->menuAction()));
    // Quit is looked up by name, and its shortcut is part of what the menu must offer.
    EXPECT_EQ(Action(w, "actionQuit")->shortcut(), QKeySequence("Ctrl+Q"));
}

TEST(WindowFrame, OptionsAreRememberedFromOneStartToTheNext) {
    // Both windows use this program directory, so the second reads the settings the first left
    // behind.
    shelltest::ProgramDir dir;
    {
        FrmMain w(dir.Settings(1s));
        // AddOption returns the checkable action; its last argument is the value used when nothing
        // is stored.
        QAction* whole = w.AddOption("test/wholeWords", "整词替换(&W)", false);
        QAction* keep = w.AddOption("test/keepNumbers", "保护数字(&N)", true);
        // Added options come last, and no placeholder is left among them.
        const QStringList options = Captions(w.menuOptions);
        EXPECT_EQ(options.mid(options.size() - 2), (QStringList{"整词替换(&W)", "保护数字(&N)"}));
        for (const QAction* option : w.menuOptions->actions()) {
            EXPECT_TRUE(option->isEnabled()) << option->text().toStdString();
        }
        EXPECT_TRUE(whole->isCheckable());
        EXPECT_FALSE(w.OptionChecked("test/wholeWords"));
        EXPECT_TRUE(w.OptionChecked("test/keepNumbers"));
        // Triggering a checkable action flips it: whole goes from false to true and keep from true
        // to false, the opposite of their defaults, so the second window shows the stored values
        // win.
        whole->trigger();
        keep->trigger();
        w.AddChoiceOption("test/variant", "繁体用字(&T)", {{"tw", "台湾"}, {"hk", "香港"}}, "tw");
        EXPECT_EQ(w.OptionChoice("test/variant"), "tw");
        // Each choice's action is named key=value, here test/variant=hk.
        w.findChild<QAction*>("test/variant=hk")->trigger();
        EXPECT_EQ(w.OptionChoice("test/variant"), "hk");
        QAction* check = w.AddDictionaryAction("检查词典(&C)…", QKeySequence("Ctrl+K"));
        EXPECT_EQ(Captions(w.menuDictionary).back(), "检查词典(&C)…");
        EXPECT_EQ(check->shortcut(), QKeySequence("Ctrl+K"));
    }
    // The options must be added again under the same keys before their stored values can be read.
    FrmMain w(dir.Settings(1s));
    w.AddOption("test/wholeWords", "整词替换(&W)", false);
    w.AddOption("test/keepNumbers", "保护数字(&N)", true);
    w.AddChoiceOption("test/variant", "繁体用字(&T)", {{"tw", "台湾"}, {"hk", "香港"}}, "tw");
    EXPECT_TRUE(w.OptionChecked("test/wholeWords"));
    EXPECT_FALSE(w.OptionChecked("test/keepNumbers"));
    EXPECT_EQ(w.OptionChoice("test/variant"), "hk");
    // The options of the layout start as the layout says, whatever was chosen before.
    EXPECT_TRUE(w.Check1->isChecked());
    // Check1 and Option1 belong to the layout and are not restored from the stored options.
    EXPECT_FALSE(w.Option1->isChecked());
}

TEST(WindowFrame, AGarbageSettingsFileIsIgnored) {
    shelltest::ProgramDir dir;
    // The explicit length keeps the bytes that follow the embedded zero byte in the written file.
    dir.Write("settings.ini",
              QByteArray("\xff\xfe\x00[test\n=\n@Variant(\x01\x02)\ntest/variant=mars\n", 36));
    auto w = Started(dir);
    w->AddOption("test/wholeWords", "整词替换(&W)", true);
    w->AddChoiceOption("test/variant", "繁体用字(&T)", {{"tw", "台湾"}, {"hk", "香港"}}, "tw");
    // Both options come up at the defaults passed to AddOption and AddChoiceOption, whatever the
    // file holds.
    EXPECT_TRUE(w->OptionChecked("test/wholeWords"));
    EXPECT_EQ(w->OptionChoice("test/variant"), "tw");
}

TEST(WindowFrame, TheStatusBarNamesTheDictionaryUntilACommandReports) {
    shelltest::ProgramDir dir;
    auto w = Started(dir);
    // Before any command reports, the status bar shows the dictionary's file name and its entry
    // count.
    EXPECT_EQ(w->StatusLine(), "词典：dict.dict，1 个词条");
    w->ShowStatus("第一行\r\n第二行");
    // A line break in a report becomes two spaces, keeping the status on a single line.
    EXPECT_EQ(w->StatusLine(), "第一行  第二行");
}

TEST(EditMenu, ActsOnThePlainPageAndGreysWhatCannotAct) {
    shelltest::ProgramDir dir;
    auto w = Started(dir);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    TextBox& box = *w->TxtContent;
    box.SetText("第一段\r\n第二段");
    // Clearing the undo stacks makes the loaded text the starting point, so Undo has nothing to
    // undo yet.
    box.document()->clearUndoRedoStacks();

    // Enabling is refreshed when the menu is about to show, so the test emits that signal itself
    // instead of opening the menu.
    emit w->menuEdit->aboutToShow();
    EXPECT_FALSE(Action(*w, "actionUndo")->isEnabled());
    EXPECT_FALSE(Action(*w, "actionRedo")->isEnabled());
    EXPECT_TRUE(Action(*w, "actionClearArticle")->isEnabled());
    emit w->menuEdit->aboutToHide();

    Action(*w, "actionClearArticle")->trigger();
    EXPECT_EQ(box.Text(), "");
    emit w->menuEdit->aboutToShow();
    EXPECT_TRUE(Action(*w, "actionUndo")->isEnabled());
    // With the page empty, Select All and Clear Article have nothing to act on and are greyed out.
    EXPECT_FALSE(Action(*w, "actionSelectAll")->isEnabled());
    EXPECT_FALSE(Action(*w, "actionClearArticle")->isEnabled());
    emit w->menuEdit->aboutToHide();

    Action(*w, "actionUndo")->trigger();
    EXPECT_EQ(box.Text(), "第一段\r\n第二段");
    Action(*w, "actionRedo")->trigger();
    EXPECT_EQ(box.Text(), "");
    // This third undo brings the two paragraphs back, so the select-all below has text to cover.
    Action(*w, "actionUndo")->trigger();

    Action(*w, "actionSelectAll")->trigger();
    // characterCount() also counts the document's closing paragraph separator, hence the minus
    // one; the selection covers everything else.
    EXPECT_EQ(box.textCursor().selectedText().size(), box.document()->characterCount() - 1);
    QApplication::clipboard()->setText("粘贴的文字");
    Action(*w, "actionPaste")->trigger();
    // Paste replaces the whole selection, so only the clipboard text remains.
    EXPECT_EQ(box.Text(), "粘贴的文字");
    // The keys reach the commands from anywhere on the page, not only from the text box.
    w->CmdDo->setFocus();
    // Ctrl+Z pressed while a button has focus still undoes the paste in the text box.
    QTest::keyClick(w->CmdDo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), "第一段\r\n第二段");
}
