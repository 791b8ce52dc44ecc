/*
 * A FrmMain is started against a local HTTP server that serves the announcement, and the time
 * Form_Load takes is measured. The ticker UserControl11 is then checked. A good body shows its
 * first item and link; an error status, an empty body or no answer leave the ticker hidden with
 * its default caption. A silent server is given up after the give-up time, and a click opens only
 * web links through the link opener. Started holds the program folder, the server, the window and
 * the measured start-up time.
 */
#include "ShellFixtures.h"

#include "shell/FrmMain.h"
#include "tests/support/LocalHttpServer.h"
#include "toolkit/OpenLink.h"
#include "widgets/UserControl1/UserControl1.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace rewrix;
using namespace std::chrono_literals;

namespace {

struct Started {
    // serve must set the server's answer before the window exists, because Form_Load makes the
    // request while loading.
    explicit Started(const std::function<void(LocalHttpServer&)>& serve,
                     std::chrono::milliseconds giveUp = 5s) {
        serve(server);
        FrmMainSettings settings = dir.Settings(giveUp);
        settings.announcement = server.Url();
        window = std::make_unique<FrmMain>(settings);
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(window->Form_Load());
        // Only Form_Load is timed, which includes the announcement request.
        startupMs = clock.elapsed();
    }
    // isVisibleTo asks about visibility within the window, so it works before the window itself is
    // shown.
    bool TickerShown() const {
        return window->ControlWindow("UserControl11")->isVisibleTo(window.get());
    }

    shelltest::ProgramDir dir;
    LocalHttpServer server;
    std::unique_ptr<FrmMain> window;
    qint64 startupMs = 0;
};

} // namespace

TEST(Announcement, AGoodBodyShowsItsFirstItemWithItsLinkAndKeepsItsTrailingLineBreak) {
    const QString body =
        QString::fromUtf8("新版发布,http://a.example/new;使用说明,https://b.example/\r\n");
    Started s([&](LocalHttpServer& server) {
        server.Answer(200, "text/plain; charset=utf-8", body.toUtf8());
    });
    EXPECT_TRUE(s.TickerShown());
    EXPECT_EQ(s.window->UserControl11->Caption(), body);
    EXPECT_EQ(s.window->UserControl11->LabelText(), "新版发布");
    EXPECT_EQ(s.window->UserControl11->href(), "http://a.example/new");
    // The request must ask for this fixed path on the server.
    EXPECT_TRUE(s.server.LastRequest().startsWith("GET /software/wyc/info.txt "));
}

TEST(Announcement, FailuresLeaveTheTickerHidden) {
    const struct {
        const char* name;
        std::function<void(LocalHttpServer&)> serve;
        std::chrono::milliseconds giveUp;
    } cases[] = {
        {"404 with a body",
         [](LocalHttpServer& s) { s.Answer(404, "text/plain", "没有,http://x.example/"); }, 5s},
        {"500", [](LocalHttpServer& s) { s.Answer(500, "text/html", "<h1>error</h1>"); }, 5s},
        {"an empty body", [](LocalHttpServer& s) { s.Answer(200, "text/plain", ""); }, 5s},
        {"a server that never answers", [](LocalHttpServer& s) { s.NeverAnswer(); }, 1500ms},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Started s(c.serve, c.giveUp);
        EXPECT_FALSE(s.TickerShown());
        EXPECT_EQ(s.window->UserControl11->Caption(), "Label2");
        // Exactly one request is made, including after failures.
        EXPECT_EQ(s.server.Requests(), 1);
        // Start-up gives up on time: the window can be shown within about the give-up time.
        EXPECT_LT(s.startupMs, c.giveUp.count() + 3000);
    }
}

TEST(Announcement, AServerThatNeverAnswersIsGivenUpAfterTheGiveUpTime) {
    Started s([](LocalHttpServer& server) { server.NeverAnswer(); }, 1500ms);
    // The lower bound shows start-up waited about the full 1500 ms instead of failing at once; the
    // upper bound shows it did not wait much longer.
    EXPECT_GE(s.startupMs, 1400);
    EXPECT_LT(s.startupMs, 4500);
    EXPECT_FALSE(s.TickerShown());
}

TEST(Announcement, AClickOpensOnlyWebLinks) {
    Started s([](LocalHttpServer& server) {
        server.Answer(200, "text/plain", "公告,http://a.example/");
    });
    FrmMain& w = *s.window;
    // The window is shown and exposed so the synthetic click at 615 is delivered to the ticker.
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QList<QUrl> opened;
    // The recording opener replaces the real one, and the previous opener is put back after the
    // loop.
    const LinkOpener previous = SetLinkOpener([&](const QUrl& url) {
        opened.append(url);
        return true;
    });
    const struct {
        const char* caption;
        const char* opens; // empty: nothing opens
    } cases[] = {
        {"公告,http://a.example/x", "http://a.example/x"},
        {"公告,https://b.example/p?q=1", "https://b.example/p?q=1"},
        {"公告,file:///etc/passwd", ""},
        {"公告,/usr/bin/xterm", ""},
        {"公告,calc.exe", ""},
        {"公告,javascript:alert(1)", ""},
        {"公告,mailto:a@b.example", ""},
    };
    QWidget* ticker = w.ControlWindow("UserControl11");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.caption);
        opened.clear();
        // Changing the caption changes the link a click opens, so one started window serves every
        // case.
        w.UserControl11->SetCaption(QString::fromUtf8(c.caption));
        QTest::mouseClick(ticker, Qt::LeftButton, {}, QPoint(5, 5));
        // An empty opens string means the click must open nothing.
        if (*c.opens) {
            EXPECT_EQ(opened, QList<QUrl>{QUrl(QString::fromUtf8(c.opens))});
        } else {
            EXPECT_TRUE(opened.isEmpty());
        }
    }
    SetLinkOpener(previous);
}
