// Where caption, picture and drop-down symbol go, and how the caption and the symbol are drawn.

#include "widgets/lumobutton/lumobuttonPainter.h"

#include "toolkit/Rounding.h"
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"

#include <algorithm>
#include <cmath>

namespace rewrix {

// Draws everything inside the face in an order each step relies on: the picture's size feeds the
// caption layout, the caption's rectangle places the picture, and PushContent runs once all three
// rectangles exist so a press moves them together.
void lumobuttonPainter::DrawCaptionAndPicture() {
    ChoosePicture();
    LayoutCaption();
    LayoutPicture();
    if (p_.DropDownSymbol != 0) {
        // The symbol cell spans the rightmost 15 columns and 15 rows around the middle: with h_ =
        // 24 its rows run from 12 - 7 = 5 to 12 + 8 = 20.
        layout_.SymbolRect = {w_ - 15, RoundHalfEven(h_ / 2.0 - 7), w_,
                              RoundHalfEven(h_ / 2.0 + 8)};
    }
    DrawSeparator();
    PushContent();

    // A picture pushed on hover leaves its silhouette in colour 192,192,192 at the laid-out place
    // and is drawn two pixels up and to the left of it; such a picture casts no shadow.
    const bool pushed = p_.PicturePushOnHover && drawState_ == Hot;
    if (pushed) {
        DrawPicture(layout_.PictureRect,
                    static_cast<std::int32_t>(TranslateColor(Rgb(192, 192, 192))));
        DrawPicture(layout_.PictureRect.Translated(-2, -2), -1);
    } else {
        DrawPicture(layout_.PictureRect, -1);
    }
    if (p_.PictureShadow && !pushed) {
        DrawPictureShadow();
    }
    if (p_.CaptionEffects != lumobuttonCaptionEffect::CaptionPlain) {
        DrawCaptionEffect();
    }
    const Colour grey = TranslateColor(SystemColourRef(17));
    const Colour fore = drawState_ == Hot ? p_.ForeColorHover : foreColor_;
    DrawCaptionText(layout_.CaptionRect, p_.Enabled ? TranslateColor(fore) : grey, 0, 0);
    if (p_.DropDownSymbol != 0) {
        // PushContent has already moved the symbol by a pixel for a pressed button of these
        // styles, all of which are in its own list, so the symbol ends two pixels down and right
        // of its resting cell.
        if (drawState_ == Down && IsStyle({lumobuttonStyle::Standard, lumobuttonStyle::Flat,
                                           lumobuttonStyle::SoftBevel, lumobuttonStyle::LightFrame,
                                           lumobuttonStyle::Hover3D, lumobuttonStyle::HoverFlat})) {
            layout_.SymbolRect = layout_.SymbolRect.Translated(1, 1);
        }
        s_.SetTextColour(p_.Enabled ? TranslateColor(foreColor_) : grey);
        // QString::number(...).at(0) is the first decimal digit of DropDownSymbol, so 5 gives '5'
        // and 36 gives '3'; DrawSymbolGlyph draws a triangle only for '3' to '6'.
        DrawSymbolGlyph(s_, layout_.SymbolRect.left, layout_.SymbolRect.top,
                        QString::number(p_.DropDownSymbol).at(0), s_.TextColour());
    }
}

// The picture of the state: a pressed or checked button falls back from the pressed picture to
// the hot one, then to the normal one.
void lumobuttonPainter::ChoosePicture() {
    // Without a hot picture the hot state falls back to the normal one; when even that is empty,
    // both sizes become 0 and DrawPicture draws nothing.
    const PictureRef& hot = p_.PictureHot ? p_.PictureHot : p_.PictureNormal;
    const PictureRef& current = drawState_ == Down || checked_
                                    ? (p_.PictureDown ? p_.PictureDown : hot)
                                : drawState_ == Hot ? hot
                                                    : p_.PictureNormal;
    layout_.CurrentPicture = current;
    layout_.PicWidth = current ? PictureObject::HimetricToPixels(current->Width()) : 0;
    layout_.PicHeight = current ? PictureObject::HimetricToPixels(current->Height()) : 0;
}

void lumobuttonPainter::LayoutCaption() {
    using P = lumobuttonPictureAlign;
    using A = lumobuttonCaptionAlign;
    // With a drop-down symbol or separator the measuring box leaves more room at the right: 16
    // pixels instead of 8, or 24 when the picture sits on the right as well.
    const bool dropDown = DropDownRoom();
    const int pw = layout_.PicWidth;
    int boxWidth = w_ - 8;
    if (dropDown) {
        boxWidth = (p_.PictureAlign == P::RightEdge || p_.PictureAlign == P::RightOfCaption)
                       ? w_ - 24
                       : w_ - 16;
    }
    const int measureFlags =
        TextMeasureOnly | TextWordBreak | (p_.RightToLeft ? TextRightToLeft : 0);
    // TextMeasureOnly wraps the caption, its access-key markers removed, within the box and
    // returns the space it takes without drawing; only that size is kept, moved to the origin.
    const Rect measured =
        s_.DrawTextBox({0, 0, boxWidth, h_}, StripCaptionPrefix(p_.Caption).text, measureFlags);
    Rect c{0, 0, measured.Width(), measured.Height()};
    const int w = c.Width();
    const int h = c.Height();
    if (p_.CaptionAlign == A::AlignLeft) {
        c = c.Translated(2, (h_ - h) / 2);
    } else if (p_.CaptionAlign == A::AlignCenter) {
        // Centring adds half the picture width: with w_ = 100, a 40-pixel caption and a 16-pixel
        // picture, left = (100 - 40 + 16) / 2 = 38. Drop-down room takes 8 off, and a picture
        // above or below takes the half width back (38 - 8 = 30).
        c = c.Translated((w_ - w + pw) / 2, (h_ - h) / 2);
        if (dropDown) {
            c = c.Translated(-8, 0);
        }
        if (p_.PictureAlign >= P::TopEdge && p_.PictureAlign <= P::BottomOfCaption) {
            c = c.Translated(-(pw / 2), 0);
        }
    } else if (p_.CaptionAlign == A::AlignRight) {
        // Right alignment keeps 4 pixels from the edge, e.g. 100 - 40 - 4 = 56; the drop-down
        // room, 16 pixels, is taken off afterwards, once the picture has made its room.
        c = c.Translated(w_ - w - 4, (h_ - h) / 2);
    }
    if (p_.PictureNormal) {
        MakeRoomForPicture(c);
    }
    if (p_.CaptionAlign == A::AlignRight && dropDown) {
        c = c.Translated(-16, 0);
    }
    if (p_.ButtonStyle == lumobuttonStyle::SystemTheme) {
        // The themed bevel keeps its own border clear of the caption.
        c.left = std::max(c.left, 4);
        c.top = std::max(c.top, 4);
        c.right = std::min(c.right, s_.Width() - 4);
        c.bottom = std::min(c.bottom, s_.Height() - 4);
    }
    layout_.CaptionRect = c;
}

// Pulls the caption clear of the picture: with a picture on the left a caption at 2..42 and pw =
// 16 becomes 20..62; with one on the right a caption past w_ - pw - 4 is cut back there and its
// left edge moved pw + 4 further; one above or below moves it half the picture height.
void lumobuttonPainter::MakeRoomForPicture(Rect& c) const {
    using P = lumobuttonPictureAlign;
    const bool centred = p_.CaptionAlign == lumobuttonCaptionAlign::AlignCenter;
    const int pw = layout_.PicWidth;
    const int ph = layout_.PicHeight;
    const P align = p_.PictureAlign;
    if ((align == P::LeftEdge || align == P::LeftOfCaption) && !centred && c.left < pw + 4) {
        c.left = pw + 4;
        c.right += pw + 4;
    } else if (align == P::RightEdge || align == P::RightOfCaption) {
        if (c.right > w_ - pw - 4) {
            c.right = w_ - pw - 4;
            c.left -= pw + 4;
        }
        c = c.Translated(centred ? -12 : 0, 0);
    } else if (align == P::Background && centred) {
        c = c.Translated(-16, 0);
    } else if (align == P::TopEdge || align == P::TopOfCaption) {
        c = c.Translated(0, ph / 2);
    } else if (align == P::BottomEdge || align == P::BottomOfCaption) {
        c = c.Translated(0, -(ph / 2));
    }
}

void lumobuttonPainter::DrawSeparator() {
    // The separator needs more than 8 clear pixels right of the caption: with w_ = 100 a caption
    // ending at 92 or beyond gets none. Its two lines are a darker and a lighter shade of the
    // pixel at 7,7, read from the face already painted.
    if (!p_.DropDownSeparator || s_.Width() - 8 <= layout_.CaptionRect.right) {
        return;
    }
    Colour p = s_.Pixel(7, 7);
    DrawLine(w_ - 16, 3, w_ - 16, h_ - 3, ShiftColor(p, -0.1f));
    p = s_.Pixel(7, 7);
    DrawLine(w_ - 15, 3, w_ - 15, h_ - 3, ShiftColor(p, 0.1f));
}

// A pressed button of the styles with a sunken look moves its content by a pixel.
void lumobuttonPainter::PushContent() {
    using S = lumobuttonStyle;
    if (drawState_ == Down && IsStyle({S::Standard, S::Flat, S::WarmGradient, S::SoftBevel,
                                       S::LightFrame, S::TopBand, S::Hover3D, S::HoverFlat})) {
        layout_.CaptionRect = layout_.CaptionRect.Translated(1, 1);
        layout_.PictureRect = layout_.PictureRect.Translated(1, 1);
        layout_.SymbolRect = layout_.SymbolRect.Translated(1, 1);
    }
}

// Places the picture from the caption rectangle, so LayoutCaption must run first. A blank caption,
// empty or only spaces (std::all_of holds on an empty range), centres the picture in the button as
// the background alignment does.
void lumobuttonPainter::LayoutPicture() {
    using P = lumobuttonPictureAlign;
    if (!p_.PictureNormal) {
        return;
    }
    const Rect& c = layout_.CaptionRect;
    const int pw = layout_.PicWidth;
    const int ph = layout_.PicHeight;
    const int middle = (h_ - ph) / 2;
    int left = layout_.PictureRect.left;
    int top = layout_.PictureRect.top;
    // With drop-down room, pictures centred across the button move 8 pixels left, in step with a
    // centred caption's 8-pixel move; pictures beside the caption set shift to 0.
    int shift = 8;
    const P align = p_.PictureAlign;
    const bool blank = std::all_of(p_.Caption.begin(), p_.Caption.end(),
                                   [](QChar c) { return c == QLatin1Char(' '); });
    if (blank || align == P::Background) {
        left = (w_ - pw) / 2;
        top = middle;
    } else if (align == P::LeftEdge || align == P::LeftOfCaption) {
        left = align == P::LeftEdge ? 3 : c.left - pw - 4;
        top = middle;
        shift = 0;
    } else if (align == P::RightEdge || align == P::RightOfCaption) {
        left = align == P::RightEdge ? w_ - pw - 3 : c.right + 4;
        top = middle;
        // A right picture moves 16 left for drop-down room but stays at least 2 pixels right of
        // the caption: with w_ = 100, pw = 16 and the caption ending at 70, RightEdge gives max(81
        // - 16, 72) = 72.
        left = std::max(left - (DropDownRoom() ? 16 : 0), c.right + 2);
        shift = 0;
    } else if (align >= P::TopEdge && align <= P::BottomOfCaption) {
        left = (w_ - pw) / 2;
        top = align == P::TopEdge        ? 4
              : align == P::TopOfCaption ? c.top - ph - 2
              : align == P::BottomEdge   ? h_ - ph - 4
                                         : c.bottom + 2;
    } else {
        shift = 0;
    }
    if (DropDownRoom()) {
        left -= shift;
    }
    layout_.PictureRect = {left, top, left + pw, top + ph};
}

void lumobuttonPainter::DrawCaptionText(const Rect& r, Colour colour, int dx, int dy) {
    const Colour previous = s_.TextColour();
    const Rect box = r.Translated(dx, dy);
    const CaptionPrefix caption = StripCaptionPrefix(p_.Caption);
    const int flags = TextCentre | TextWordBreak | (p_.RightToLeft ? TextRightToLeft : 0);
    s_.SetTextColour(colour);
    s_.DrawTextBox(box, caption.text, flags);
    // The access key is underlined where the caption takes one line (a broken caption shows its
    // text without the mark).
    if (caption.underline >= 0 && r.Height() < 2 * s_.LineHeight()) {
        UnderlineAccessKey(box, caption.text, caption.underline, colour);
    }
    s_.SetTextColour(previous);
}

// Underlines nothing when the whole caption is more than one pixel wider than the box. The line is
// centred as the text is: box 38..78 and width 35.5 give 38 + floor(2.25) = 40; the key starts
// after the text before it, counted from the right end in right-to-left text.
void lumobuttonPainter::UnderlineAccessKey(const Rect& box, const QString& text, qsizetype key,
                                           Colour colour) {
    const double width = s_.MeasureText(text).width;
    if (width > box.Width() + 1) {
        return;
    }
    const double lineLeft = box.left + std::floor((box.Width() - width) / 2);
    const double before = s_.MeasureText(text.left(key)).width;
    const double keyWidth = s_.MeasureText(text.mid(key, 1)).width;
    const double x0 = p_.RightToLeft ? lineLeft + width - before - keyWidth : lineLeft + before;
    const int x = static_cast<int>(std::floor(x0));
    const int y = box.top + static_cast<int>(std::ceil(s_.Ascent())) + 1;
    s_.FillRect({x, y, x + static_cast<int>(std::ceil(keyWidth)), y + 1}, colour);
}

// Every effect draws its offset copies first: embossed one pixel up-left and engraved one
// down-right in the face lightened by 0.14, a grey shadow down-right, a glow at all four
// diagonals; then a plain pass in foreColor_, or system colour 17 when disabled.
void lumobuttonPainter::DrawCaptionEffect() {
    using E = lumobuttonCaptionEffect;
    const Rect& r = layout_.CaptionRect;
    const E effect = p_.CaptionEffects;
    if (effect == E::CaptionEmbossed || effect == E::CaptionEngraved) {
        const int d = effect == E::CaptionEmbossed ? -1 : 1;
        DrawCaptionText(r, ShiftColor(b_, 0.14f), d, d);
    } else if (effect == E::CaptionShadowed) {
        DrawCaptionText(r, TranslateColor(Rgb(192, 192, 192)), 1, 1);
    } else if (effect == E::CaptionGlowLight || effect == E::CaptionGlowDark) {
        static constexpr int kCorners[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (const auto& d : kCorners) {
            DrawCaptionText(r, ShiftColor(b_, effect == E::CaptionGlowLight ? 0.1f : -0.1f), d[0],
                            d[1]);
        }
    }
    DrawCaptionText(
        r, p_.Enabled ? TranslateColor(foreColor_) : TranslateColor(SystemColourRef(17)), 0, 0);
}

// Fills four one-pixel strips around cx, cy = x + 7, y + 7, each one step wider than the last: for
// '6' the rows run from cy - 1, seven pixels wide, to cy + 2, one pixel wide. Any other digit
// returns before drawing.
void lumobuttonPainter::DrawSymbolGlyph(Surface& surface, int x, int y, QChar digit,
                                        Colour colour) {
    // The symbol font's 14-pixel cell; the arrow triangles sit in its middle, seven pixels
    // across at their base and four deep.
    const int cx = x + 7;
    const int cy = y + 7;
    const Colour c = TranslateColor(colour);
    for (int r = 0; r < 4; ++r) {
        const int half = 3 - r;
        switch (digit.unicode()) {
        case u'3': // left: the point at the left
            surface.FillRect({cx - 2 + r, cy - r, cx - 1 + r, cy + r + 1}, c);
            break;
        case u'4': // right
            surface.FillRect({cx + 1 - r, cy - r, cx + 2 - r, cy + r + 1}, c);
            break;
        case u'5': // up
            surface.FillRect({cx - 3 + half, cy - 2 + r, cx + 4 - half, cy - 1 + r}, c);
            break;
        case u'6': // down
            surface.FillRect({cx - 3 + r, cy - 1 + r, cx + 4 - r, cy + r}, c);
            break;
        default:
            return;
        }
    }
}

} // namespace rewrix
