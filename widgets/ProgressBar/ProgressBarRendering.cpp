#include "widgets/ProgressBar/PercentText.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include "toolkit/ControlSite.h"
#include "toolkit/DrawingFailure.h"
#include "toolkit/Region.h"
#include "toolkit/Rounding.h"
#include "toolkit/Surface.h"
#include "toolkit/SystemColours.h"

#include <algorithm>
#include <exception>
#include <optional>

namespace rewrix {
namespace {

// The bar computes with explicit colours; references to system colours resolve first.
Colour Explicit(Colour c) {
    return TranslateColour(c) & 0x00FFFFFFu;
}

std::optional<double> PercentOf(std::int32_t value, std::int32_t max) {
    if (max == 0) {
        return std::nullopt; // counts as 0 for the fill and shows "%" alone
    }
    return 100.0 * value / max;
}

} // namespace

QString ProgressBar::CaptionText() const {
    switch (textStyle_) {
    case ShowValue:
        return QString::number(value_);
    case ShowPercent: {
        const auto percent = PercentOf(value_, max_);
        return (percent ? NumberText(*percent) : QString()) + QLatin1Char('%');
    }
    case ShowText:
        return text_;
    default:
        return QString();
    }
}

int ProgressBar::FillLength() const {
    const Surface& s = site_.GetSurface();
    const double percent = PercentOf(value_, max_).value_or(0.0);
    return RoundHalfEven((orientations_ == Vertical ? s.Height() : s.Width()) * percent / 100.0);
}

ProgressBar::DrawnState ProgressBar::CurrentState() const {
    const Surface& s = site_.GetSurface();
    const bool hasCaption = textStyle_ >= ShowValue && textStyle_ <= ShowText;
    return {s.Width(),      s.Height(),       FillLength(),  value_ >= 1,
            roundedValue_,  theme_,           orientations_, textAlignment_,
            textEffect_,    enabled_,         hasCaption,    hasCaption ? CaptionText() : QString(),
            textForeColor_, textEffectColor_, custom1_,      custom2_,
            s.BackColour(), textFont_,        palette_,      s.Generation()};
}

void ProgressBar::DrawBar() {
    try {
        // A picture that would come out pixel for pixel as the one on the surface is not drawn
        // again: callers step the bar in tight loops, often with the value it already has.
        if (drawn_ && *drawn_ == CurrentState()) {
            site_.Present();
            return;
        }
        DrawPicture();
        drawn_ = CurrentState();
    } catch (const std::exception& error) {
        drawn_.reset();
        static bool logged = false;
        LogDrawingFailure(logged, "progress bar", error);
    }
    site_.Present();
}

void ProgressBar::DrawPicture() {
    Surface& s = site_.GetSurface();
    const int sw = s.Width();
    const int sh = s.Height();

    // The outline below runs along the shape's edge: the region call leaves out its last column
    // and row.
    site_.SetWindowRegion(Region::FromRoundRectCall({0, 0, sw, sh}, roundedValue_, roundedValue_));

    const int fillLength = this->FillLength();

    LoadThemeColours(palette_, theme_, Explicit(custom1_), Explicit(custom2_));
    if (!enabled_) {
        GreyPalette(palette_);
    }

    const int w = sw;
    const int h = sh;
    const int h2 = RoundHalfEven(sh / 2.0);
    const int w2 = RoundHalfEven(sw / 2.0);
    const int zero = 0;
    const BarPalette& c = palette_;
    // The track covers the whole surface and the fill covers the track where it is painted, so
    // neither the clear nor the track beneath the fill is painted only to be overwritten. Each
    // gradient's colours depend only on the rows (horizontal bar) or columns (vertical bar) of
    // its own rectangle, so the parts that are painted come out exactly as under the overdraw.
    const bool filled = value_ >= 1;
    const int fillEnd = filled ? std::clamp(fillLength, 0, orientations_ == Vertical ? h : w) : 0;
    if (orientations_ == Horizontal) {
        s.GradientFill({0, 0, w, h2}, c.Track1From, c.Track1To, GradientDirection::Vertical,
                       Rect{fillEnd, 0, w, h2});
        s.GradientFill({0, h2, w, h}, c.Track2From, c.Track2To, GradientDirection::Vertical,
                       Rect{fillEnd, h2, w, h});
        if (filled) {
            GradientTwoColour(s, 1, c.Fill1From, c.Fill1To, zero, zero, fillLength, h2);
            GradientTwoColour(s, 1, c.Fill2From, c.Fill2To, zero, h2, fillLength, h);
        }
    } else if (orientations_ == Vertical) {
        s.GradientFill({0, 0, w2, h}, c.Track1From, c.Track1To, GradientDirection::Horizontal,
                       Rect{0, fillEnd, w2, h});
        s.GradientFill({w2, 0, w, h}, c.Track2From, c.Track2To, GradientDirection::Horizontal,
                       Rect{w2, fillEnd, w, h});
        if (filled) {
            GradientTwoColour(s, 0, c.Fill1From, c.Fill1To, zero, zero, w2, fillLength);
            GradientTwoColour(s, 0, c.Fill2From, c.Fill2To, w2, zero, w, fillLength);
        }
    } else {
        // Any other orientation paints no gradient: the cleared background stays.
        s.Clear();
    }

    s.SetTextColour(c.Border);
    s.RoundRect({0, 0, sw - 1, sh - 1}, roundedValue_, roundedValue_, c.Border);

    if (textStyle_ >= ShowValue && textStyle_ <= ShowText) {
        DrawCaption(CaptionText(), textAlignment_);
    }
}

void ProgressBar::DrawCaption(const QString& caption, int alignment) {
    Surface& s = site_.GetSurface();
    const Colour fore = enabled_ ? Explicit(textForeColor_) : GreyOf(Explicit(textForeColor_));
    const Colour effect =
        enabled_ ? Explicit(textEffectColor_) : GreyOf(Explicit(textEffectColor_));
    s.SetTextColour(fore);

    const SizeF size = s.MeasureText(caption);
    const double sw = s.Width();
    const double sh = s.Height();
    const double tw = size.width;
    const double th = size.height;
    double left = 0;
    double top = 0;
    if (alignment >= 1 && alignment <= 9) {
        const int column = (alignment - 1) / 3; // left, centre, right
        const int row = (alignment - 1) % 3;    // top, middle, bottom
        left = column == 0 ? 1 : column == 1 ? sw / 2 - tw / 2 - 1 : sw - tw - 3;
        top = row == 0 ? 0 : row == 1 ? sh / 2 - th / 2 - 1 : sh - th - 1;
    }
    const int x = RoundHalfEven(left);
    const int y = RoundHalfEven(top);

    auto at = [&](Colour colour, int dx, int dy) {
        s.SetTextColour(colour);
        s.DrawText(x + dx, y + dy, caption);
    };
    const Colour grey = Rgb(128, 128, 128);
    switch (textEffect_) {
    case EffectPlain:
        at(fore, 0, 0);
        break;
    case EffectRaised:
        at(effect, -1, -1);
        at(grey, 1, 1);
        at(fore, 0, 0);
        break;
    case EffectSunken:
        at(effect, 1, 1);
        at(grey, -1, 0);
        at(fore, 0, 0);
        break;
    case EffectOutline:
        at(effect, 1, 0);
        at(effect, -1, 0);
        at(effect, 0, -1);
        at(effect, 0, 1);
        at(fore, 0, 0);
        break;
    case EffectShadow:
        at(effect, 1, 1);
        at(fore, 0, 0);
        break;
    default:
        break;
    }
}

} // namespace rewrix
