/*
 * Exercises BrowserPane and ScriptBridge in a real engine, driven by local files, data: URLs and
 * loopback ports that nothing listens on. Navigate returns at once, and the tests poll
 * GetLoadState through WaitUntil, which keeps processing events. Once a load fails, the pane
 * either stays Failed or, if a fallback name was set, emits FallbackShown and draws its own page.
 * ScriptBridge::Run needs a Loaded pane. It reports Ok, ScriptError, PageNotLoaded or NoAnswer,
 * and drops any answer that arrives after its time limit.
 */
#include "PaneWaiting.h"
#include "toolkit/BrowserPane.h"
#include "toolkit/ScriptBridge.h"

#include <QImage>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <gtest/gtest.h>

using namespace rewrix;
using namespace rewrix::testing;
using namespace std::chrono_literals;
using Status = ScriptAnswer::Status;

namespace {

// A port on the loopback address that nothing listens on.
quint16 ClosedLoopbackPort() {
    // Listening on port 0 makes the OS pick a free port. Closing the probe leaves that port with
    // no listener, so a later connection to it fails.
    QTcpServer probe;
    EXPECT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

// The QFile closes, and so flushes, when it goes out of scope at return. The path is returned even
// if open failed, because EXPECT_TRUE only records the failure.
QString WritePage(QTemporaryDir& dir, const QString& name, const QByteArray& html) {
    const QString path = dir.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(html);
    return path;
}

// qGray weights red, green and blue into one 0–255 value. Pure black (0) counts as dark, while
// mid-grey (128,128,128) gives 128 and does not.
int DarkPixels(const QImage& image) {
    int dark = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                ++dark;
            }
        }
    }
    return dark;
}

} // namespace

// Navigate turns a plain local path into a file URL and returns while the load is still under way.
TEST(BrowserPane, NavigateReturnsAtOnceAndLoadsALocalPath) {
    QTemporaryDir dir;
    const QString path =
        WritePage(dir, "page.html", "<!DOCTYPE html><title>t</title><p id=p>本地页面</p>");
    BrowserPane pane;
    pane.Navigate(path);
    EXPECT_EQ(pane.GetLoadState(), BrowserPane::LoadState::Loading);
    EXPECT_EQ(pane.RequestedUrl(), QUrl::fromLocalFile(path));
    ASSERT_TRUE(WaitUntil([&] { return pane.GetLoadState() == BrowserPane::LoadState::Loaded; }));
    EXPECT_EQ(Eval(pane, "document.getElementById('p').textContent").toString(), "本地页面");
}

// No fallback name is set here, so the failed load leaves the pane on Failed without its own page.
TEST(BrowserPane, MissingLocalFileFailsToLoad) {
    QTemporaryDir dir;
    BrowserPane pane;
    pane.Navigate(dir.filePath("absent.html"));
    ASSERT_TRUE(WaitUntil([&] { return pane.GetLoadState() == BrowserPane::LoadState::Failed; }));
    EXPECT_FALSE(pane.ShowingFallback());
}

// The widget is sized and shown so that grab() has real pixels to read. The address only has to be
// unreachable; the path in it is never fetched.
TEST(BrowserPane, UnreachableProductPageShowsOurOwnPage) {
    BrowserPane pane;
    pane.resize(420, 160);
    pane.show();
    pane.SetFallbackName("Rewrix");
    QSignalSpy shown(&pane, &BrowserPane::FallbackShown);
    const QString address =
        QString("http://127.0.0.1:%1/software/wyc/wyc.html").arg(ClosedLoopbackPort());
    pane.Navigate(address);
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
    EXPECT_TRUE(pane.ShowingFallback());
    EXPECT_EQ(pane.GetLoadState(), BrowserPane::LoadState::Failed);
    EXPECT_EQ(pane.RequestedUrl(), QUrl(address));
    EXPECT_EQ(pane.title(), "Rewrix");

    QString html;
    // toHtml answers asynchronously, so the callback fills html and the test polls until it is
    // non-empty.
    pane.page()->toHtml([&](const QString& h) { html = h; });
    ASSERT_TRUE(WaitUntil([&] { return !html.isEmpty(); }));
    EXPECT_TRUE(html.contains("<h1>Rewrix</h1>"));

    // The page really is drawn on the offscreen platform: the dark title shows up.
    ASSERT_TRUE(WaitUntil([&] { return DarkPixels(pane.grab().toImage()) > 50; }, 10000));
}

// The short pause gives a late fallback time to appear, if one were going to replace a page that
// loaded.
TEST(BrowserPane, ReachablePageIsNotReplacedByTheFallback) {
    QTemporaryDir dir;
    const QString path = WritePage(dir, "ok.html", "<!DOCTYPE html><title>ok</title>");
    BrowserPane pane;
    pane.SetFallbackName("Rewrix");
    ASSERT_TRUE(LoadAndWait(pane, path));
    Pause(200);
    EXPECT_FALSE(pane.ShowingFallback());
    EXPECT_EQ(pane.title(), "ok");
}

// Arrays come back as QVariantList with mixed types kept. undefined comes back as Ok with an
// invalid QVariant. A thrown Error gives ScriptError with its message. A syntax error is only
// required not to be Ok.
TEST(ScriptBridge, ReturnsTheScriptsValueOrItsError) {
    BrowserPane pane;
    ASSERT_TRUE(LoadAndWait(pane, "data:text/html,<p>x</p>"));

    ScriptAnswer answer = ScriptBridge::Run(pane, "return [1 + 1, 'двa字', true];", 5s);
    ASSERT_EQ(answer.status, Status::Ok);
    EXPECT_EQ(answer.value.toList(), (QVariantList{2, "двa字", true}));

    answer = ScriptBridge::Run(pane, "return undefined;", 5s);
    EXPECT_EQ(answer.status, Status::Ok);
    EXPECT_FALSE(answer.value.isValid());

    answer = ScriptBridge::Run(pane, "throw new Error('boom');", 5s);
    EXPECT_EQ(answer.status, Status::ScriptError);
    EXPECT_EQ(answer.error, "boom");

    answer = ScriptBridge::Run(pane, "return (;", 5s);
    EXPECT_NE(answer.status, Status::Ok);
}

// A pane showing the fallback counts as not loaded even though a page is drawn, so scripts never
// run in the fallback page.
TEST(ScriptBridge, RefusesAPaneWithoutALoadedPage) {
    BrowserPane never;
    EXPECT_EQ(ScriptBridge::Run(never, "return 1;", 1s).status, Status::PageNotLoaded);

    BrowserPane failed;
    failed.Navigate(QString("http://127.0.0.1:%1/").arg(ClosedLoopbackPort()));
    ASSERT_TRUE(WaitUntil([&] { return failed.GetLoadState() == BrowserPane::LoadState::Failed; }));
    EXPECT_EQ(ScriptBridge::Run(failed, "return 1;", 1s).status, Status::PageNotLoaded);

    BrowserPane fallback;
    fallback.SetFallbackName("Rewrix");
    QSignalSpy shown(&fallback, &BrowserPane::FallbackShown);
    fallback.Navigate(QString("http://127.0.0.1:%1/").arg(ClosedLoopbackPort()));
    ASSERT_TRUE(WaitUntil([&] { return shown.count() > 0; }));
    EXPECT_EQ(ScriptBridge::Run(fallback, "return 1;", 1s).status, Status::PageNotLoaded);
}

// The script blocks the page for 1500 ms against a 200 ms limit. NoAnswer must come back well
// before the script ends, and the later 'next' run proves that the stale 'late' reply was dropped.
TEST(ScriptBridge, GivesUpOnABusyPageAndIgnoresItsLateAnswer) {
    BrowserPane pane;
    ASSERT_TRUE(LoadAndWait(pane, "data:text/html,<p>x</p>"));
    QElapsedTimer clock;
    clock.start();
    const ScriptAnswer late = ScriptBridge::Run(
        pane, "var t = Date.now(); while (Date.now() - t < 1500) {} return 'late';", 200ms);
    EXPECT_EQ(late.status, Status::NoAnswer);
    EXPECT_LT(clock.elapsed(), 1400);

    // Once the page is free again it answers as usual; the stale answer went nowhere.
    const ScriptAnswer next = ScriptBridge::Run(pane, "return 'next';", 5s);
    ASSERT_EQ(next.status, Status::Ok);
    EXPECT_EQ(next.value.toString(), "next");
}

// The timer fires from the event processing inside Run, which deletes the pane 200 ms into a 10 s
// wait.
TEST(ScriptBridge, APaneDestroyedWhileWaitingEndsTheWait) {
    auto* pane = new BrowserPane;
    ASSERT_TRUE(LoadAndWait(*pane, "data:text/html,<p>x</p>"));
    QTimer::singleShot(200, [pane] { delete pane; });
    QElapsedTimer clock;
    clock.start();
    const ScriptAnswer answer = ScriptBridge::Run(
        *pane, "var t = Date.now(); while (Date.now() - t < 1000) {} return 1;", 10s);
    EXPECT_EQ(answer.status, Status::NoAnswer);
    EXPECT_LT(clock.elapsed(), 5000); // it did not sit out the whole time limit
}
