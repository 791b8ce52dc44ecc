// The style recipes: for each style and state, which primitives run, where and in which colours.

#include "widgets/lumobutton/lumobuttonPainter.h"

#include "toolkit/Rounding.h"
#include "toolkit/Surface.h"
#include "widgets/lumobutton/ButtonColors.h"

namespace rewrix {

namespace {

constexpr Colour kWhite = Rgb(255, 255, 255);
constexpr Colour kBlack = Rgb(0, 0, 0);

Colour S(Colour c, float f) {
    return ShiftColor(c, f);
}
Colour A(Colour a, Colour b) {
    return AverageColor(a, b);
}
Colour Sys(int number) {
    return TranslateColor(SystemColourRef(number));
}

} // namespace

void lumobuttonPainter::PaintEdgeFamily(lumobuttonDrawState state) {
    using Style = lumobuttonStyle;
    const Colour b = TranslateColor(look_.backColor);
    // The resting edge: raised for the standard button, a thin rim for the flat one.
    auto restingEdge = [this] {
        if (IsStyle({Style::Standard})) {
            DrawEdge3D(5);
        } else if (IsStyle({Style::Flat})) {
            DrawEdge3D(4);
        }
    };
    if (!look_.enabled) {
        restingEdge();
        DrawCaptionAndPicture();
        return;
    }
    if (look_.checked) {
        FillButton(S(b, 0.02f));
        DrawCaptionAndPicture();
        if (IsStyle({Style::HoverFlat})) {
            return;
        }
        DrawEdge3D(10);
        if (look_.showFocusRect && look_.hasFocus && IsStyle({Style::Standard})) {
            DrawFrame(4, 4, w_ - 7, h_ - 7, Sys(12));
        }
        return;
    }
    if (state == Normal || state == Hot || state == Down) {
        FillButton(b);
        DrawCaptionAndPicture();
    }
    if (state == Normal) {
        restingEdge();
    } else if (state == Hot) {
        DrawEdge3D(IsStyle({Style::Flat, Style::HoverFlat}) ? 4 : 5);
    } else if (state == Down && IsStyle({Style::Standard})) {
        DrawFrame(1, 1, w_ - 2, h_ - 2, Rgb(172, 168, 153));
        DrawFrame(0, 0, w_, h_, kBlack);
    } else if (state == Down && IsStyle({Style::Hover3D})) {
        DrawEdge3D(10);
    } else if (state == Down) {
        DrawFrame(0, 0, w_, h_, kWhite);
        // Its right and bottom lines fall outside the surface.
        DrawFrame(0, 0, w_ + 1, h_ + 1, Sys(17));
    }
    PaintEdgeFocus(state);
}

void lumobuttonPainter::PaintEdgeFocus(lumobuttonDrawState state) {
    using Style = lumobuttonStyle;
    if (!look_.hasFocus && !look_.isDefault) {
        return;
    }
    if (look_.userMode && look_.showFocusRect && look_.parentActive) {
        const int inset = IsStyle({Style::Standard, Style::Hover3D}) ? 4 : 3;
        FocusRect({inset, inset, w_ - inset, h_ - inset});
    }
    // The default button's black frame, which a pressed button does not show.
    if (IsStyle({Style::Standard}) && state != Down) {
        s_.DrawEdge({0, 0, w_ - 1, h_ - 1}, 5);
        DrawFrame(0, 0, w_ - 1, h_ - 1, Sys(12));
        DrawFrame(0, 0, w_, h_, kBlack);
    }
}

void lumobuttonPainter::PaintRim(Colour r1, Colour r2, Colour r34, Colour r56, Colour r7,
                                 Colour r8) {
    DrawLine(1, 2, w_ - 2, 2, r1);
    DrawLine(1, 1, w_ - 2, 1, r2);
    DrawLine(1, 1, 1, h_ - 2, r34);
    DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, r34);
    DrawLine(2, 2, 2, h_ - 3, r56);
    DrawLine(w_ - 3, 3, w_ - 3, h_ - 3, r56);
    DrawLine(2, h_ - 3, w_ - 2, h_ - 3, r7);
    DrawLine(2, h_ - 2, w_ - 2, h_ - 2, r8);
}

// The face of the rounded rim: silver for the silver scheme, plain for blue, olive and custom.
void lumobuttonPainter::PaintRoundedRimFace(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    const int half = RoundHalfEven(h_ / 2.0);
    if (look_.scheme == lumobuttonScheme::Silver) {
        DrawGradient(0, 0, w_, half, S(b, 0.22f), b);
        DrawGradient(0, half, w_, half, S(b, -0.01f), S(b, -0.15f));
        DrawCaptionAndPicture();
        if (state == Normal) {
            DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, kWhite);
            DrawLine(1, 1, 1, h_ - 2, kWhite);
        }
        return;
    }
    DrawGradient(0, 0, w_, h_, S(b, 0.07f), b);
    DrawGradient(0, 0, w_, 4, S(b, 0.1f), S(b, 0.08f));
    DrawCaptionAndPicture();
    if (state == Normal) {
        DrawLine(1, h_ - 2, w_ - 2, h_ - 2, S(b, -0.09f));
        DrawLine(1, h_ - 3, w_ - 2, h_ - 3, S(b, -0.05f));
        DrawLine(1, h_ - 4, w_ - 2, h_ - 4, S(b, -0.01f));
        DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, S(b, -0.08f));
        DrawLine(1, 1, 1, h_ - 2, A(kWhite, b));
    }
}

void lumobuttonPainter::PaintRoundedRimDown() {
    const Colour b = TranslateColor(look_.backColor);
    if (look_.scheme == lumobuttonScheme::Silver) {
        DrawGradient(0, 0, w_, h_ - 6, S(b, -0.2f), S(b, 0.05f));
        DrawGradient(0, h_ - 6, w_, h_ - 1, S(b, 0.08f), kWhite);
        DrawCaptionAndPicture();
        DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
        return;
    }
    FillButton(S(b, -0.05f));
    DrawCaptionAndPicture();
    DrawLine(1, 1, w_ - 2, 1, S(b, -0.16f));
    DrawLine(1, 2, w_ - 2, 2, S(b, -0.1f));
    DrawLine(1, h_ - 2, w_ - 2, h_ - 2, S(b, 0.01f));
    DrawLine(1, 1, 1, h_ - 2, S(b, -0.16f));
    DrawLine(2, 2, 2, h_ - 2, S(b, -0.1f));
    DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, S(b, 0.04f));
}

void lumobuttonPainter::PaintRoundedRim(lumobuttonDrawState state) {
    using C = lumobuttonScheme;
    const Colour b = TranslateColor(look_.backColor);
    const C scheme = look_.scheme;
    // Schemes of their own draw only the hot rim: the host paints the rest.
    const bool drawn =
        scheme == C::Blue || scheme == C::Olive || scheme == C::Silver || scheme == C::Custom;
    if (!look_.enabled) {
        FillButton(A(Sys(15), S(b, 0.1f)));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, S(b, -0.1f));
        DrawCorners(S(b, -0.1f));
        return;
    }
    if (drawn && (state == Normal || state == Hot)) {
        PaintRoundedRimFace(state);
    } else if (drawn && state == Down) {
        PaintRoundedRimDown();
    }
    if (state == Hot) {
        PaintRim(Rgb(253, 216, 137), Rgb(255, 240, 207), Rgb(249, 189, 73), Rgb(252, 210, 122),
                 Rgb(248, 179, 48), Rgb(229, 151, 0));
    }
    if (!drawn) {
        return;
    }
    const bool marked = look_.parentActive && (look_.hasFocus || look_.isDefault);
    if (state == Normal && marked && scheme == C::Olive) {
        PaintRim(Rgb(194, 209, 143), Rgb(177, 203, 128), Rgb(160, 200, 104), Rgb(160, 200, 104),
                 Rgb(160, 200, 104), Rgb(168, 167, 102));
    } else if (state == Normal && marked) {
        PaintRim(Rgb(188, 212, 246), Rgb(206, 231, 255), Rgb(142, 175, 230),
                 scheme == C::Silver ? kWhite : Rgb(184, 209, 244), Rgb(137, 173, 228),
                 Rgb(105, 130, 238));
    }
    if (marked && look_.showFocusRect) {
        FocusRect({2, 2, w_ - 2, h_ - 2});
    }
    const Colour border = scheme == C::Olive ? Rgb(55, 98, 6) : Rgb(0, 60, 116);
    DrawFrame(0, 0, w_, h_, border);
    DrawCorners(S(border, 0.3f));
}

void lumobuttonPainter::PaintSoftBlue(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    if (!look_.enabled) {
        FillButton(S(b, 0.03f));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, S(b, -0.25f));
        DrawFrame(1, 1, w_ - 2, h_ - 2, S(b, 0.25f));
        DrawCorners(S(b, -0.03f));
        return;
    }
    if (state == Normal) {
        DrawGradient(1, 1, w_ - 1, h_, S(b, 0.05f), b);
        DrawGradient(1, RoundHalfEven(h_ / 2.0), w_ - 2, h_ - 2, S(b, -0.02f), S(b, -0.15f));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, Rgb(112, 112, 112));
        DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
    } else if (state == Hot) {
        PaintSoftBlueHot();
    } else if (state == Down) {
        PaintSoftBlueDown();
    }
    if (look_.parentActive) {
        if (state == Normal && (look_.hasFocus || look_.isDefault)) {
            DrawFrame(0, 0, w_, h_, Rgb(50, 117, 167));
            DrawFrame(1, 1, w_ - 2, h_ - 2, Rgb(72, 216, 251));
        }
        if (look_.showFocusRect && look_.hasFocus) {
            FocusRect({2, 2, w_ - 2, h_ - 2});
        }
    }
    DrawCorners(Rgb(95, 150, 190));
}

// Light blue with side bands five pixels wide, drawn across.
void lumobuttonPainter::PaintSoftBlueHot() {
    const int half = RoundHalfEven(h_ / 2.0);
    const int q = RoundHalfEven(h_ / 2.0 - 2);
    const int t = RoundHalfEven(h_ - h_ / 2.0 - 1);
    const Colour band = S(Rgb(172, 225, 253), 0.01f);
    DrawGradient(1, 1, w_ - 2, half, Rgb(228, 247, 255), Rgb(218, 243, 255));
    DrawGradient(1, half, w_ - 2, h_ - 2, Rgb(193, 233, 255), Rgb(174, 225, 253));
    DrawGradient(1, 3, 5, q, Rgb(205, 238, 255), Rgb(228, 247, 255), 0);
    DrawGradient(1, half, 5, t, Rgb(143, 214, 250), band, 0);
    DrawGradient(w_ - 6, 3, 5, q, Rgb(228, 247, 255), Rgb(205, 238, 255), 0);
    DrawGradient(w_ - 6, half, 5, t, band, Rgb(143, 214, 250), 0);
    DrawCaptionAndPicture();
    DrawFrame(0, 0, w_, h_, Rgb(50, 117, 167));
    DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
}

void lumobuttonPainter::PaintSoftBlueDown() {
    const int half = RoundHalfEven(h_ / 2.0);
    const int q = RoundHalfEven(h_ / 2.0 - 2);
    const int t = RoundHalfEven(h_ - h_ / 2.0 - 1);
    const Colour upperOut = S(Rgb(145, 200, 230), 0.02f);
    const Colour upperIn = S(Rgb(194, 228, 246), -0.01f);
    const Colour lowerOut = S(Rgb(78, 171, 220), 0.02f);
    const Colour lowerIn = S(Rgb(154, 210, 240), -0.01f);
    DrawGradient(1, 1, w_ - 1, h_, Rgb(194, 228, 246), Rgb(194, 228, 246));
    DrawGradient(1, half, w_ - 2, h_ - 2, Rgb(154, 210, 240), Rgb(154, 210, 240));
    DrawFrame(0, 0, w_, h_, Rgb(29, 65, 92));
    DrawLine(1, 1, w_ - 1, 1, Rgb(113, 156, 179));
    DrawLine(1, 2, w_ - 1, 2, Rgb(169, 198, 214));
    DrawLine(1, 3, w_ - 1, 3, Rgb(185, 217, 236));
    DrawLine(1, 1, 1, RoundHalfEven(h_ / 2.0 - 1), Rgb(115, 176, 207));
    DrawLine(1, half, 1, t, Rgb(43, 145, 197));
    DrawGradient(1, 3, 5, q, upperOut, upperIn, 0);
    DrawGradient(1, half, 5, t, lowerOut, lowerIn, 0);
    DrawGradient(w_ - 6, 3, 5, q, upperIn, upperOut, 0);
    DrawGradient(w_ - 6, half, 5, t, lowerIn, lowerOut, 0);
    DrawCaptionAndPicture();
}

void lumobuttonPainter::PaintToolbar(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    Colour h = kBlack;
    Colour k = kBlack;
    switch (look_.scheme) {
    case lumobuttonScheme::Blue:
        h = Rgb(193, 210, 238);
        k = Rgb(49, 106, 197);
        break;
    case lumobuttonScheme::Olive:
        h = Rgb(212, 214, 186);
        k = Rgb(147, 160, 112);
        break;
    case lumobuttonScheme::Silver:
        h = Rgb(224, 223, 227);
        k = Rgb(178, 180, 191);
        break;
    case lumobuttonScheme::Custom:
        h = b;
        k = S(b, -0.12f);
        break;
    default:
        break;
    }
    if (look_.checked) {
        FillButton(S(h, -0.05f));
        DrawFrame(0, 0, w_, h_, k);
        if (look_.cursorInside) {
            FillButton(S(h, -0.01f));
            DrawFrame(0, 0, w_, h_, k);
        }
        DrawCaptionAndPicture();
        return;
    }
    if (state == Normal) {
        FillButton(b);
    } else if (state == Hot) {
        FillButton(S(h, 0.03f));
    } else if (state == Down) {
        FillButton(S(h, -0.08f));
    }
    DrawCaptionAndPicture();
    if (state != Normal) {
        DrawFrame(0, 0, w_, h_, k);
    }
}

void lumobuttonPainter::PaintWarmGradient(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    const Colour navy = Rgb(0, 0, 128);
    if (look_.checked) {
        if (look_.cursorInside) {
            DrawGradient(0, 0, w_, h_, Rgb(254, 145, 78), Rgb(255, 211, 142));
        } else {
            DrawGradient(0, 0, w_, h_, Rgb(255, 213, 140), Rgb(255, 173, 85));
        }
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, navy);
        return;
    }
    switch (state) {
    case Normal: {
        const int half = RoundHalfEven(h_ / 2.0);
        DrawGradient(0, 0, w_, half, A(kWhite, S(b, 0.08f)), b);
        DrawGradient(0, half, w_, RoundHalfEven(h_ / 2.0 + 1), b, S(b, -0.15f));
        DrawCaptionAndPicture();
        break;
    }
    case Hot:
        DrawGradient(0, 0, w_, h_, Rgb(255, 244, 204), Rgb(255, 208, 145));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, navy);
        break;
    case Down:
        DrawGradient(0, 0, w_, h_, Rgb(254, 145, 78), Rgb(255, 211, 142));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, navy);
        break;
    default:
        break;
    }
}

void lumobuttonPainter::PaintSoftBevel(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    const Colour buttonText = Sys(18);
    // The caption turns white while pressed and stays so until a draw in another state.
    foreColor_ = state == Down ? kWhite : buttonText;
    if (look_.checked && look_.mouseHeld) {
        state = Down;
    }
    const int half = RoundHalfEven(h_ / 2.0);
    if (look_.checked && state != Down) {
        FillButton(Rgb(254, 254, 254));
        foreColor_ = buttonText;
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, Rgb(122, 152, 175));
        DrawCorners(S(Rgb(160, 179, 193), -0.2f));
        if (state == Hot) {
            DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, Rgb(242, 240, 237));
            DrawLine(2, h_ - 2, w_ - 2, h_ - 2, Rgb(228, 222, 216));
            DrawLine(1, h_ - 3, w_ - 1, h_ - 3, Rgb(239, 236, 232));
            DrawLine(1, h_ - 4, w_ - 1, h_ - 4, Rgb(250, 249, 248));
        }
        return;
    }
    switch (state) {
    case Normal:
        FillButton(b);
        DrawCaptionAndPicture();
        break;
    case Hot:
        DrawGradient(0, 0, w_, half, Rgb(254, 254, 253), Rgb(244, 244, 238));
        DrawGradient(0, half, w_, half, Rgb(244, 244, 238), Rgb(241, 241, 234));
        DrawCaptionAndPicture();
        DrawLine(w_ - 2, 2, w_ - 2, h_ - 2, Rgb(234, 231, 224));
        DrawLine(w_ - 3, 2, w_ - 3, h_ - 2, Rgb(240, 240, 234));
        DrawLine(0, h_ - 4, w_, h_ - 4, Rgb(238, 237, 229));
        DrawLine(0, h_ - 3, w_, h_ - 3, Rgb(228, 225, 214));
        DrawLine(0, h_ - 2, w_, h_ - 2, Rgb(215, 210, 198));
        DrawFrame(0, 0, w_, h_, Rgb(206, 206, 195));
        DrawCorners(S(Rgb(212, 212, 201), -0.05f));
        break;
    case Down:
        FillButton(Rgb(229, 228, 221));
        DrawCaptionAndPicture();
        DrawLine(1, 1, w_ - 2, 1, S(Rgb(220, 218, 209), -0.02f));
        DrawLine(1, 2, w_ - 2, 2, S(Rgb(227, 225, 218), -0.02f));
        DrawLine(1, h_ - 3, w_ - 2, h_ - 3, S(Rgb(230, 229, 222), 0.02f));
        DrawLine(1, h_ - 2, w_ - 2, h_ - 2, S(Rgb(235, 234, 229), 0.02f));
        DrawFrame(0, 0, w_, h_, Rgb(157, 157, 146));
        DrawCorners(S(Rgb(181, 180, 171), -0.2f));
        break;
    default:
        break;
    }
}

void lumobuttonPainter::PaintLightFrame(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    const Colour f = Rgb(97, 158, 202);
    if (!look_.enabled) {
        FillButton(b);
        DrawCaptionAndPicture();
        DrawCorners(b);
        return;
    }
    switch (state) {
    case Normal:
        FillButton(b);
        DrawCaptionAndPicture();
        break;
    case Hot:
        DrawGradient(1, 1, w_ - 2, h_ - 2, Rgb(241, 249, 253), Rgb(208, 236, 248));
        DrawGradient(1, RoundHalfEven(h_ / 1.7), w_ - 2, h_ - 2, Rgb(208, 236, 248),
                     Rgb(208, 236, 248));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, f);
        DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
        DrawCorners(S(f, 0.3f));
        break;
    case Down:
        DrawGradient(1, 1, w_ - 2, h_ - 2, Rgb(176, 222, 241), Rgb(219, 241, 249));
        DrawCaptionAndPicture();
        DrawFrame(0, 0, w_, h_, f);
        DrawFrame(1, 1, w_ - 2, h_ - 2, kWhite);
        DrawCorners(S(f, 0.3f));
        break;
    default:
        break;
    }
}

void lumobuttonPainter::PaintSplitGradient(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    const int u = RoundHalfEven(h_ / 2.7);
    const int v = RoundHalfEven(h_ - h_ / 2.7);
    const Colour border = S(b, -0.34f);
    auto pressed = [&] {
        DrawGradient(0, 0, w_, u, Rgb(255, 193, 88), Rgb(255, 175, 81));
        DrawGradient(0, u, w_, v, Rgb(255, 143, 70), Rgb(255, 211, 95));
    };
    if (look_.checked) {
        DrawGradient(0, 0, w_, u, Rgb(255, 217, 169), Rgb(255, 192, 111));
        DrawGradient(0, u, w_, v, Rgb(255, 171, 63), Rgb(255, 225, 117));
        DrawFrame(0, 0, w_, h_, border);
        if (look_.cursorInside) {
            pressed();
            DrawFrame(0, 0, w_, h_, border);
        }
        DrawCaptionAndPicture();
        return;
    }
    switch (state) {
    case Normal:
        FillButton(b);
        DrawGradient(0, 0, w_, u, A(S(b, 0.09f), kWhite), A(S(b, 0.07f), b));
        DrawGradient(0, u, w_, v, b, S(b, 0.03f));
        break;
    case Hot:
        DrawGradient(0, 0, w_, u, Rgb(255, 255, 225), Rgb(255, 234, 172));
        DrawGradient(0, u, w_, v, Rgb(255, 215, 103), Rgb(255, 228, 153));
        break;
    case Down:
        pressed();
        break;
    default:
        break;
    }
    DrawCaptionAndPicture();
    DrawFrame(0, 0, w_, h_, border);
}

void lumobuttonPainter::PaintGlass(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    const int half = RoundHalfEven(h_ / 2.0);
    if (!look_.enabled) {
        state = Normal;
    }
    if (state == Normal || state == Hot) {
        DrawGradient(0, 0, w_, half, kWhite, b);
        DrawGradient(0, half, w_, h_, b, b);
        DrawCaptionAndPicture();
        DrawFrame(1, 1, w_ - 2, h_, kWhite);
        DrawFrame(0, 0, w_, h_, S(b, -0.2f));
        DrawLine(2, h_ - 1, w_ - 2, h_ - 1, S(b, -0.25f));
    } else if (state == Down) {
        DrawGradient(0, 0, w_, half, kWhite, S(b, -0.1f));
        DrawGradient(0, half, w_, h_, S(b, -0.1f), S(b, -0.05f));
        DrawCaptionAndPicture();
        DrawFrame(1, 1, w_ - 2, h_, kWhite);
        DrawFrame(0, 0, w_, h_, S(b, -0.23f));
        DrawLine(2, h_ - 1, w_ - 2, h_ - 1, S(b, -0.4f));
    }
    DrawCorners(S(b, 0.05f));
    if (look_.parentActive && look_.showFocusRect && (look_.hasFocus || look_.isDefault)) {
        FocusRect({3, 3, w_ - 3, h_ - 3});
    }
}

void lumobuttonPainter::PaintTopBand(lumobuttonDrawState state) {
    const Colour b = TranslateColor(look_.backColor);
    struct Look {
        Colour fill, bandFrom, lowerFrom, lowerTo, border, corners;
    };
    Look look;
    if (!look_.enabled) {
        look = {
            b,           S(A(b, kWhite), 0.05f), S(b, -0.02f), A(kWhite, S(b, 0.08f)), S(b, -0.2f),
            S(b, -0.23f)};
    } else if (state == Normal) {
        look = {S(b, -0.03f),          S(A(b, kWhite), 0.1f), S(b, -0.05f),
                A(kWhite, S(b, 0.1f)), S(b, -0.33f),          S(b, -0.36f)};
    } else if (state == Hot) {
        look = {S(b, -0.03f),          S(A(b, kWhite), 0.15f), S(b, -0.05f),
                A(kWhite, S(b, 0.2f)), S(b, -0.28f),           S(b, -0.36f)};
    } else if (state == Down) {
        look = {S(b, -0.03f),           S(A(b, kWhite), 0.1f), S(b, -0.08f),
                A(kWhite, S(b, 0.05f)), S(b, -0.36f),          S(b, -0.36f)};
    } else {
        return;
    }
    FillButton(look.fill);
    DrawGradient(0, 0, w_, 5, look.bandFrom, b);
    DrawGradient(0, 6, w_, h_ - 1, look.lowerFrom, look.lowerTo);
    DrawCaptionAndPicture();
    DrawFrame(0, 0, w_, h_, look.border);
    DrawCorners(look.corners);
}

} // namespace rewrix
