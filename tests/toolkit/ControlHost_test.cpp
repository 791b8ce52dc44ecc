/*
 * Checks ControlHost, which carries an owner-drawn control on a Qt widget. Resizing gives the
 * control a surface and a Resized call; the control paints that surface and calls Present, and the
 * host shows the last picture presented. Recorder fills its surface with one colour and logs each
 * call the host makes, so the tests compare the log and the window's pixels. The host also turns
 * Qt mouse and key events into the toolkit's button, shift and key codes, takes a Region as its
 * window mask, and signals property notices. The ManualClock tests check that timers fire only
 * when the clock is advanced.
 */
#include "tests/support/HostLog.h"
#include "toolkit/Clock.h"
#include "toolkit/ControlHost.h"
#include "toolkit/OwnerDrawnControl.h"
#include "toolkit/SystemColours.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace rewrix;

namespace {

// A control that fills itself with one colour and records what the host told it.
class Recorder : public OwnerDrawnControl {
public:
    explicit Recorder(ControlSite& site) : site_(site) {}
    // Logs the new surface size and repaints with the current colour, so the new surface carries
    // the last colour drawn.
    void Resized() override {
        calls.push_back("Resized " + std::to_string(site_.GetSurface().Width()) + "x" +
                        std::to_string(site_.GetSurface().Height()));
        Draw(colour);
    }
    // Remembers the colour so a later resize repaints it, fills the whole surface and presents it.
    void Draw(Colour c) {
        colour = c;
        site_.GetSurface().FillRect(site_.GetSurface().GetRect(), c);
        site_.Present();
    }
    void MouseDown(int button, int shift, int x, int y) override {
        calls.push_back("Down " + std::to_string(button) + " " + std::to_string(shift) + " " +
                        std::to_string(x) + "," + std::to_string(y));
    }
    void MouseUp(int button, int, int x, int y) override {
        calls.push_back("Up " + std::to_string(button) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void KeyDown(int key, int shift) override {
        calls.push_back("KeyDown " + std::to_string(key) + " " + std::to_string(shift));
    }
    void KeyPress(int ch) override { calls.push_back("KeyPress " + std::to_string(ch)); }
    void KeyUp(int key, int) override { calls.push_back("KeyUp " + std::to_string(key)); }
    void EnabledChanged(bool on) override { calls.push_back(on ? "Enabled" : "Disabled"); }

    std::vector<std::string> calls;
    Colour colour = Rgb(0, 0, 255);

private:
    ControlSite& site_;
};

class ControlHostTest : public testing::Test {
protected:
    // Each test runs with the classic system colours; TearDown puts the palette source back so
    // later tests are unaffected.
    void SetUp() override { SetSystemColourSource(SystemColourSource::Classic); }
    void TearDown() override { SetSystemColourSource(SystemColourSource::Palette); }
};

} // namespace

TEST_F(ControlHostTest, ResizeGivesTheControlANewSurfaceAndTheBackImagePaintsTheWindow) {
    ControlHost host("Recorder1");
    Recorder control(host);
    host.SetControl(&control);
    host.ResizeControl(40, 10);
    ASSERT_EQ(control.calls, std::vector<std::string>{"Resized 40x10"});
    host.ResizeControl(40, 10); // no change, no call
    EXPECT_EQ(control.calls.size(), 1u);

    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    control.Draw(Rgb(10, 200, 30));
    const QImage shown = host.grab().toImage();
    // (39, 9) is the last pixel of the 40 by 10 surface, so the fill covered the whole area.
    EXPECT_EQ(shown.pixelColor(39, 9), QColor(10, 200, 30));
    EXPECT_EQ(host.DisplayName(), "Recorder1");
}

TEST_F(ControlHostTest, RegionBecomesTheWindowShape) {
    ControlHost host("Recorder1");
    host.ResizeControl(40, 20);
    host.SetWindowRegion(Region::FromRoundRect({0, 0, 40, 20}, 10, 10));
    // With 10 by 10 rounding, the corner point (0, 0) falls outside the shape, while (0, 10),
    // halfway down the left edge, is inside; x = 40 is one past the right edge.
    EXPECT_FALSE(host.mask().contains(QPoint(0, 0)));
    EXPECT_TRUE(host.mask().contains(QPoint(20, 10)));
    EXPECT_TRUE(host.mask().contains(QPoint(0, 10)));
    EXPECT_FALSE(host.mask().contains(QPoint(40, 10)));
    EXPECT_EQ(host.WindowRegion(), Region::FromRoundRect({0, 0, 40, 20}, 10, 10));
}

TEST_F(ControlHostTest, PresentsInsideABusyLoopAtABoundedRateAndTheLastPictureShows) {
    ControlHost host("Recorder1");
    Recorder control(host);
    host.SetControl(&control);
    host.ResizeControl(30, 8);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QApplication::processEvents();

    HostLog log(host);
    QElapsedTimer busy;
    busy.start();
    int draws = 0;
    // For 250 ms the loop draws as fast as it can; paints must still reach the window, but at a
    // bounded rate.
    while (busy.elapsed() < 250) { // never yields to the event loop
        control.Draw(Rgb(draws % 256, 0, 0));
        ++draws;
    }
    const int painted = log.paints;
    EXPECT_GE(painted, 5) << "the window must move while the loop runs";
    // At most one paint per 16 ms of the 250 ms loop (250 / 16 = 15), plus 3 to spare, for 18 in
    // all.
    EXPECT_LE(painted, 250 / 16 + 3);
    // More than ten draws per paint means presents are coalesced, not each painted.
    EXPECT_GT(draws, painted * 10);

    control.Draw(Rgb(1, 2, 3));
    // Waiting after the loop lets the last presented picture reach the window.
    QTest::qWait(60);
    EXPECT_EQ(host.grab().toImage().pixelColor(0, 0), QColor(1, 2, 3));
}

TEST_F(ControlHostTest, PropertyNoticesAreSignalledInOrder) {
    ControlHost host("Recorder1");
    HostLog log(host);
    host.PropertyChanged("Value");
    host.PropertyChanged("Max");
    EXPECT_EQ(log.changed, (QStringList{"Value", "Max"}));
}

TEST_F(ControlHostTest, InputArrivesInToolkitTerms) {
    ControlHost host("Recorder1");
    Recorder control(host);
    host.SetControl(&control);
    host.ResizeControl(50, 20);
    host.setFocusPolicy(Qt::StrongFocus);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    control.calls.clear();

    // The left button arrives as 1 and Shift as shift 1; Recorder drops the shift value on
    // release.
    QTest::mousePress(&host, Qt::LeftButton, Qt::ShiftModifier, QPoint(7, 5));
    QTest::mouseRelease(&host, Qt::LeftButton, Qt::NoModifier, QPoint(8, 6));
    QTest::keyPress(&host, Qt::Key_A);
    QTest::keyRelease(&host, Qt::Key_A);
    QTest::keyPress(&host, Qt::Key_Return);
    host.SetEnabled(false);
    // Key A gives KeyDown 65, then KeyPress 97 (lower case, since no Shift is held); Return gives
    // 13 for both. Return is never released, so no KeyUp 13 follows.
    EXPECT_EQ(control.calls,
              (std::vector<std::string>{"Down 1 1 7,5", "Up 1 8,6", "KeyDown 65 0", "KeyPress 97",
                                        "KeyUp 65", "KeyDown 13 0", "KeyPress 13", "Disabled"}));
}

TEST(ManualClock, TimersTickOnlyWhenTheClockAdvances) {
    ManualClock clock;
    std::vector<std::string> log;
    Timer slow(clock, [&] { log.push_back("slow@" + std::to_string(clock.Now())); });
    Timer fast(clock, [&] { log.push_back("fast@" + std::to_string(clock.Now())); });
    slow.SetInterval(30);
    slow.SetEnabled(true);
    fast.SetInterval(10);
    fast.SetEnabled(true);
    // Advancing 29 reaches the fast timer's 10 and 20, but not the slow timer's 30.
    clock.Advance(29);
    EXPECT_EQ(log, (std::vector<std::string>{"fast@10", "fast@20"}));
    log.clear();
    // At 30 both timers are due, and the expected order puts the slow timer, which was enabled
    // first, ahead.
    clock.Advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"slow@30", "fast@30"}));

    fast.SetEnabled(false);
    log.clear();
    // With fast off, slow fires at 60, 90 and 120: three ticks in 100 ms.
    clock.Advance(100);
    EXPECT_EQ(log.size(), 3u);
    // Interval 0 stops the timer and leaves nothing due, so NextDue gives -1 and FireNext gives
    // false.
    slow.SetInterval(0);
    EXPECT_EQ(clock.NextDue(), -1);
    EXPECT_FALSE(clock.FireNext());
}

TEST(ManualClock, ATickMayStopItsOwnTimerAndStartAnother) {
    ManualClock clock;
    int a = 0, b = 0;
    Timer second(clock, [&] { ++b; });
    Timer first(clock, [&] {
        ++a;
        // The callback stops its own timer and starts another while the clock is firing it.
        first.SetEnabled(false);
        second.SetEnabled(true);
    });
    first.SetInterval(3000);
    second.SetInterval(10);
    first.SetEnabled(true);
    clock.Advance(3000);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
    // second counts from 3000, so 3010 through 3050 give five ticks, while first stays stopped.
    clock.Advance(50);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 5);
}
