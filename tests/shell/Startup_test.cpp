/*
 * Drives the window's start-up through Form_Load and RunRewrix. A missing or unreadable dictionary
 * ends the start with one message and no window, while an empty dictionary or a missing editor
 * page still start. The shipped dictionary and a good skin are applied, the pages load while
 * events keep flowing during the announcement wait, and closing the window ends the program with
 * status 0. Each case uses its own ProgramDir and records message boxes. LocalHttpServer stands in
 * for the announcement address so that its requests can be counted.
 */
#include "ShellFixtures.h"

#include "shell/FrmMain.h"
#include "shell/RunRewrix.h"
#include "tests/support/LocalHttpServer.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/MessageBox.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QGroupBox>
#include <QTimer>
#include <gtest/gtest.h>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

// The exact words, title, icon and button the user must get when the dictionary can't be used.
const QString kMissingDictionary = QStringLiteral("词典文件损坏或丢失，请到官网下载完整安装包！");

// Counts the times a window is shown.
class ShowCounter : public QObject {
public:
    explicit ShowCounter(QWidget* window) { window->installEventFilter(this); }
    int shows = 0;

protected:
    // Counts only Show events; returning false lets every event go on to the window.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            ++shows;
        }
        return false;
    }
};

} // namespace

TEST(Startup, WithoutTheDictionaryTellsTheUserOnceAndEndsWithoutShowingTheWindow) {
    const struct {
        const char* name;
        shelltest::ProgramDir::Dictionary dictionary;
        // directoryInstead puts a directory where the file should be; readerThrows swaps the
        // loader for one that throws.
        bool directoryInstead;
        bool readerThrows;
    } cases[] = {
        {"no dict.dict", shelltest::ProgramDir::Missing, false, false},
        {"a directory named dict.dict", shelltest::ProgramDir::Missing, true, false},
        // A load that fails outright must not leave an empty table and no word.
        {"a dictionary whose read throws", shelltest::ProgramDir::Small, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ProgramDir dir(c.dictionary);
        if (c.directoryInstead) {
            QDir(dir.Path()).mkpath("data/dict.dict");
        }
        LocalHttpServer server;
        // A server that does answer, so any announcement request made during the failed start
        // would show in Requests().
        server.Answer(200, "text/plain", "公告,http://a.example/");
        FrmMainSettings settings = dir.Settings();
        settings.announcement = server.Url();
        if (c.readerThrows) {
            settings.loadDictionary = [](const std::filesystem::path&) -> engine::DictTable {
                throw std::bad_alloc();
            };
        }

        ScopedMessageBoxRecorder boxes;
        FrmMain window(settings);
        ShowCounter counter(&window);
        // Form_Load reports the failure by returning false, after exactly one box.
        EXPECT_FALSE(window.Form_Load());
        ASSERT_EQ(boxes.Calls().size(), 1);
        EXPECT_EQ(boxes.Calls()[0].text, kMissingDictionary);
        EXPECT_EQ(boxes.Calls()[0].title, "提示");
        EXPECT_EQ(boxes.Calls()[0].icon, QMessageBox::Information);
        EXPECT_EQ(boxes.Calls()[0].buttons, QMessageBox::Ok);
        EXPECT_EQ(counter.shows, 0);
        EXPECT_FALSE(window.isVisible());
        // Start-up went no further: no announcement was asked for.
        EXPECT_EQ(server.Requests(), 0);

        // The program's main path ends with a failure status.
        EXPECT_EQ(RunRewrix(settings, [](FrmMain&) { ADD_FAILURE() << "window shown"; }), 1);
        // RunRewrix starts its own window on the same settings and shows the message a second
        // time.
        EXPECT_EQ(boxes.Calls().size(), 2);
    }
}

TEST(Startup, StartsNormallyWithAnEmptyDictionaryOrWithoutTheEditorPage) {
    const struct {
        const char* name;
        shelltest::ProgramDir::Dictionary dictionary;
        bool editorPage;
        int entries;
    } cases[] = {
        {"an empty dictionary", shelltest::ProgramDir::Empty, true, 0},
        {"no editor page", shelltest::ProgramDir::Small, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        shelltest::ProgramDir dir(c.dictionary);
        if (!c.editorPage) {
            QDir(dir.Path() + "/edit").removeRecursively();
        }
        ScopedMessageBoxRecorder boxes;
        FrmMain window(dir.Settings());
        EXPECT_TRUE(window.Form_Load());
        EXPECT_TRUE(boxes.Calls().isEmpty());
        // 0 entries for the empty file, 1 for the small dictionary's single line.
        EXPECT_EQ(window.DictTable().Count(), c.entries);
        // Frame2 is visible after start and Frame1 is hidden.
        EXPECT_TRUE(window.Frame2->isVisibleTo(&window));
        EXPECT_FALSE(window.Frame1->isVisibleTo(&window));
        EXPECT_EQ(window.ProgressBar1->Text(), "等待中...");
    }
}

TEST(Startup, TheShippedDictionaryIsLoaded) {
    // Only the settings of the temporary directory are kept, with programDir pointed at the
    // shipped files.
    FrmMainSettings settings = shelltest::ProgramDir().Settings();
    settings.programDir = QStringLiteral(REWRIX_PROGRAM_DIR);
    FrmMain window(settings);
    ASSERT_TRUE(window.Form_Load());
    // Every line of the shipped file, each ending in CR LF, is an entry.
    QFile shipped(QStringLiteral(REWRIX_PROGRAM_DIR "/data/dict.dict"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    // Each CR LF ends one line, so the number of pairs equals the number of entries.
    const qsizetype lines = shipped.readAll().count("\r\n");
    EXPECT_GT(lines, 0);
    EXPECT_EQ(window.DictTable().Count(), lines);
    // The shipped skin was set on the whole application, so it is cleared for the tests that
    // follow.
    qApp->setStyleSheet(QString());
}

TEST(Startup, TheSkinOfTheProgramDirectoryIsAppliedAndABrokenOneIgnored) {
    const QByteArray good = "/* test skin */ QPushButton { color: #123456; }\n";
    const struct {
        const char* name;
        QByteArray skin;
        bool write;
        QString sheet;
    } cases[] = {
        {"a good skin", good, true, QString::fromUtf8(good)},
        {"no skin file", {}, false, QString()},
        {"a skin Qt cannot parse", "QPushButton { color: ", true, QString()},
        {"a skin that is not UTF-8", "QPushButton { color: red; } /* \xff\xfe */", true, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before each case, so a sheet left by the previous case cannot pass for this one.
        qApp->setStyleSheet(QString());
        shelltest::ProgramDir dir;
        if (c.write) {
            dir.Write("skinh.she", c.skin);
        }
        ScopedMessageBoxRecorder boxes;
        FrmMain window(dir.Settings());
        EXPECT_TRUE(window.Form_Load());
        EXPECT_TRUE(boxes.Calls().isEmpty());
        // A good skin is applied word for word; an unparsable or non-UTF-8 one leaves the sheet
        // empty, and no box appears.
        EXPECT_EQ(qApp->styleSheet(), c.sheet);
    }
    qApp->setStyleSheet(QString());
}

TEST(Startup, PagesAndPanesAreSetUpBeforeTheAnnouncementWaitWhileEventsFlow) {
    shelltest::ProgramDir dir;
    LocalHttpServer server;
    server.Answer(200, "text/plain", "公告,http://a.example/", 400);
    FrmMainSettings settings = dir.Settings();
    settings.announcement = server.Url();
    FrmMain window(settings);

    // A timer fires during the wait only if the window's events flow meanwhile.
    struct Seen {
        bool fired = false, richHidden = false, tickerHidden = false, panesLoading = false;
        QString barText;
    } seen;
    // Fires at 100 ms, while Form_Load is still waiting for the announcement. It records the state
    // then, which shows what was set up before the wait.
    QTimer::singleShot(100, &window, [&] {
        seen.fired = true;
        seen.richHidden = !window.Frame1->isVisibleTo(&window);
        seen.tickerHidden = !window.ControlWindow("UserControl11")->isVisibleTo(&window);
        seen.panesLoading = window.WebBrowser1->GetLoadState() != BrowserPane::LoadState::Empty &&
                            window.WebBrowser2->GetLoadState() != BrowserPane::LoadState::Empty;
        seen.barText = window.ProgressBar1->Text();
    });
    ASSERT_TRUE(window.Form_Load());
    EXPECT_TRUE(seen.fired);
    EXPECT_TRUE(seen.richHidden);
    EXPECT_TRUE(seen.tickerHidden);
    EXPECT_TRUE(seen.panesLoading);
    EXPECT_EQ(seen.barText, "等待中...");
    // The ticker that was hidden during the wait is visible once Form_Load has returned.
    EXPECT_TRUE(window.ControlWindow("UserControl11")->isVisibleTo(&window));
}

TEST(Startup, AnUnreachableProductPageShowsOurOwnPage) {
    shelltest::ProgramDir dir;
    FrmMain window(dir.Settings());
    ASSERT_TRUE(window.Form_Load());
    QDeadlineTimer deadline(20000);
    while (!window.WebBrowser1->ShowingFallback() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    EXPECT_TRUE(window.WebBrowser1->ShowingFallback());
}

TEST(Startup, ClosingTheWindowEndsTheProgram) {
    shelltest::ProgramDir dir;
    bool shown = false;
    const int status = RunRewrix(dir.Settings(), [&](FrmMain& window) {
        shown = window.isVisible();
        // The close is queued for the event loop, so RunRewrix's loop is already running when it
        // arrives and its exit status can be read.
        QTimer::singleShot(0, &window, [&window] { window.close(); });
    });
    EXPECT_TRUE(shown);
    EXPECT_EQ(status, 0);
}
