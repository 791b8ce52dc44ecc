/*
 * Pixel tests for the painted button styles. Each test builds a PaintedButton from a style number,
 * a width, a height and, where given, a colour scheme. It drives the button through the normal,
 * hot, pressed, focused, checked and disabled states and reads single pixels back with Px.
 * Expected colours are either literals or derived from the back colour with ShiftColor, so a
 * palette change shows up as a failing coordinate. Uniform lets a test assert that nothing was
 * drawn over the face colour.
 */
#include "PaintedButton.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

using namespace rewrix;

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);
const Colour kFace = Rgb(240, 240, 240);

// True when every pixel equals c; the first mismatch returns at once, and a zero-sized surface
// passes.
bool Uniform(PaintedButton& b, Colour c) {
    for (int y = 0; y < b.H(); ++y) {
        for (int x = 0; x < b.W(); ++x) {
            if (b.Px(x, y) != c) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

TEST(lumobuttonStyles, SoftBlueFramesAndCorners) {
    // A 121×33 surface puts the centre column at x = 60 and the middle row at y = 16, so x = 0 and
    // x = 120 are the two outer frame columns.
    PaintedButton b(3, 121, 33, 2);
    b.button.SetCaption(QStringLiteral("Go"));
    EXPECT_EQ(b.Px(0, 16), Rgb(112, 112, 112));
    EXPECT_EQ(b.Px(120, 16), Rgb(112, 112, 112));
    EXPECT_EQ(b.Px(60, 0), Rgb(112, 112, 112));
    EXPECT_EQ(b.Px(1, 16), kWhite);
    EXPECT_EQ(b.Px(60, 31), kWhite);
    // The four pixels one in from each corner keep this blue; (1, 1) is checked again after Hot.
    for (Point p : {Point{1, 1}, Point{1, 31}, Point{119, 1}, Point{119, 31}}) {
        EXPECT_EQ(b.Px(p.x, p.y), Rgb(95, 150, 190)) << p.x << "," << p.y;
    }
    b.Hot();
    EXPECT_EQ(b.Px(0, 16), Rgb(50, 117, 167));
    EXPECT_EQ(b.Px(1, 16), kWhite);
    EXPECT_EQ(b.Px(1, 1), Rgb(95, 150, 190));
    // The upper face, inside the side bands.
    EXPECT_EQ(b.Px(60, 2), Rgb(228, 247, 255));
    // Pressing inside the button darkens the frame and gives the top rows their own pressed
    // colours.
    b.button.MouseDown(ButtonLeft, 0, 60, 16);
    EXPECT_EQ(b.Px(0, 16), Rgb(29, 65, 92));
    EXPECT_EQ(b.Px(60, 1), Rgb(113, 156, 179));
    EXPECT_EQ(b.Px(60, 3), Rgb(185, 217, 236));
}

TEST(lumobuttonStyles, SoftBlueShowsFocusAndDefaultOnlyWhenActive) {
    PaintedButton b(3, 121, 33, 2);
    // With the focus rectangle off, only the frame can reflect focus, so any change at x = 0 and x
    // = 1 comes from the focus look alone.
    b.button.SetShowFocusRect(false);
    b.Focus(false);
    EXPECT_EQ(b.Px(0, 16), Rgb(112, 112, 112));
    b.Focus(true);
    EXPECT_EQ(b.Px(0, 16), Rgb(50, 117, 167));
    EXPECT_EQ(b.Px(1, 16), Rgb(72, 216, 251));
}

TEST(lumobuttonStyles, SoftBlueDisabled) {
    PaintedButton b(3, 121, 33, 2);
    b.button.SetEnabled(false);
    // Disabled colours are all relative to the back colour: the frame darkens it by 0.25 and the
    // inner edge lightens it by 0.25, while the face and corner move it by only 0.03 either way.
    const Colour back = TranslateColor(b.button.BackColor());
    EXPECT_EQ(b.Px(0, 16), ShiftColor(back, -0.25f));
    EXPECT_EQ(b.Px(1, 16), ShiftColor(back, 0.25f));
    EXPECT_EQ(b.Px(60, 10), ShiftColor(back, 0.03f));
    EXPECT_EQ(b.Px(1, 1), ShiftColor(back, -0.03f));
}

TEST(lumobuttonStyles, RoundedRimHotRimAndBorder) {
    // Schemes 0 to 3 share one hot rim; only the outer border depends on the scheme, and scheme 1
    // differs from the rest.
    for (int scheme : {0, 1, 2, 3}) {
        PaintedButton b(2, 100, 30, scheme);
        b.Hot();
        EXPECT_EQ(b.Px(5, 2), Rgb(253, 216, 137)) << scheme;
        EXPECT_EQ(b.Px(5, 1), Rgb(255, 240, 207)) << scheme;
        EXPECT_EQ(b.Px(1, 10), Rgb(249, 189, 73)) << scheme;
        EXPECT_EQ(b.Px(98, 10), Rgb(249, 189, 73)) << scheme;
        EXPECT_EQ(b.Px(2, 10), Rgb(252, 210, 122)) << scheme;
        EXPECT_EQ(b.Px(97, 10), Rgb(252, 210, 122)) << scheme;
        EXPECT_EQ(b.Px(5, 27), Rgb(248, 179, 48)) << scheme;
        EXPECT_EQ(b.Px(5, 28), Rgb(229, 151, 0)) << scheme;
        const Colour border = scheme == 1 ? Rgb(55, 98, 6) : Rgb(0, 60, 116);
        EXPECT_EQ(b.Px(0, 10), border) << scheme;
        // The corner pixel is the border lightened by 0.3, so it follows the scheme too.
        EXPECT_EQ(b.Px(1, 1), ShiftColor(border, 0.3f)) << scheme;
    }
}

TEST(lumobuttonStyles, RoundedRimFocusRimBySchemeInNormalOnly) {
    struct Case {
        int scheme;
        Colour r1, r56;
    };
    const Case cases[] = {{0, Rgb(188, 212, 246), Rgb(184, 209, 244)},
                          {1, Rgb(194, 209, 143), Rgb(160, 200, 104)},
                          {2, Rgb(188, 212, 246), kWhite}};
    for (const Case& c : cases) {
        PaintedButton b(2, 100, 30, c.scheme);
        // Focus rectangle off, so the pixels read are the focus rim alone; scheme 2 has a white
        // second ring where schemes 0 and 1 have coloured ones.
        b.button.SetShowFocusRect(false);
        b.Focus();
        EXPECT_EQ(b.Px(5, 2), c.r1) << c.scheme;
        EXPECT_EQ(b.Px(2, 10), c.r56) << c.scheme;
    }
}

TEST(lumobuttonStyles, RoundedRimOwnSchemeDrawsOnlyTheHotRim) {
    // Scheme 5 draws nothing for focus, pressing or the caption; only Hot adds the rim at y = 1,
    // and the border column and the centre stay plain.
    PaintedButton b(2, 100, 30, 5);
    b.button.SetCaption(QStringLiteral("Go"));
    b.Focus();
    EXPECT_TRUE(Uniform(b, kFace));
    b.Hot();
    EXPECT_EQ(b.Px(5, 1), Rgb(255, 240, 207));
    EXPECT_EQ(b.Px(0, 10), kFace);
    EXPECT_EQ(b.Px(50, 15), kFace);
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    EXPECT_TRUE(Uniform(b, kFace));
}

TEST(lumobuttonStyles, ToolbarFillsBySchemeAndState) {
    // Scheme 4: the normal fill is the back colour itself, hot turns it near-black with a black
    // frame column, and pressed turns it fully black.
    PaintedButton b(4, 100, 30, 4);
    EXPECT_EQ(b.Px(50, 15), TranslateColor(b.button.BackColor()));
    b.Hot();
    EXPECT_EQ(b.Px(50, 15), Rgb(8, 8, 8));
    EXPECT_EQ(b.Px(0, 15), kBlack);
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    EXPECT_EQ(b.Px(50, 15), kBlack);

    PaintedButton blue(4, 100, 30, 0);
    blue.Hot();
    // Scheme 0 instead lightens a fixed blue by 0.03 when hot and uses a darker blue frame.
    EXPECT_EQ(blue.Px(50, 15), ShiftColor(Rgb(193, 210, 238), 0.03f));
    EXPECT_EQ(blue.Px(0, 15), Rgb(49, 106, 197));
}

TEST(lumobuttonStyles, CheckedLooksOfTheirOwnEvenWhenNotHot) {
    PaintedButton toolbar(4, 100, 30, 0);
    toolbar.button.SetMode(1);
    toolbar.button.SetValue(true);
    // Checked without hover darkens the same base blue by 0.05, where hot lightened it by 0.03,
    // and keeps the hot frame colour.
    EXPECT_EQ(toolbar.Px(50, 15), ShiftColor(Rgb(193, 210, 238), -0.05f));
    EXPECT_EQ(toolbar.Px(0, 15), Rgb(49, 106, 197));

    PaintedButton split(8, 100, 30);
    split.button.SetMode(1);
    split.button.SetValue(true);
    // u = round(30 / 2.7) = 11: the lower gradient starts there.
    EXPECT_EQ(split.Px(50, 11), Rgb(255, 171, 63));
    EXPECT_EQ(split.Px(50, 1), Rgb(255, 215, 164)); // 217 - 25 / 10, 169 - 58 / 10
}

TEST(lumobuttonStyles, CheckedButtonIsDrawnDownInAllStylesButTwo) {
    // Styles 0 and 6 keep the Normal draw state when checked; every other style up to 13 draws the
    // checked button as Down.
    for (int style = 0; style <= 13; ++style) {
        PaintedButton b(style, 100, 30);
        b.button.SetMode(1);
        b.button.SetValue(true);
        const int expected = style == 0 || style == 6 ? Normal : Down;
        EXPECT_EQ(b.button.State().DrawState, expected) << style;
    }
}

TEST(lumobuttonStyles, StandardDefaultFrameWhileFocusedButNotPressed) {
    PaintedButton b(0, 100, 30);
    b.button.SetShowFocusRect(false);
    // Raised edge: the dark shadow on the outer right.
    EXPECT_EQ(b.Px(99, 15), Rgb(105, 105, 105));
    // Focus adds the default frame: a black outer column and system colour 12 one pixel in.
    // Pressing keeps the black column but swaps the inner one for the pressed frame.
    b.Focus();
    EXPECT_EQ(b.Px(99, 15), kBlack);
    EXPECT_EQ(b.Px(98, 15), TranslateColor(SystemColourRef(12)));
    b.Down();
    // Pressed: the pressed frame, not the default one.
    EXPECT_EQ(b.Px(99, 15), kBlack);
    EXPECT_EQ(b.Px(98, 15), Rgb(172, 168, 153));
}

TEST(lumobuttonStyles, EdgeFamilyFocusRectangleInset) {
    struct Case {
        int style, inset;
    };
    for (const Case& c : {Case{0, 4}, Case{1, 3}, Case{11, 4}, Case{12, 3}}) {
        PaintedButton b(c.style, 100, 30);
        // The focus rectangle is shown and the parent activated so that GotFocus draws the
        // outline; plain is the same button before it has focus.
        b.button.SetShowFocusRect(true);
        b.button.ParentActivationChanged(true);
        const QImage plain = b.Image();
        b.button.GotFocus();
        b.button.Redraw();
        // The dotted outline inverts the pixels whose x + y is even.
        const int i = c.inset;
        auto at = [&](int x, int y) {
            const QRgb p = plain.pixel(x, y);
            return Rgb(qRed(p), qGreen(p), qBlue(p));
        };
        // With inset 4, (6, 4) has x + y = 10, which is even, so it is inverted. (6, 3) lies above
        // the outline and (3, 7) left of it, so both keep the unfocused colour.
        EXPECT_EQ(b.Px(i + 2, i), at(i + 2, i) ^ 0xFFFFFFu) << c.style;
        EXPECT_EQ(b.Px(i, i + 2), at(i, i + 2) ^ 0xFFFFFFu) << c.style;
        EXPECT_EQ(b.Px(i + 2, i - 1), at(i + 2, i - 1)) << c.style;
        EXPECT_EQ(b.Px(i - 1, i + 3), at(i - 1, i + 3)) << c.style;
    }
}

TEST(lumobuttonStyles, SoftBevelCaptionTurnsWhiteWhilePressed) {
    // Style 6 changes the caption colour itself while pressed and restores system colour 18 on
    // release.
    PaintedButton b(6, 100, 30);
    b.Down();
    EXPECT_EQ(b.button.ForeColor(), kWhite);
    EXPECT_EQ(b.Px(0, 15), Rgb(157, 157, 146));
    b.button.MouseUp(ButtonLeft, 0, 50, 15);
    EXPECT_EQ(b.button.ForeColor(), TranslateColor(SystemColourRef(18)));
}

TEST(lumobuttonStyles, EveryStateOfEveryStyleDraws) {
    // Each style puts something of its own on the surface in each state (the own-scheme
    // rounded rim aside), and a style out of range leaves it cleared.
    for (int style = 0; style <= 12; ++style) {
        // The style loop stops at 12; style 13 depends on the application QStyle and is checked in
        // its own test below.
        for (int state = Normal; state <= Down; ++state) {
            PaintedButton b(style, 60, 24);
            b.button.SetCaption(QStringLiteral("Go"));
            if (state == Hot) {
                b.Hot();
            } else if (state == Down) {
                b.Down();
            }
            EXPECT_FALSE(Uniform(b, kFace)) << style << "/" << state;
        }
    }
    PaintedButton none(14, 60, 24);
    none.button.SetCaption(QStringLiteral("Go"));
    EXPECT_TRUE(Uniform(none, kFace));
}

TEST(lumobuttonStyles, ThemedBevelUnderStylesAndRoundedRimWithout) {
    // The application style is global, so the previous one is saved and restored at the end; this
    // test uses only EXPECTs, so the restore always runs.
    const QString previous = QApplication::style()->name();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    {
        PaintedButton b(13, 100, 30);
        b.button.SetCaption(QStringLiteral("Go"));
        // Under Fusion, style 13 stays 13, hot yields a different image, and the window region
        // covers the whole 100×30 button.
        EXPECT_EQ(b.button.ButtonStyle(), 13);
        EXPECT_FALSE(Uniform(b, kFace));
        // The caption keeps clear of the bevel's border.
        EXPECT_GE(b.button.State().CaptionRect.left, 4);
        const QImage normal = b.Image();
        b.Hot();
        EXPECT_NE(b.Image(), normal);
        EXPECT_EQ(b.hosted.host.WindowRegion().BoundingRect(), (Rect{0, 0, 100, 30}));
    }
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows")));
    {
        PaintedButton b(13, 100, 30);
        // Under the Windows style, style 13 falls back to style 2 with scheme 0, whose border is
        // the blue the rounded-rim test expects for schemes other than 1.
        EXPECT_EQ(b.button.ButtonStyle(), 2);
        EXPECT_EQ(b.button.ColorScheme(), 0);
        EXPECT_EQ(b.Px(0, 10), Rgb(0, 60, 116));
    }
    QApplication::setStyle(QStyleFactory::create(previous));
}

// Normal and hot share the glass face: its upper half fades from white to the back colour.
TEST(lumobuttonStyles, GlassUpperHalfFadesFromWhiteNormalAndHot) {
    PaintedButton b(9, 100, 30);
    const Colour back = TranslateColor(b.button.BackColor());
    // Integer division truncates toward zero: a channel of 240 at row 5 gives 255 + (-15 × 5) / 14
    // = 255 - 5 = 250, and row 14 reaches the back colour exactly.
    auto step = [&](int row) { // row of a 15-step gradient
        auto channel = [&](int c) { return 255 + (c - 255) * row / 14; };
        return Rgb(channel(RedOf(back)), channel(GreenOf(back)), channel(BlueOf(back)));
    };
    EXPECT_EQ(b.Px(50, 5), step(5));
    EXPECT_EQ(b.Px(50, 12), step(12));
    b.Hot();
    // ASSERT, so the hot checks below cannot pass on a button that stayed Normal.
    ASSERT_EQ(b.button.State().DrawState, Hot);
    EXPECT_EQ(b.Px(50, 5), step(5));
    EXPECT_EQ(b.Px(50, 12), step(12));
}
