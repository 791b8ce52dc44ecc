/*
 * Tests TooltipWindow on its own and as shown by a hosted lumobutton. The first group builds
 * windows from TooltipOptions and inspects the grabbed pixels, the widget mask and the placement
 * given by ShowAt. The second group hosts a button in a real window and moves the mouse over it.
 * It then checks the options the button hands to its tip and when the tip appears and disappears.
 */
#include "toolkit/TooltipWindow.h"

#include "toolkit/ControlHost.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/SystemColours.h"
#include "widgets/lumobutton/lumobutton.h"

#include <QBitmap>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace rewrix;

namespace {

TooltipOptions Options(const QString& text) {
    TooltipOptions o;
    o.text = text;
    return o;
}

QImage Pixels(const TooltipWindow& tip) {
    return tip.Widget()->grab().toImage();
}

QRegion Shape(const TooltipWindow& tip) {
    return tip.Widget()->mask();
}

// The share of the pixels of `area` whose colour is mostly `channel`.
int CountWhere(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
    // Returns a count, not a proportion: each pixel of area, including QRect's inclusive right and
    // bottom edges, is passed to test.
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (test(image.pixelColor(x, y))) {
                ++n;
            }
        }
    }
    return n;
}

} // namespace

TEST(TooltipWindow, RectangularTipHasTheDefaultColoursAndAnOpaqueShadow) {
    // Classic colours fix the default face colour checked at (3, 3).
    SetSystemColourSource(SystemColourSource::Classic);
    TooltipWindow tip(nullptr, Options("切换到富文本页"));
    const QWidget* w = tip.Widget();
    const QImage image = Pixels(tip);
    EXPECT_EQ(image.pixelColor(3, 3), QColor(255, 255, 225));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(0, 0, 0)) << "border";
    // The shadow lies below and to the right of the body, opaque grey.
    const QColor shadow = image.pixelColor(w->width() - 2, w->height() - 2);
    EXPECT_EQ(shadow.red(), shadow.green());
    EXPECT_GT(shadow.red(), 100);
    EXPECT_LT(shadow.red(), 240);
    // The bottom-right pixel is inside the mask but the top-right and bottom-left are not, so the
    // shadow is offset down and right instead of framing the body.
    const QRegion shape = Shape(tip);
    EXPECT_TRUE(shape.contains(QPoint(w->width() - 2, w->height() - 2)));
    EXPECT_FALSE(shape.contains(QPoint(w->width() - 2, 1))) << "the desktop shows beside it";
    EXPECT_FALSE(shape.contains(QPoint(1, w->height() - 2)));
}

TEST(TooltipWindow, BalloonIsRoundedWithAPointerAtTheCursor) {
    TooltipOptions o = Options("hello");
    o.balloon = true;
    TooltipWindow balloon(nullptr, o);
    TooltipWindow rect(nullptr, Options("hello"));
    const QRegion shape = Shape(balloon);
    const QRect body = shape.boundingRect();
    // (0, 14) is cut away by the rounded corner, (17, 2) lies inside the pointer that rises above
    // the body, and (40, 2) lies beside it.
    EXPECT_FALSE(shape.contains(QPoint(0, 14))) << "rounded corner";
    EXPECT_TRUE(shape.contains(QPoint(10, 20)));
    EXPECT_TRUE(shape.contains(QPoint(17, 2))) << "the pointer";
    EXPECT_FALSE(shape.contains(QPoint(40, 2)));
    // The pointer adds height, so the balloon's bounding box is taller than the plain tip's.
    EXPECT_GT(body.height(), rect.Widget()->height());

    balloon.ShowAt({300, 200});
    EXPECT_TRUE(balloon.IsShown());
    // The pointer's tip sits 16 pixels in from the widget's left, so the balloon lands at (284,
    // 216); the plain tip goes 20 pixels below the cursor.
    EXPECT_EQ(balloon.Widget()->pos() + QPoint(16, 0), QPoint(300, 216))
        << "the pointer's tip is just below the cursor";
    rect.ShowAt({300, 200});
    EXPECT_EQ(rect.Widget()->pos(), QPoint(300, 220)) << "below the cursor";
    rect.Hide();
    EXPECT_FALSE(rect.IsShown());
}

TEST(TooltipWindow, TitleWithEachIconAndRightToLeft) {
    // Names the colour with the most pixels in area. Blue must beat both others and red must
    // strictly beat yellow; equal nonzero red and yellow give 'y', and no match gives '-'.
    auto dominant = [](const TooltipWindow& tip, QRect area) {
        const QImage image = Pixels(tip);
        const int blue = CountWhere(
            image, area, [](QColor c) { return c.blue() > c.red() + 60 && c.blue() > c.green(); });
        const int red = CountWhere(image, area, [](QColor c) {
            return c.red() > c.blue() + 80 && c.red() > c.green() + 80;
        });
        const int yellow = CountWhere(image, area, [](QColor c) {
            return c.red() > c.blue() + 80 && c.green() > c.blue() + 80;
        });
        if (blue > red && blue > yellow) {
            return 'b';
        }
        if (red > yellow) {
            return 'r';
        }
        return yellow > 0 ? 'y' : '-';
    };
    const QRect iconArea(5, 5, 16, 16);
    TooltipOptions o = Options("正文");
    o.title = "标题";
    TooltipWindow none(nullptr, o);
    EXPECT_EQ(dominant(none, iconArea), '-');
    // Icons 1, 2 and 3 should read as blue, yellow and red, and each titled tip with an icon is
    // taller than one with the body text alone.
    const char expected[] = {'b', 'y', 'r'};
    for (int icon = 1; icon <= 3; ++icon) {
        o.icon = icon;
        TooltipWindow tip(nullptr, o);
        EXPECT_EQ(dominant(tip, iconArea), expected[icon - 1]) << icon;
        EXPECT_GT(tip.Widget()->height(),
                  TooltipWindow(nullptr, Options("正文")).Widget()->height());
    }
    o.icon = 2;
    o.rightToLeft = true;
    TooltipWindow rtl(nullptr, o);
    // Mirrors the 5-pixel left inset: w - 5 - 16 = w - 21 is where a 16-pixel icon starts on the
    // right.
    const int w = rtl.Widget()->width() - 4; // without the shadow
    EXPECT_EQ(dominant(rtl, iconArea), '-');
    EXPECT_EQ(dominant(rtl, QRect(w - 21, 5, 16, 16)), 'y') << "the icon moves to the right";
}

TEST(TooltipWindow, BackgroundColourAndTheWrapWidth) {
    TooltipOptions o = Options("x");
    o.backColour = Rgb(10, 200, 30);
    TooltipWindow coloured(nullptr, o);
    EXPECT_EQ(Pixels(coloured).pixelColor(3, 3), QColor(10, 200, 30));

    TooltipWindow shortTip(nullptr, Options("short"));
    const QString words = QString("word ").repeated(60);
    TooltipWindow longTip(nullptr, Options(words));
    const int pad = 2 * 4 + 2 + 4; // padding, border, shadow
    // Sixty repeated words wrap to a width between 200 and 240 plus pad, and maxWidth 120 caps it
    // lower.
    EXPECT_LE(longTip.Widget()->width(), 240 + pad);
    EXPECT_GT(longTip.Widget()->width(), 200 + pad);
    EXPECT_GT(longTip.Widget()->height(), 4 * shortTip.Widget()->height()) << "wrapped lines";
    TooltipOptions narrow = Options(words);
    narrow.maxWidth = 120;
    EXPECT_LE(TooltipWindow(nullptr, narrow).Widget()->width(), 120 + pad);
}

TEST(TooltipWindow, EmptyTextShowsNothing) {
    // The widget exists even for empty text, but ShowAt leaves it hidden.
    TooltipWindow tip(nullptr, Options(""));
    ASSERT_NE(tip.Widget(), nullptr);
    tip.ShowAt({100, 100});
    EXPECT_FALSE(tip.IsShown());
}

TEST(lumobuttonTooltip, ShownAfterTheHoverDelayAndHiddenOnLeaving) {
    QWidget window;
    window.resize(300, 200);
    // The host sits at (50, 50) and other at (200, 120), outside it, so a move into other leaves
    // the button.
    ControlHost host("lumobutton1", &window);
    host.move(50, 50);
    host.ResizeControl(100, 30);
    QWidget other(&window);
    other.setGeometry(200, 120, 80, 60);
    other.setMouseTracking(true);
    lumobutton button(host);
    host.SetControl(&button);
    button.LoadProperties(PropertyBag{});
    button.SetToolTip("切换页面");
    button.SetTooltipTitle("提示");
    button.SetToolTipIcon(1);
    // Type 1 asks for a balloon; the checks below expect it, the title, icon 1, the back colour
    // and a wrap width of 240 to reach the tip's options.
    button.SetToolTipType(1);
    button.SetTooltipBackColor(Rgb(250, 250, 250));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // After two moves inside the host the button is Hot and its tip window exists, but the tip
    // stays hidden until the hover delay has passed.
    QTest::mouseMove(&host, QPoint(40, 15));
    QTest::mouseMove(&host, QPoint(41, 15));
    ASSERT_EQ(button.State().DrawState, Hot);
    TooltipWindow* tip = button.TipWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->Options().balloon);
    EXPECT_EQ(tip->Options().title, "提示");
    EXPECT_EQ(tip->Options().icon, 1);
    EXPECT_EQ(tip->Options().backColour, Rgb(250, 250, 250));
    EXPECT_EQ(tip->Options().maxWidth, 240);
    EXPECT_FALSE(tip->IsShown()) << "not before the delay";
    // Polls up to 100 × 30 ms, about three seconds, and stops as soon as the tip shows.
    for (int i = 0; i < 100 && !tip->IsShown(); ++i) {
        QTest::qWait(30);
    }
    EXPECT_TRUE(tip->IsShown());

    QTest::mouseMove(&other, QPoint(20, 20));
    EXPECT_EQ(button.State().DrawState, Normal);
    EXPECT_FALSE(tip->IsShown());
    // Detaches the control because button, declared after host, is destroyed first, so the host no
    // longer refers to it.
    host.SetControl(nullptr);
}

TEST(lumobuttonTooltip, BlackMeansTheDefaultAndNoTitleMeansNoIcon) {
    QWidget window;
    ControlHost host("lumobutton1", &window);
    host.ResizeControl(100, 30);
    lumobutton button(host);
    host.SetControl(&button);
    button.LoadProperties(PropertyBag{});
    button.SetToolTip("t");
    button.SetToolTipIcon(3);
    // Back colour 0 should mean no colour, icon 3 without a title drops to 0, right-to-left is
    // passed on, and with no type set the tip is rectangular.
    button.SetTooltipBackColor(0);
    button.SetRightToLeft(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(&host, QPoint(40, 15));
    QTest::mouseMove(&host, QPoint(41, 15));
    ASSERT_NE(button.TipWindow(), nullptr);
    const TooltipOptions& o = button.TipWindow()->Options();
    EXPECT_FALSE(o.backColour.has_value());
    EXPECT_EQ(o.icon, 0);
    EXPECT_TRUE(o.rightToLeft);
    EXPECT_FALSE(o.balloon);
    host.SetControl(nullptr);
}
