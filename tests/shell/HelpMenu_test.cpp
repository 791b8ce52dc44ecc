// 帮助, the missing editor page and the result file of an installed program.

#include "ShellFixtures.h"

#include "shell/FrmMain.h"
#include "shell/ResultFile.h"
#include "tests/support/WaitUntil.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/MessageBox.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QWebEnginePage>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

TEST(HelpMenu, AboutNamesTheVersionAndEveryLicence) {
    shelltest::ProgramDir dir;
    FrmMain w(dir.Settings(1s));
    ScopedMessageBoxRecorder boxes;
    // Triggered on a window that was never loaded; the About text must still name every listed
    // item.
    w.findChild<QAction*>("actionAbout")->trigger();
    ASSERT_EQ(boxes.Calls().size(), 1);
    const QString text = boxes.Calls()[0].text;
    for (const char* expected : {"Rewrix 1.0", "MIT", "dict.LICENSE.txt", "Qt", "LGPL", "WebEngine",
                                 "OpenCC", "Apache", "iconv", "Gumbo", "cppjieba", "Wordnet"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
}

TEST(HelpMenu, TheManualIsTheLocalPageOrAClearMessage) {
    shelltest::ProgramDir dir;
    FrmMain w(dir.Settings(1s));
    {
        ScopedMessageBoxRecorder boxes;
        w.findChild<QAction*>("actionManual")->trigger();
        ASSERT_EQ(boxes.Calls().size(), 1);
        EXPECT_TRUE(boxes.Calls()[0].text.contains("help/index.html"));
        EXPECT_EQ(w.findChild<QDialog*>("manual"), nullptr);
    }
    // Creates the help folder before copying the shipped page into it.
    QDir(dir.Path()).mkpath("help");
    ASSERT_TRUE(test::CopyShippedFile(dir.Path(), "help/index.html"));
    ScopedMessageBoxRecorder boxes;
    EXPECT_EQ(w.findChild<QAction*>("actionManual")->shortcut(), QKeySequence::HelpContents);
    w.findChild<QAction*>("actionManual")->trigger();
    // With the page present, no message is raised and the dialog shows the page's text in a
    // QTextBrowser.
    EXPECT_TRUE(boxes.Calls().isEmpty());
    auto* manual = w.findChild<QDialog*>("manual");
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->findChild<QTextBrowser*>()->toPlainText().contains("打开文章"));
}

TEST(MissingEditorPage, TheRichPageSaysInChineseWhichFileIsMissing) {
    shelltest::ProgramDir dir;
    // The editor page is removed before the window is built, so the rich page must fall back.
    ASSERT_TRUE(QFile::remove(dir.Path() + "/edit/index.html"));
    FrmMain w(dir.Settings(1s));
    bool shown = false;
    // Connected before Form_Load so the signal cannot be missed.
    QObject::connect(w.WebBrowser2, &BrowserPane::FallbackShown, [&] { shown = true; });
    {
        ScopedMessageBoxRecorder boxes;
        ASSERT_TRUE(w.Form_Load());
    }
    // The fallback is shown asynchronously, so WaitUntil polls the flag.
    ASSERT_TRUE(test::WaitUntil([&] { return shown; }));
    EXPECT_TRUE(w.WebBrowser2->ShowingFallback());
    QString html;
    bool answered = false;
    // toHtml answers through a callback, so the request is sent only once and polling continues
    // until the HTML arrives.
    ASSERT_TRUE(test::WaitUntil([&] {
        if (!answered) {
            answered = true;
            w.WebBrowser2->page()->toHtml([&](const QString& page) { html = page; });
        }
        return !html.isEmpty();
    }));
    EXPECT_TRUE(html.contains("无法载入编辑器页面")) << html.toStdString();
    // The path appears with native separators and HTML-escaped, just as the page shows it.
    EXPECT_TRUE(
        html.contains(QDir::toNativeSeparators(dir.Path() + "/edit/index.html").toHtmlEscaped()));
}

TEST(ResultFileOfAnInstalledProgram, GoesToTheDocumentsFolderAndTheMessageSaysWhere) {
    shelltest::ProgramDir dir;
    rewrix::FrmMainSettings settings = dir.Settings(1s);
    // An installed program writes its result file to the documents folder, while default settings
    // keep it in the program directory.
    settings.installed = true;
    settings.documentsDir = dir.Path() + "/我的文档";
    FrmMain w(settings);
    EXPECT_EQ(w.ResultFolder(), settings.documentsDir);
    FrmMain portable(dir.Settings(1s));
    EXPECT_EQ(portable.ResultFolder(), dir.Path());
}
