// The drawing primitives of the image button and the dispatch to the style recipes.

#include "widgets/lumobutton/lumobuttonPainter.h"

#include "toolkit/Surface.h"
#include "toolkit/VisualStyle.h"
#include "widgets/lumobutton/ButtonColors.h"

#include <algorithm>
#include <vector>

namespace rewrix {

lumobuttonPainter::lumobuttonPainter(Surface& surface, const lumobuttonLook& look,
                                     const lumobuttonLayout& previous)
    : s_(surface), look_(look), layout_(previous), foreColor_(look.foreColor), w_(surface.Width()),
      h_(surface.Height()) {
    layout_.foreColor.reset();
}

lumobuttonLayout lumobuttonPainter::Paint() {
    PaintStyle(look_.style, look_.state);
    if (look_.style == lumobuttonStyle::SoftBevel) {
        layout_.foreColor = foreColor_;
    }
    return layout_;
}

bool lumobuttonPainter::DropDownRoom() const {
    return look_.dropDownSymbol != 0 || look_.dropDownSeparator;
}

bool lumobuttonPainter::IsStyle(std::initializer_list<lumobuttonStyle> styles) const {
    return std::find(styles.begin(), styles.end(), look_.style) != styles.end();
}

void lumobuttonPainter::PaintStyle(lumobuttonStyle style, lumobuttonDrawState state) {
    using S = lumobuttonStyle;
    switch (style) {
    case S::Standard:
    case S::Flat:
    case S::Hover3D:
    case S::HoverFlat:
        PaintEdgeFamily(state);
        break;
    case S::RoundedRim:
        PaintRoundedRim(state);
        break;
    case S::SoftBlue:
        PaintSoftBlue(state);
        break;
    case S::Toolbar:
        PaintToolbar(state);
        break;
    case S::WarmGradient:
        PaintWarmGradient(state);
        break;
    case S::SoftBevel:
        PaintSoftBevel(state);
        break;
    case S::LightFrame:
        PaintLightFrame(state);
        break;
    case S::SplitGradient:
        PaintSplitGradient(state);
        break;
    case S::Glass:
        PaintGlass(state);
        break;
    case S::TopBand:
        PaintTopBand(state);
        break;
    case S::SystemTheme:
        // Only with visual styles: the button turned into the rounded one without them.
        PaintThemed(state);
        break;
    default:
        break;
    }
}

void lumobuttonPainter::PaintThemed(lumobuttonDrawState state) {
    s_.SetBackColour(SystemColourRef(15));
    PushButtonState part = PushButtonState::Disabled;
    if (look_.enabled) {
        part = state == Normal ? PushButtonState::Normal
               : state == Hot  ? PushButtonState::Hot
               : state == Down ? PushButtonState::Pressed
                               : PushButtonState::None;
        if (state == Normal && (look_.hasFocus || look_.isDefault) && look_.parentActive) {
            part = PushButtonState::Default;
        }
    }
    DrawPushButtonBevel(s_, s_.GetRect(), part);
    DrawCaptionAndPicture();
}

void lumobuttonPainter::DrawGradient(Surface& surface, int x, int y, int w, int h, Colour c1,
                                     Colour c2, int direction) {
    if (w <= 0 || h <= 0) {
        return;
    }
    const int n = direction == 0 ? w : direction == 1 ? h : w + h - 1;
    std::vector<Colour> steps(static_cast<size_t>(n));
    if (n == 1) {
        steps[0] = Rgb((RedOf(c1) >> 1) + (RedOf(c2) >> 1), (GreenOf(c1) >> 1) + (GreenOf(c2) >> 1),
                       (BlueOf(c1) >> 1) + (BlueOf(c2) >> 1));
    } else {
        const int dr = RedOf(c2) - RedOf(c1);
        const int dg = GreenOf(c2) - GreenOf(c1);
        const int db = BlueOf(c2) - BlueOf(c1);
        for (int i = 0; i < n; ++i) {
            steps[static_cast<size_t>(i)] =
                Rgb(RedOf(c1) + dr * i / (n - 1), GreenOf(c1) + dg * i / (n - 1),
                    BlueOf(c1) + db * i / (n - 1));
        }
    }
    std::vector<Colour> image(static_cast<size_t>(w) * static_cast<size_t>(h));
    for (int row = 0; row < h; ++row) {
        Colour* line = image.data() + static_cast<size_t>(row) * static_cast<size_t>(w);
        switch (direction) {
        case 0:
            std::copy(steps.begin(), steps.end(), line);
            break;
        case 1:
            std::fill(line, line + w, steps[static_cast<size_t>(row)]);
            break;
        case 2:
            std::copy_n(steps.begin() + row, w, line);
            break;
        default:
            std::copy_n(steps.begin() + (h - 1 - row), w, line);
            break;
        }
    }
    surface.DrawPixels(x, y, w, h, image.data());
}

void lumobuttonPainter::DrawGradient(int x, int y, int w, int h, Colour c1, Colour c2,
                                     int direction) {
    DrawGradient(s_, x, y, w, h, TranslateColor(c1), TranslateColor(c2), direction);
}

void lumobuttonPainter::DrawLine(int x1, int y1, int x2, int y2, Colour colour) {
    s_.DrawLine(x1, y1, x2, y2, TranslateColor(colour));
}

void lumobuttonPainter::DrawFrame(int x, int y, int w, int h, Colour colour) {
    if (w > 0 && h > 0) {
        s_.FrameRect({x, y, x + w, y + h}, TranslateColor(colour));
    }
}

void lumobuttonPainter::FillButton(Colour colour) {
    s_.FillRect({0, 0, w_, h_}, TranslateColor(colour));
}

void lumobuttonPainter::DrawCorners(Colour colour) {
    const Colour c = TranslateColor(colour);
    s_.SetPixel(1, 1, c);
    s_.SetPixel(1, h_ - 2, c);
    s_.SetPixel(w_ - 2, 1, c);
    s_.SetPixel(w_ - 2, h_ - 2, c);
}

void lumobuttonPainter::DrawEdge3D(int edge) {
    s_.DrawEdge({0, 0, w_, h_}, edge);
}

void lumobuttonPainter::FocusRect(const Rect& r) {
    s_.DrawFocusRect(r);
}

} // namespace rewrix
