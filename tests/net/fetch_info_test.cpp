/*
 * Tests FetchInfo against a local HTTP server, with Ticker recording whether the ticker was shown
 * and which captions it was given. FetchInfo is called synchronously and returns once it has the
 * answer or has given up. A good body becomes the caption, decoded by its charset label, then as
 * UTF-8, then as code page 936. Error statuses, empty bodies, silent servers, closed ports and
 * non-web addresses all leave the ticker hidden. The last test checks that the wait inside
 * FetchInfo keeps the event loop running and lets the thread sleep.
 */
#include "shell/FetchInfo.h"

#include "WaitFor.h"
#include "tests/support/LocalHttpServer.h"

#include <QAbstractEventDispatcher>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

using namespace rewrix;

using namespace std::chrono_literals;

namespace {

// Stands in for the ticker: remembers what it was told.
struct Ticker {
    bool shown = false;
    QStringList captions;
    // The callbacks capture this, so the Ticker must outlive any use of the InfoTarget.
    InfoTarget Target() {
        return {[this] { shown = true; }, [this](const QString& c) { captions.append(c); }};
    }
};

TEST(FetchInfo, DefaultsToOurAnnouncementAndTenSeconds) {
    EXPECT_EQ(kFetchInfoGiveUp, 10s);
    EXPECT_TRUE(kSiteAddress.endsWith('/'));
    EXPECT_EQ(AnnouncementAddress(), QUrl(kSiteAddress + "software/wyc/info.txt"));
    EXPECT_EQ(ProductPageAddress(), QUrl(kSiteAddress + "software/wyc/wyc.html"));
    EXPECT_EQ(AnnouncementAddress().scheme(), "http");
}

TEST(FetchInfo, AGoodBodyBecomesTheCaptionUnchanged) {
    const QString body =
        QString::fromUtf8("新版发布,http://a.example/;使用说明,https://b.example/\r\n");
    LocalHttpServer server;
    server.Answer(200, "text/plain", body.toUtf8());
    Ticker ticker;
    FetchInfo(ticker.Target(), server.Url(), 5s);
    EXPECT_TRUE(ticker.shown);
    EXPECT_EQ(ticker.captions, QStringList{body});
    EXPECT_TRUE(server.LastRequest().startsWith("GET /software/wyc/info.txt "));
}

TEST(FetchInfo, DecodesByCharsetThenUtf8ThenCodePage936) {
    const QString text = QString::fromUtf8("公告,http://a.example/");
    const QByteArray gbk = "\xb9\xab\xb8\xe6,http://a.example/";
    const struct {
        const char* name;
        QByteArray contentType;
        QByteArray body;
    } cases[] = {
        {"GBK with charset=gbk", "text/plain; charset=gbk", gbk},
        {"UTF-8 without charset", "text/plain", text.toUtf8()},
        {"GBK without charset", "text/plain", gbk},
        {"GBK without Content-Type", "", gbk},
    };
    // All four bodies, whether labelled, unlabelled or sent without a Content-Type, must give the
    // same caption.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        server.Answer(200, c.contentType, c.body);
        Ticker ticker;
        FetchInfo(ticker.Target(), server.Url(), 5s);
        EXPECT_EQ(ticker.captions, QStringList{text});
    }
}

TEST(FetchInfo, AFailureOrAnEmptyBodyLeavesTheTickerHidden) {
    const struct {
        const char* name;
        int status;
        QByteArray body;
    } cases[] = {
        {"not found", 404, "<html>Not Found</html>"},
        {"server error", 500, "oops,http://a.example/"},
        {"empty body", 200, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server;
        server.Answer(c.status, "text/html", c.body);
        Ticker ticker;
        FetchInfo(ticker.Target(), server.Url(), 5s);
        // Exactly one request is made, so a failure is not retried.
        EXPECT_EQ(server.Requests(), 1);
        EXPECT_FALSE(ticker.shown);
        EXPECT_TRUE(ticker.captions.isEmpty());
    }
}

TEST(FetchInfo, GivesUpOnASilentServerAndAbortsTheRequest) {
    LocalHttpServer server;
    server.NeverAnswer();
    Ticker ticker;
    FetchInfo(ticker.Target(), server.Url(), 300ms);
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_FALSE(ticker.shown);
    // The 300 ms give-up aborts the request. The server sees this as one hang-up, and WaitFor
    // gives the close time to arrive.
    EXPECT_TRUE(WaitFor([&] { return server.Hangups() == 1; }));
}

TEST(FetchInfo, AClosedPortFailsWithoutWaitingForTheGiveUp) {
    Ticker ticker;
    QElapsedTimer clock;
    clock.start();
    FetchInfo(ticker.Target(), QUrl(QString("http://127.0.0.1:%1/info.txt").arg(ClosedPort())),
              30s);
    // 15 s is half the 30 s give-up, so passing shows that the refusal, not the timeout, ended the
    // fetch.
    EXPECT_LT(clock.elapsed(), 15000);
    EXPECT_FALSE(ticker.shown);
}

TEST(FetchInfo, ANonWebAddressIsAFailure) {
    Ticker ticker;
    FetchInfo(ticker.Target(), QUrl("file:///etc/hostname"), 30s);
    EXPECT_FALSE(ticker.shown);
}

TEST(FetchInfo, ReadsAtMost64KiB) {
    QByteArray body = "first,http://a.example/;";
    body += QByteArray(200 * 1024, 'x');
    LocalHttpServer server;
    server.Answer(200, "text/plain", body);
    Ticker ticker;
    FetchInfo(ticker.Target(), server.Url(), 5s);
    ASSERT_EQ(ticker.captions.size(), 1);
    // The body is more than 200 KiB, but only its first 64 KiB reach the caption; they are
    // compared as Latin-1 because every byte is ASCII.
    EXPECT_EQ(ticker.captions.front(), QString::fromLatin1(body.left(64 * 1024)));
}

TEST(FetchInfo, TheWindowsEventsFlowAndTheWaitSleeps) {
    LocalHttpServer server;
    server.Answer(200, "text/plain", "a,http://a.example/", 300);
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);
    // A wait that spins on processing events never lets the thread block.
    int blocks = 0;
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     &timer, [&] { ++blocks; });
    Ticker ticker;
    FetchInfo(ticker.Target(), server.Url(), 5s);
    EXPECT_TRUE(ticker.shown);
    // A 20 ms timer must tick at least three times during the fetch, which shows events keep
    // flowing. aboutToBlock must also fire at least three times, which shows the wait sleeps
    // between events.
    EXPECT_GE(ticks, 3);
    EXPECT_GE(blocks, 3);
}

} // namespace
