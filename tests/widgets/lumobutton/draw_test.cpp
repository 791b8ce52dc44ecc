/*
 * Tests the button painter, first its free drawing helpers, a four-way gradient and triangular
 * drop-down glyphs, then whole buttons built through PaintedButton: where the symbol, caption and
 * picture rectangles land, how pressing moves them, which colours the caption takes by state, the
 * separator, word wrapping, the engraved effect, access-key underlines and right-to-left reading.
 * Caption checks measure the text with the surface's own DrawTextBox, so expectations follow the
 * font actually used instead of fixed pixel counts.
 */
#include "PaintedButton.h"
#include "widgets/lumobutton/lumobuttonPainter.h"

#include <gtest/gtest.h>

using namespace rewrix;

TEST(lumobuttonDraw, GradientStepsInAllFourDirections) {
    Surface s(4, 4);
    // One column: the half-sum by right shifts, so 255 and 255 give 254.
    DrawLumobuttonGradient(s, 0, 0, 1, 2, Rgb(255, 255, 3), Rgb(255, 1, 3), 0);
    EXPECT_EQ(s.Pixel(0, 0), Rgb(254, 127, 2));
    EXPECT_EQ(s.Pixel(0, 1), Rgb(254, 127, 2));

    // Steps divide with truncation toward zero: 10 down to 0 over four steps is 10, 7, 4, 0.
    DrawLumobuttonGradient(s, 0, 0, 1, 4, Rgb(10, 0, 0), Rgb(0, 9, 0), 1);
    EXPECT_EQ(s.Pixel(0, 0), Rgb(10, 0, 0));
    EXPECT_EQ(s.Pixel(0, 1), Rgb(7, 3, 0));
    EXPECT_EQ(s.Pixel(0, 2), Rgb(4, 6, 0));
    // 10 − 3 × 3 would give 1, yet the last row holds the end colour exactly.
    EXPECT_EQ(s.Pixel(0, 3), Rgb(0, 9, 0));

    // Direction 0 steps across the columns: 200 / 2 = 100 per column.
    DrawLumobuttonGradient(s, 0, 0, 3, 1, Rgb(0, 0, 0), Rgb(200, 0, 0), 0);
    EXPECT_EQ(s.Pixel(1, 0), Rgb(100, 0, 0));
    EXPECT_EQ(s.Pixel(2, 0), Rgb(200, 0, 0));

    // Diagonals take w + h - 1 steps: top-left to bottom-right, and bottom-left to top-right.
    DrawLumobuttonGradient(s, 0, 0, 2, 2, Rgb(0, 0, 0), Rgb(20, 0, 0), 2);
    EXPECT_EQ(s.Pixel(0, 0), Rgb(0, 0, 0));
    EXPECT_EQ(s.Pixel(1, 0), Rgb(10, 0, 0));
    EXPECT_EQ(s.Pixel(0, 1), Rgb(10, 0, 0));
    EXPECT_EQ(s.Pixel(1, 1), Rgb(20, 0, 0));
    // Direction 3 starts bottom-left at 0 and ends top-right at 20, with the other diagonal pixels
    // at 10.
    DrawLumobuttonGradient(s, 0, 0, 2, 2, Rgb(0, 0, 0), Rgb(20, 0, 0), 3);
    EXPECT_EQ(s.Pixel(0, 1), Rgb(0, 0, 0));
    EXPECT_EQ(s.Pixel(1, 0), Rgb(20, 0, 0));
    EXPECT_EQ(s.Pixel(0, 0), Rgb(10, 0, 0));

    // Empty sizes draw nothing; the rest is clipped to the surface.
    DrawLumobuttonGradient(s, 0, 0, 0, 4, Rgb(1, 1, 1), Rgb(1, 1, 1), 0);
    DrawLumobuttonGradient(s, 0, 0, 4, -1, Rgb(1, 1, 1), Rgb(1, 1, 1), 1);
    // The earlier direction-3 call left (0, 1) black, and the two empty calls did not touch it.
    EXPECT_EQ(s.Pixel(0, 1), Rgb(0, 0, 0));
    // Reaches far past the 4 × 4 surface, yet its corner pixel is still filled.
    DrawLumobuttonGradient(s, 2, 2, 10, 10, Rgb(5, 5, 5), Rgb(5, 5, 5), 1);
    EXPECT_EQ(s.Pixel(3, 3), Rgb(5, 5, 5));
}

TEST(lumobuttonDraw, SymbolGlyphsAreTheFourTriangles) {
    struct Case {
        char digit;
        // Pixels of the glyph's broad side and its point, relative to the cell's centre.
        int baseX0, baseY0, baseX1, baseY1, tipX, tipY;
    };
    // Digit 6 points down, 5 up, 3 left and 4 right.
    const Case cases[] = {
        {'6', -3, -1, 3, -1, 0, 2}, // down
        {'5', -3, 1, 3, 1, 0, -2},  // up
        {'3', 1, -3, 1, 3, -2, 0},  // left
        {'4', -2, -3, -2, 3, 1, 0}, // right
    };
    const Colour ink = Rgb(1, 2, 3);
    for (const Case& c : cases) {
        Surface s(20, 20);
        s.FillRect(s.GetRect(), Rgb(255, 255, 255));
        DrawLumobuttonSymbol(s, 2, 2, QChar(c.digit), ink);
        // The cell is drawn at (2, 2), so its centre is 7 pixels in each way.
        const int cx = 9, cy = 9;
        EXPECT_EQ(s.Pixel(cx + c.baseX0, cy + c.baseY0), ink) << c.digit;
        EXPECT_EQ(s.Pixel(cx + c.baseX1, cy + c.baseY1), ink) << c.digit;
        EXPECT_EQ(s.Pixel(cx + c.tipX, cy + c.tipY), ink) << c.digit;
        int inked = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                inked += s.Pixel(x, y) == ink;
            }
        }
        // Each glyph has four rows narrowing by two each time, from 7 pixels down to 1.
        EXPECT_EQ(inked, 16) << c.digit; // 7 + 5 + 3 + 1
    }
    Surface s(20, 20);
    s.FillRect(s.GetRect(), Rgb(255, 255, 255));
    // Any other digit, such as 1, draws nothing at all.
    DrawLumobuttonSymbol(s, 2, 2, QChar('1'), ink);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            ASSERT_EQ(s.Pixel(x, y), Rgb(255, 255, 255));
        }
    }
}

TEST(lumobuttonDraw, OnlyTheFirstDigitOfTheSymbolIsDrawn) {
    PaintedButton six(1, 100, 33);
    six.button.SetDropDownSymbol(6);
    PaintedButton sixtyFive(1, 100, 33);
    // 65 starts with 6, so the picture must be identical to plain 6.
    sixtyFive.button.SetDropDownSymbol(65);
    EXPECT_EQ(six.Image(), sixtyFive.Image());
    // The cell: 15 from the right, rows round(16.5 - 7) to round(16.5 + 8), halves to even.
    EXPECT_EQ(six.button.State().SymbolRect, (Rect{85, 10, 100, 24}));
    EXPECT_EQ(six.Px(85 + 7, 10 + 9), TranslateColor(six.button.ForeColor()));
}

TEST(lumobuttonDraw, SymbolMovesWhenPressedByStyle) {
    struct Case {
        int style, shift;
    };
    // Pressed, the symbol moves by 2 in styles 0, 1, 6, 7, 11 and 12, by 1 in 5 and 10, and stays
    // put in the rest.
    const Case cases[] = {{0, 2},  {1, 2}, {6, 2}, {7, 2}, {11, 2}, {12, 2}, {5, 1},
                          {10, 1}, {2, 0}, {3, 0}, {4, 0}, {8, 0},  {9, 0}};
    for (const Case& c : cases) {
        PaintedButton b(c.style, 100, 30);
        b.button.SetDropDownSymbol(6);
        const Rect normal = b.button.State().SymbolRect;
        b.Down();
        // Down hovers first and then presses, so the state is Down before the rectangles are
        // compared.
        ASSERT_EQ(b.button.State().DrawState, Down);
        EXPECT_EQ(b.button.State().SymbolRect, normal.Translated(c.shift, c.shift)) << c.style;
    }
}

namespace {

// Expectations are functions of the measured caption size and rectangle, so the table holds
// whatever width the font gives the text.
struct LayoutCase {
    int captionAlign, pictureAlign;
    const char* caption;
    bool dropDown;
    // Expected caption left and top, picture left and top, from the measured caption (w, h).
    int (*captionLeft)(int w);
    int (*captionTop)(int h);
    int (*pictureLeft)(const Rect& caption);
    int (*pictureTop)(const Rect& caption);
};

} // namespace

TEST(lumobuttonDraw, LayoutOfCaptionAndPicture) {
    // A 100 x 30 button with a 16 x 16 picture; the caption is measured as the surface
    // measures it.
    const LayoutCase cases[] = {
        // Left caption, picture at the left edge: the caption makes room.
        {0, 0, "Go", false, [](int) { return 20; }, [](int h) { return (30 - h) / 2; },
         [](const Rect&) { return 3; }, [](const Rect&) { return 7; }},
        // Centred caption, picture to its left; the caption is not pushed.
        {1, 1, "Go", false, [](int w) { return (100 - w + 16) / 2; },
         [](int h) { return (30 - h) / 2; }, [](const Rect& c) { return c.left - 20; },
         [](const Rect&) { return 7; }},
        // Right caption, picture right after it; the caption moves left to make room.
        {2, 3, "Go", false, [](int w) { return 76 - w; }, [](int h) { return (30 - h) / 2; },
         [](const Rect& c) { return c.right + 4; }, [](const Rect&) { return 7; }},
        // Picture above a centred caption, caption lowered by half the picture.
        {1, 5, "Go", false, [](int w) { return (100 - w + 16) / 2 - 8; },
         [](int h) { return (30 - h) / 2 + 8; }, [](const Rect&) { return 42; },
         [](const Rect&) { return 4; }},
        // Picture below the caption.
        {1, 8, "Go", false, [](int w) { return (100 - w + 16) / 2 - 8; },
         [](int h) { return (30 - h) / 2 - 8; }, [](const Rect&) { return 42; },
         [](const Rect& c) { return c.bottom + 2; }},
        // Picture at the right with a drop-down symbol: both make room for the symbol.
        {1, 2, "Go", true, [](int w) { return (100 - w + 16) / 2 - 8 - 12; },
         [](int h) { return (30 - h) / 2; },
         [](const Rect& c) { return std::max(100 - 16 - 3 - 16, c.right + 2); },
         [](const Rect&) { return 7; }},
        // A caption of blanks centres the picture whatever the alignment says.
        {0, 0, "   ", false, [](int) { return 20; }, [](int h) { return (30 - h) / 2; },
         [](const Rect&) { return 42; }, [](const Rect&) { return 7; }},
        // Centred picture with a symbol: moved left by 8.
        {1, 4, "Go", true, [](int w) { return (100 - w + 16) / 2 - 8 - 16; },
         [](int h) { return (30 - h) / 2; }, [](const Rect&) { return 34; },
         [](const Rect&) { return 7; }},
    };
    for (const LayoutCase& c : cases) {
        PaintedButton b(1, 100, 30);
        b.button.SetPictureNormal(SolidPicture(16, 16, qRgb(1, 2, 3)));
        b.button.SetCaptionAlign(c.captionAlign);
        b.button.SetPictureAlign(c.pictureAlign);
        if (c.dropDown) {
            b.button.SetDropDownSymbol(6);
        }
        b.button.SetCaption(QString::fromLatin1(c.caption));
        // The measuring box is 92 wide, 84 with a symbol, and 76 with a symbol and the picture at
        // alignment 2 or 3, so the wrap matches the button's own.
        const int box = c.dropDown ? (c.pictureAlign == 2 || c.pictureAlign == 3 ? 76 : 84) : 92;
        const Rect m = b.surface.DrawTextBox({0, 0, box, 30}, b.button.Caption(),
                                             TextMeasureOnly | TextWordBreak);
        const Rect& caption = b.button.State().CaptionRect;
        const Rect& picture = b.button.State().PictureRect;
        const std::string label =
            std::to_string(c.captionAlign) + "/" + std::to_string(c.pictureAlign) + " " + c.caption;
        EXPECT_EQ(caption.left, c.captionLeft(m.Width())) << label;
        EXPECT_EQ(caption.top, c.captionTop(m.Height())) << label;
        // Only the caption height is compared to the measurement; its left and top come from the
        // case functions.
        EXPECT_EQ(caption.Height(), m.Height()) << label;
        EXPECT_EQ(picture.left, c.pictureLeft(caption)) << label;
        EXPECT_EQ(picture.top, c.pictureTop(caption)) << label;
        EXPECT_EQ(picture.Width(), 16) << label;
        EXPECT_EQ(picture.Height(), 16) << label;
    }
}

TEST(lumobuttonDraw, PressedContentMovesByOneInTheStylesThatSink) {
    for (int style : {0, 3}) {
        PaintedButton b(style, 100, 30);
        b.button.SetCaption(QStringLiteral("Go"));
        b.button.SetPictureNormal(SolidPicture(8, 8, qRgb(1, 2, 3)));
        const Rect caption = b.button.State().CaptionRect;
        const Rect picture = b.button.State().PictureRect;
        b.Down();
        // Pressing moves the content by 1 in style 0 and leaves it in place in style 3.
        const int d = style == 0 ? 1 : 0;
        EXPECT_EQ(b.button.State().CaptionRect, caption.Translated(d, d)) << style;
        EXPECT_EQ(b.button.State().PictureRect, picture.Translated(d, d)) << style;
    }
}

TEST(lumobuttonDraw, CaptionIsDrawnInTheStateColour) {
    PaintedButton b(1, 100, 30);
    b.button.SetBackColor(Rgb(255, 255, 255));
    b.button.SetForeColor(Rgb(255, 0, 0));
    b.button.SetForeColorHover(Rgb(0, 0, 255));
    b.button.SetCaption(QStringLiteral("MMMM"));
    auto has = [&](Colour c) {
        for (int y = 0; y < b.H(); ++y) {
            for (int x = 0; x < b.W(); ++x) {
                if (b.Px(x, y) == c) {
                    return true;
                }
            }
        }
        return false;
    };
    EXPECT_TRUE(has(Rgb(255, 0, 0)));
    b.Hot();
    EXPECT_TRUE(has(Rgb(0, 0, 255)));
    // Hovered, the caption uses only the hover colour; none of the normal red is left.
    EXPECT_FALSE(has(Rgb(255, 0, 0)));
    b.button.SetEnabled(false);
    // Disabled, the caption is drawn in system colour 17.
    EXPECT_TRUE(has(TranslateColor(SystemColourRef(17))));
}

TEST(lumobuttonDraw, SeparatorShadesWhatIsPaintedAtSevenSeven) {
    PaintedButton b(1, 100, 30);
    b.button.SetBackColor(Rgb(255, 255, 255));
    // The separator is checked at x = 84 from row 3 to row 26; row 27 is not shaded.
    b.button.SetDropDownSeparator(true);
    // 255 - 25.5 goes to the even 230; the second line reads white again and stays white.
    for (int y = 3; y < 27; ++y) {
        EXPECT_EQ(b.Px(84, y), Rgb(230, 230, 230)) << y;
        EXPECT_EQ(b.Px(85, y), Rgb(255, 255, 255)) << y;
    }
    EXPECT_NE(b.Px(84, 27), Rgb(230, 230, 230));
}

TEST(lumobuttonDraw, LongCaptionsBreakIntoCentredLines) {
    PaintedButton b(1, 70, 60);
    b.button.SetCaption(QStringLiteral("one two three four"));
    const Rect oneLine = b.surface.DrawTextBox({0, 0, 1000, 60}, QStringLiteral("one"),
                                               TextMeasureOnly | TextWordBreak);
    const Rect& c = b.button.State().CaptionRect;
    // Four words in a 70-wide button need at least two lines of the height one word takes.
    EXPECT_GE(c.Height(), 2 * oneLine.Height());
    // The wrapped caption is at most 62 wide, 8 less than the button.
    EXPECT_LE(c.Width(), 62);
    // Wrapped lines are centred in the 60-pixel height as a block.
    EXPECT_EQ(c.top, (60 - c.Height()) / 2);
}

TEST(lumobuttonDraw, CaptionEffectCopiesUnderTheCaption) {
    auto count = [](PaintedButton& b, Colour c) {
        int n = 0;
        for (int y = 0; y < b.H(); ++y) {
            for (int x = 0; x < b.W(); ++x) {
                n += b.Px(x, y) == c;
            }
        }
        return n;
    };
    PaintedButton plain(1, 100, 30);
    plain.button.SetBackColor(Rgb(255, 255, 255));
    plain.button.SetCaption(QStringLiteral("MMMM"));
    // Without an effect no pixel takes the 192 grey, so any found in the engraved button comes
    // from the effect.
    EXPECT_EQ(count(plain, Rgb(192, 192, 192)), 0);
    PaintedButton engraved(1, 100, 30);
    engraved.button.SetBackColor(Rgb(255, 255, 255));
    engraved.button.SetCaption(QStringLiteral("MMMM"));
    engraved.button.SetCaptionEffects(3);
    EXPECT_GT(count(engraved, Rgb(192, 192, 192)), 0);
}

TEST(lumobuttonDraw, AmpersandsMarkTheAccessKeyAndAreNotShown) {
    struct Case {
        const char* caption;
        const char* shown;
        int underline;
    };
    // underline is the index of the marked character in the shown text, −1 if none; with two
    // marks, only the first one is underlined.
    const Case cases[] = {{"&Go", "Go", 0},       {"Sa&ve", "Save", 2}, {"A&&B", "A&B", -1},
                          {"&&&x", "&x", 1},      {"end&", "end", -1},  {"&a&b", "ab", 0},
                          {"plain", "plain", -1}, {"", "", -1}};
    for (const Case& c : cases) {
        const CaptionPrefix p = StripCaptionPrefix(QString::fromLatin1(c.caption));
        EXPECT_EQ(p.text, QString::fromLatin1(c.shown)) << c.caption;
        EXPECT_EQ(p.underline, c.underline) << c.caption;
    }

    // Drawn: the same pixels as the caption without the mark, but for one underline row.
    PaintedButton marked(1, 100, 30);
    marked.button.SetBackColor(Rgb(255, 255, 255));
    marked.button.SetCaption(QStringLiteral("&Go"));
    PaintedButton bare(1, 100, 30);
    bare.button.SetBackColor(Rgb(255, 255, 255));
    bare.button.SetCaption(QStringLiteral("Go"));
    // Stripping the mark leaves the same text, so both captions are laid out in the same
    // rectangle.
    EXPECT_EQ(marked.button.State().CaptionRect, bare.button.State().CaptionRect);
    int differing = 0;
    int row = -1;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 100; ++x) {
            if (marked.Px(x, y) != bare.Px(x, y)) {
                ++differing;
                // Every differing pixel must lie on the same row as the first.
                EXPECT_TRUE(row < 0 || row == y);
                row = y;
                EXPECT_EQ(marked.Px(x, y), TranslateColor(marked.button.ForeColor()));
                // Under the G, the first of the two letters.
                const Rect& c = marked.button.State().CaptionRect;
                EXPECT_GE(x, c.left);
                EXPECT_LE(x, c.left + c.Width() * 2 / 3);
            }
        }
    }
    // More than two pixels must differ, so the underline is a line, not a stray pixel.
    EXPECT_GT(differing, 2);
}

TEST(lumobuttonDraw, RightToLeftReadingReordersTheCaptionInItsBox) {
    // Read right to left, the trailing "!" goes before the letters: the same box, other pixels.
    PaintedButton ltr(1, 100, 30);
    ltr.button.SetBackColor(Rgb(255, 255, 255));
    ltr.button.SetCaption(QStringLiteral("MM!"));
    PaintedButton rtl(1, 100, 30);
    rtl.button.SetBackColor(Rgb(255, 255, 255));
    rtl.button.SetRightToLeft(true);
    rtl.button.SetCaption(QStringLiteral("MM!"));
    // Reading order changes only the pixels inside the caption box, not its size or position.
    EXPECT_EQ(ltr.button.State().CaptionRect, rtl.button.State().CaptionRect);
    EXPECT_NE(ltr.Image(), rtl.Image());
}
