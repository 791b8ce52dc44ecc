// The dictionary in use: remembered from one start to the next, replaced
// from the 词典 menu, shown in its folder and checked.

#include "ShellFixtures.h"

#include "shell/AppSettings.h"
#include "shell/FrmMain.h"
#include "tests/support/WaitUntil.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

// "美丽|漂亮", "头发|秀发" and "一|1" in code page 936.
const QByteArray
    kTwoEntries("\xc3\xc0\xc0\xf6|\xc6\xaf\xc1\xc1\r\n\xcd\xb7\xb7\xa2|\xd0\xe3\xb7\xa2\r\n");
// Written over the shipped data/dict.dict in the check test. The report there flags this single
// entry's word as a one-character word and counts two problems for a one-entry dictionary.
const QByteArray kHarmful("\xd2\xbb|1\r\n");

// Reads the remembered dictionary path straight from settings.ini in the program directory, apart
// from any window, so a test can see what a window has persisted. The tests expect an empty string
// whenever the shipped dictionary is the one in use.
QString Remembered(const shelltest::ProgramDir& dir) {
    return AppSettings(dir.Path() + QStringLiteral("/settings.ini")).String("dictionary/file");
}

// Writes the path the way an earlier run would have left it. Sync flushes it to disk so a window
// constructed afterwards reads it from the same file.
void Remember(const shelltest::ProgramDir& dir, const QString& file) {
    AppSettings settings(dir.Path() + QStringLiteral("/settings.ini"));
    settings.SetString("dictionary/file", file);
    settings.Sync();
}

// A window built on the directory's own settings, taking only the two dialog seams from the caller
// so every other field keeps the fixture's values. Members are initialised before the constructor
// body, so boxes records every box shown by Form_Load. Being declared before w, it is also
// destroyed after the window.
struct Window {
    explicit Window(const shelltest::ProgramDir& dir, FrmMainSettings settings = {}) {
        FrmMainSettings s = dir.Settings(1s);
        s.chooseDictionary = settings.chooseDictionary;
        s.openFolder = settings.openFolder;
        w = std::make_unique<FrmMain>(s);
        // Form_Load's result is kept rather than asserted, because one test expects it to fail
        // when the shipped dictionary is missing.
        loaded = w->Form_Load();
    }
    // Looks an action up by its object name. A missing one is reported as a non-fatal failure
    // naming it, and null is returned.
    QAction* Action(const char* name) const {
        auto* action = w->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
    ScopedMessageBoxRecorder boxes;
    std::unique_ptr<FrmMain> w;
    bool loaded = false;
};

} // namespace

// A separator is recorded as "-", so the expected list shows where the check command sits apart
// from the three file commands.
TEST(DictionaryMenu, HasItsCommandsWithAccessKeys) {
    shelltest::ProgramDir dir;
    Window win(dir);
    QStringList captions;
    for (const QAction* action : win.w->menuDictionary->actions()) {
        captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    EXPECT_EQ(captions, (QStringList{"打开词典(&O)…", "恢复默认词典(&R)", "在文件夹中显示(&S)", "-",
                                     "检查词典(&C)…"}));
}

// The chooseDictionary seam records the folder the dialog would start in and answers with
// mine.dict. The first window opens it, the second starts with it from settings, and the third
// comes after the restore and is back on the shipped file.
TEST(DictionaryMenu, AnotherDictionaryIsUsedAndRememberedUntilTheDefaultIsRestored) {
    shelltest::ProgramDir dir;
    dir.Write("mine.dict", kTwoEntries);
    const QString mine = dir.Path() + "/mine.dict";
    QString offered;
    FrmMainSettings seams;
    seams.chooseDictionary = [&](const QString& start) {
        offered = start;
        return mine;
    };
    {
        Window win(dir, seams);
        ASSERT_TRUE(win.loaded);
        // The shipped dictionary holds one entry and mine.dict two, so the count alone tells which
        // file is loaded.
        EXPECT_EQ(win.w->DictTable().Count(), 1);
        win.Action("actionOpenDictionary")->trigger();
        EXPECT_EQ(offered, dir.Path() + "/data"); // the dialog starts where the present one is
        EXPECT_EQ(win.w->DictTable().Count(), 2);
        EXPECT_EQ(win.w->DictionaryFile(), mine);
        EXPECT_EQ(win.w->StatusLine(), "已打开词典：mine.dict，2 个词条");
        EXPECT_EQ(Remembered(dir), mine);
    }
    {
        Window win(dir);
        EXPECT_EQ(win.w->DictTable().Count(), 2);
        // On start-up the status line reads 词典 without the 已打开 prefix that follows a choice from
        // the menu.
        EXPECT_EQ(win.w->StatusLine(), "词典：mine.dict，2 个词条");
        win.Action("actionRestoreDictionary")->trigger();
        EXPECT_EQ(win.w->DictTable().Count(), 1);
        EXPECT_EQ(win.w->StatusLine(), "已恢复默认词典：dict.dict，1 个词条");
        EXPECT_EQ(Remembered(dir), "");
    }
    Window win(dir);
    EXPECT_EQ(win.w->DictionaryFile(), dir.Path() + "/data/dict.dict");
}

// Three unusable files are tried: one absent, one of zero bytes, and a directory named like a
// dictionary. Each must fail OpenDictionary, keep the one-entry shipped table, show one 提示 box,
// name both files in the status line and leave nothing remembered.
TEST(DictionaryMenu, AFileThatCannotBeReadKeepsThePresentDictionaryAndSaysWhy) {
    shelltest::ProgramDir dir;
    dir.Write("empty.dict", QByteArray());
    QDir(dir.Path()).mkdir("folder.dict");
    Window win(dir);
    for (const char* name : {"missing.dict", "empty.dict", "folder.dict"}) {
        // The box count before each attempt lets the loop check that exactly one more box was
        // shown per file.
        const int boxes = win.boxes.Calls().size();
        EXPECT_FALSE(win.w->OpenDictionary(dir.Path() + "/" + name)) << name;
        EXPECT_EQ(win.w->DictTable().Count(), 1) << name;
        EXPECT_EQ(win.w->DictionaryFile(), dir.Path() + "/data/dict.dict");
        EXPECT_TRUE(win.w->StatusLine().startsWith("无法使用这个词典，仍使用“dict.dict”。"))
            << win.w->StatusLine().toStdString();
        EXPECT_TRUE(win.w->StatusLine().contains(name));
        ASSERT_EQ(win.boxes.Calls().size(), boxes + 1);
        EXPECT_EQ(win.boxes.Calls().back().title, "提示");
        EXPECT_EQ(Remembered(dir), "");
    }
}

// A remembered file that has vanished is dropped quietly. No box is shown, the status line
// mentions the vanished file, and the setting is cleared so the next start does not try it again.
TEST(DictionaryMenu, ARememberedDictionaryThatIsGoneGivesWayToTheShippedOne) {
    shelltest::ProgramDir dir;
    Remember(dir, dir.Path() + "/gone.dict");
    Window win(dir);
    ASSERT_TRUE(win.loaded);
    EXPECT_EQ(win.w->DictTable().Count(), 1);
    EXPECT_TRUE(win.w->StatusLine().startsWith("词典：dict.dict，1 个词条（上次使用的词典"))
        << win.w->StatusLine().toStdString();
    EXPECT_TRUE(win.w->StatusLine().contains("gone.dict"));
    EXPECT_TRUE(win.boxes.Calls().isEmpty());
    EXPECT_EQ(Remembered(dir), "");

    // Only the shipped dictionary's absence ends the program, whatever was remembered.
    shelltest::ProgramDir bare(shelltest::ProgramDir::Missing);
    bare.Write("mine.dict", kTwoEntries);
    Remember(bare, bare.Path() + "/mine.dict");
    Window ended(bare);
    EXPECT_FALSE(ended.loaded);
    ASSERT_EQ(ended.boxes.Calls().size(), 1);
    EXPECT_EQ(ended.boxes.Calls().front().text, "词典文件损坏或丢失，请到官网下载完整安装包！");
}

// The openFolder seam returns success on its first call only, so the second trigger drives the
// failure wording of the status line.
TEST(DictionaryMenu, ShowsTheFolderOfTheDictionaryInUse) {
    shelltest::ProgramDir dir;
    QList<QUrl> opened;
    FrmMainSettings seams;
    seams.openFolder = [&](const QUrl& url) {
        opened.append(url);
        return opened.size() == 1;
    };
    Window win(dir, seams);
    win.Action("actionShowDictionaryFolder")->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.front(), QUrl::fromLocalFile(dir.Path() + "/data"));
    EXPECT_TRUE(win.w->StatusLine().startsWith("已打开词典所在的文件夹"));
    win.Action("actionShowDictionaryFolder")->trigger();
    EXPECT_TRUE(win.w->StatusLine().startsWith("无法打开文件夹"));
}

// The check dialog is found by object name and polled with WaitUntil rather than expected right
// after the trigger. Its read-only report and its copy button are then checked.
TEST(DictionaryMenu, TheCheckReportComesInADialogThatCanBeCopied) {
    shelltest::ProgramDir dir;
    dir.Write("data/dict.dict", kHarmful);
    Window win(dir);
    win.Action("actionCheckDictionary")->trigger();
    QDialog* dialog = nullptr;
    ASSERT_TRUE(test::WaitUntil([&] {
        dialog = win.w->findChild<QDialog*>("dictCheckDialog");
        return dialog != nullptr;
    }));
    auto* report = dialog->findChild<QPlainTextEdit*>("dictCheckReport");
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isReadOnly());
    EXPECT_TRUE(report->toPlainText().contains("第 1 行：单字词“一”"));
    EXPECT_TRUE(report->toPlainText().contains("共 1 个词条，发现 2 个问题"));
    EXPECT_TRUE(win.w->StatusLine().contains("发现 2 个问题")) << win.w->StatusLine().toStdString();
    // Clearing the clipboard first means the comparison cannot pass on text left there earlier.
    QApplication::clipboard()->clear();
    dialog->findChild<QPushButton*>("dictCheckCopy")->click();
    EXPECT_EQ(QApplication::clipboard()->text(), report->toPlainText());
    dialog->reject();

    // A dictionary that went away since it was loaded is told, not checked.
    QFile::remove(dir.Path() + "/data/dict.dict");
    const int boxes = win.boxes.Calls().size();
    win.Action("actionCheckDictionary")->trigger();
    ASSERT_TRUE(test::WaitUntil([&] { return win.boxes.Calls().size() > boxes; }));
    EXPECT_TRUE(win.w->StatusLine().startsWith("无法检查词典“dict.dict”"));
}
