/*
 * Tests a ticker control that rests on one caption item, scrolls it up out of its strip and
 * scrolls the next item in, plus the parser that splits its caption into items. The fixture builds
 * the control on a named host with a manual clock, classic colours and a 705 × 17 strip, so every
 * test moves time only by advancing clock_ and then reads the label text, link, top, item index,
 * stored properties, mouse pointer or painted pixels. Order matters in set-up: the clock is given
 * to the host before the control exists, and the control is attached before InitialiseNew.
 */
#include "tests/support/HostLog.h"
#include "toolkit/Clock.h"
#include "toolkit/ControlHost.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"
#include "widgets/UserControl1/CaptionItems.h"
#include "widgets/UserControl1/UserControl1.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace rewrix;

namespace {

// Members are built in declaration order, so clock_ exists before host_ takes it and log_ is built
// on a finished host_; ticker_ is destroyed first, after the destructor has detached it.
class Ticker : public testing::Test {
protected:
    Ticker() : host_("UserControl11") {
        // Classic colours give fixed pixel values, such as the 240, 240, 240 background checked
        // beside the label; the destructor switches back to the palette source.
        SetSystemColourSource(SystemColourSource::Classic);
        // From here on the ticker's rest and scroll steps move only when the test advances clock_.
        host_.SetClock(clock_);
        // At 15 twips to the pixel: 10575 / 15 = 705 and 255 / 15 = 17.
        host_.ResizeControl(705, 17); // the main window's strip, 10575 × 255 twips
        ticker_ = std::make_unique<UserControl1>(host_);
        host_.SetControl(ticker_.get());
        // Sets the placeholder caption, link and label text that StartsRestingWithItsPlaceholders
        // checks.
        ticker_->InitialiseNew();
    }
    ~Ticker() override {
        // Detaches the control before ticker_ is destroyed, so the host holds no pointer to a
        // deleted control.
        host_.SetControl(nullptr);
        SetSystemColourSource(SystemColourSource::Palette);
    }

    // Rest, 31 steps out, one step to bring the next item in at 400, 40 steps in.
    void FullCycle() { clock_.Advance(3000 + 72 * 10); }

    // Joins label text and link as "text | link", so one comparison checks both.
    std::string Shown() const {
        return (ticker_->LabelText() + " | " + ticker_->href()).toStdString();
    }

    // Counts pure black pixels over the whole surface; zero means no label text or underline is
    // painted.
    int BlackPixels() {
        int n = 0;
        for (int y = 0; y < host_.GetSurface().Height(); ++y) {
            for (int x = 0; x < host_.GetSurface().Width(); ++x) {
                n += host_.GetSurface().Pixel(x, y) == Rgb(0, 0, 0);
            }
        }
        return n;
    }

    // log_.changed collects the property names the control reports to host_.
    ManualClock clock_;
    ControlHost host_;
    HostLog log_{host_};
    std::unique_ptr<UserControl1> ticker_;
};

} // namespace

// "A,L1;B,L2,extra;C;;" splits on ";" into five items, indices 0 to 4, the last two empty; each
// item splits on ",", text first and link second, and a third field is ignored. A missing text or
// link, or an index past the end, yields nothing.
TEST(CaptionItems, SplitsItemsAndLinks) {
    const CaptionItems items("A,L1;B,L2,extra;C;;");
    EXPECT_EQ(items.LastIndex(), 4);
    EXPECT_EQ(items.TextOf(0), "A");
    EXPECT_EQ(items.LinkOf(0), "L1");
    EXPECT_EQ(items.TextOf(1), "B");
    EXPECT_EQ(items.LinkOf(1), "L2");
    EXPECT_EQ(items.TextOf(2), "C");
    EXPECT_FALSE(items.LinkOf(2));
    EXPECT_FALSE(items.TextOf(3));
    EXPECT_FALSE(items.TextOf(5));
    // With no caption, LastIndex is −1, so there is no item at all.
    EXPECT_EQ(CaptionItems("").LastIndex(), -1);
    EXPECT_EQ(CaptionItems(" a , b ").TextOf(0), " a "); // blanks are kept
    EXPECT_EQ(CaptionItems(",L").TextOf(0), "");
}

TEST_F(Ticker, StartsRestingWithItsPlaceholders) {
    EXPECT_EQ(ticker_->Caption(), "Label2");
    EXPECT_EQ(ticker_->href(), "Label3");
    EXPECT_EQ(ticker_->LabelText(), "Label1");
    EXPECT_TRUE(ticker_->Resting());
    // The rest lasts 3000 ticks: at 2999 the label is still at top 0, and the next tick starts the
    // scroll.
    clock_.Advance(2999);
    EXPECT_EQ(ticker_->LabelTop(), 0);
    clock_.Advance(1);
    EXPECT_TRUE(ticker_->Scrolling());
    EXPECT_FALSE(ticker_->Resting());
}

// Trace of one cycle: tops fall by 10 per step from 0 to −310 over 31 steps, step 32 jumps to 400
// and swaps in the next item, then 40 steps bring it from 390 to 0, 72 steps in all.
TEST_F(Ticker, CycleRestsScrollsOutInThirtyOneStepsAndInInForty) {
    ticker_->SetCaption("A,L1;B,L2");
    EXPECT_EQ(Shown(), "A | L1");
    clock_.Advance(3000);
    std::vector<int> tops;
    while (ticker_->Scrolling()) {
        // FireNext runs one timer step at a time, so every intermediate top is recorded.
        clock_.FireNext();
        tops.push_back(ticker_->LabelTop());
        // After step 31 the label is above the strip but still shows the old item; the swap
        // happens on step 32.
        if (tops.size() == 31) {
            EXPECT_EQ(Shown(), "A | L1");
        }
        if (tops.size() == 32) {
            EXPECT_EQ(Shown(), "B | L2");
        }
    }
    ASSERT_EQ(tops.size(), 72u);
    EXPECT_EQ(tops[0], -10);
    EXPECT_EQ(tops[30], -310);
    EXPECT_EQ(tops[31], 400);
    EXPECT_EQ(tops[32], 390);
    EXPECT_EQ(tops[71], 0);
    EXPECT_EQ(clock_.Now(), 3720);
    EXPECT_TRUE(ticker_->Resting());
    // With two items the index goes 0 → 1 after this cycle and back to 0 after the next.
    EXPECT_EQ(ticker_->Nums(), 1);
    FullCycle();
    EXPECT_EQ(Shown(), "A | L1");
    EXPECT_EQ(ticker_->Nums(), 0);
}

// An item without a link keeps the previous link, and an empty item keeps both text and link.
TEST_F(Ticker, MissingTextsAndLinksKeepWhatWasShown) {
    ticker_->SetCaption("whole caption"); // one item without ","
    EXPECT_EQ(Shown(), "whole caption | Label3");
    FullCycle();
    EXPECT_EQ(Shown(), "whole caption | Label3"); // a single item comes back

    ticker_->SetCaption("A,L1;B;C,L3;");
    // The single item left the index at 0, so the next cycle shows item 1, "B", which has no link,
    // so L1 stays.
    FullCycle(); // Nums was 0: item 1, without a link
    EXPECT_EQ(Shown(), "B | L1");
    FullCycle();
    EXPECT_EQ(Shown(), "C | L3");
    // Item 3 is the empty string after the last ";", so the index moves to 3 but the shown text
    // and link stay.
    FullCycle(); // the empty last item shows nothing new
    EXPECT_EQ(Shown(), "C | L3");
    EXPECT_EQ(ticker_->Nums(), 3);
    FullCycle();
    EXPECT_EQ(Shown(), "A | L1");

    // An empty caption is stored as given, but with no items nothing shown changes and the index
    // returns to 0.
    ticker_->SetCaption("");
    EXPECT_EQ(ticker_->Caption(), "");
    EXPECT_EQ(Shown(), "A | L1");
    FullCycle();
    EXPECT_EQ(Shown(), "A | L1");
    EXPECT_EQ(ticker_->Nums(), 0);
}

TEST_F(Ticker, ANewCaptionShowsItsFirstItemAndTheCycleGoesOnWhereItWas) {
    ticker_->SetCaption("A,L1;B,L2;C,L3");
    FullCycle();
    FullCycle();
    ASSERT_EQ(ticker_->Nums(), 2);
    // 3050 ticks: the full rest plus 5 steps, so the label is partway out at top −50.
    clock_.Advance(3000 + 50);
    const int top = ticker_->LabelTop();
    // The new caption shows its item 0 at once but keeps the top and the index, so the scroll
    // carries on from step 5.
    ticker_->SetCaption("X,LX;Y,LY;Z,LZ;W,LW");
    EXPECT_EQ(Shown(), "X | LX");
    EXPECT_EQ(ticker_->LabelTop(), top);
    EXPECT_EQ(ticker_->Nums(), 2);
    // The remaining 670 ticks finish the 3720-tick cycle; the item brought in is index 3 of the
    // new caption.
    clock_.Advance(720 - 50);
    EXPECT_EQ(Shown(), "W | LW"); // the item after index 2, not item 1
}

// href is derived from the current item's link; the setter only reports "Href" as changed.
TEST_F(Ticker, HrefSetterOnlyMarksTheProperty) {
    ticker_->SetCaption("A,L1");
    log_.Clear();
    ticker_->SetHref("elsewhere");
    EXPECT_EQ(ticker_->href(), "L1");
    EXPECT_EQ(log_.changed, QStringList{"Href"});
}

TEST_F(Ticker, StoredForm) {
    PropertyBag bag;
    ticker_->SetCaption("Text");
    ticker_->SaveProperties(bag);
    // "Text" is the caption an empty bag loads, so that value is not written.
    EXPECT_FALSE(bag.Contains("Caption"));
    EXPECT_TRUE(bag.Contains("Href")); // "Label3"

    ticker_->SetCaption("A,L1;B,L2");
    bag.Clear();
    ticker_->SaveProperties(bag);
    // Keys come out in this order, Caption before Href.
    EXPECT_EQ(bag.Keys(), (std::vector<QString>{"Caption", "Href"}));

    // A second host and control load the bag; loading reports Caption and then Href as changed.
    ControlHost other("UserControl12");
    HostLog otherLog(other);
    other.SetClock(clock_);
    other.ResizeControl(705, 17);
    UserControl1 loaded(other);
    other.SetControl(&loaded);
    loaded.LoadProperties(bag);
    EXPECT_EQ(loaded.Caption(), "A,L1;B,L2");
    EXPECT_EQ(loaded.href(), "L1");
    EXPECT_EQ(otherLog.changed, (QStringList{"Caption", "Href"}));

    // An empty bag gives the default caption "Text", which also becomes the label text, and the
    // placeholder link.
    UserControl1 empty(other);
    other.SetControl(&empty);
    empty.LoadProperties(PropertyBag{});
    EXPECT_EQ(empty.Caption(), "Text");
    EXPECT_EQ(empty.LabelText(), "Text");
    EXPECT_EQ(empty.href(), "Label3");
    other.SetControl(nullptr);
}

TEST_F(Ticker, ClicksFromLabelAndBackgroundAndAHandOverTheLabel) {
    ticker_->SetCaption("公告,http://a/");
    int clicks = 0;
    ticker_->Click = [&] { ++clicks; };
    const Rect label = ticker_->LabelRect();
    ASSERT_FALSE(label.IsEmpty());
    // A left button-up counts as a click both on the label and at (600, 10); the right button does
    // not count.
    ticker_->MouseUp(ButtonLeft, 0, label.left + 1, label.top + 1);
    ticker_->MouseUp(ButtonLeft, 0, 600, 10);
    ticker_->MouseUp(ButtonRight, 0, 600, 10);
    EXPECT_EQ(clicks, 2);

    // The pointer is a hand only over the label and goes back to the default off it.
    ticker_->MouseMove(0, 0, label.left + 1, label.top + 1);
    EXPECT_EQ(host_.GetMousePointer(), MousePointer::Hand);
    ticker_->MouseMove(0, 0, 600, 10);
    EXPECT_EQ(host_.GetMousePointer(), MousePointer::Default);

    // Through the window as well.
    host_.show();
    // The window must be exposed before the synthetic click reaches it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host_));
    QTest::mouseClick(&host_, Qt::LeftButton, Qt::NoModifier, QPoint(650, 8));
    EXPECT_EQ(clicks, 3);
}

TEST_F(Ticker, TheLabelIsUnderlinedSongTwelvePixelsAndHiddenOutsideItsRest) {
    // The label font is fixed by the control, not taken from the host.
    EXPECT_EQ(UserControl1::LabelFont().face, "宋体");
    EXPECT_TRUE(UserControl1::LabelFont().underline);
    EXPECT_EQ(UserControl1::LabelFont().PixelSize(), 12);

    ticker_->SetCaption("伪原创工具公告,http://a/");
    const Rect label = ticker_->LabelRect();
    EXPECT_EQ(label.top, 0);
    EXPECT_GE(label.Height(), 12);
    // An underline: one row of the label is black almost from end to end.
    int longestRun = 0;
    for (int y = label.top; y < label.bottom; ++y) {
        int run = 0;
        for (int x = 0; x < label.right; ++x) {
            // A non-black pixel resets the run to 0; the comma joins the run update and the
            // maximum into one statement.
            run = host_.GetSurface().Pixel(x, y) == Rgb(0, 0, 0) ? run + 1 : 0,
            longestRun = std::max(longestRun, run);
        }
    }
    EXPECT_GE(longestRun, label.Width() - 2);
    // Just past the label the strip shows the classic background colour, 240, 240, 240.
    EXPECT_EQ(host_.GetSurface().Pixel(label.right + 2, 5), Rgb(240, 240, 240));

    // 3000 ticks of rest plus 31 steps of 10 ticks put the label at −310, fully out of the
    // 17-pixel strip.
    clock_.Advance(3000 + 310); // top −310: above the strip
    EXPECT_EQ(ticker_->LabelTop(), -310);
    EXPECT_EQ(BlackPixels(), 0);
    clock_.Advance(10); // top 400: below it
    EXPECT_EQ(BlackPixels(), 0);
}

// 32767 is the largest signed 16-bit value: after that many cycles the index stands at 32767, and
// the next cycle goes back to 0 although items up to 32769 exist.
TEST(TickerIndex, ACaptionWithMoreItemsThanTheIndexCountsStartsOverInsteadOfOverflowing) {
    // A window of no size draws nothing, so the 2.4 million ticks below stay quick.
    ManualClock clock;
    ControlHost host("UserControl11");
    host.SetClock(clock);
    host.ResizeControl(0, 0);
    UserControl1 ticker(host);
    host.SetControl(&ticker);
    QStringList items;
    for (int i = 0; i < 32770; ++i) {
        items << QStringLiteral("item%1,L%1").arg(i);
    }
    ticker.SetCaption(items.join(';'));
    for (int cycle = 0; cycle < 32767; ++cycle) {
        // 3720 ticks is one full rest-and-scroll cycle, so each iteration moves the index on by
        // one.
        clock.Advance(3720);
    }
    ASSERT_EQ(ticker.Nums(), 32767);
    EXPECT_EQ(ticker.LabelText(), "item32767");
    clock.Advance(3720);
    EXPECT_EQ(ticker.Nums(), 0);
    EXPECT_EQ(ticker.LabelText(), "item0");
    EXPECT_EQ(ticker.href(), "L0");
    host.SetControl(nullptr);
}
