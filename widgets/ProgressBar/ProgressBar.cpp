/*
 * Implements the progress bar's properties and life cycle. Every setter stores its value, with
 * Max, Min and Value clamped against one another, and then goes through Changed, which notifies
 * the host and redraws through DrawBar. Persistence is driven by one static table that LoadStored
 * and SaveStored walk in its load and save orders. The two gradient members forward to the free
 * functions of the same names.
 */
#include "widgets/ProgressBar/ProgressBar.h"

#include "toolkit/ControlSite.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/Surface.h"

namespace rewrix {
namespace {

// Read and save default of TextEffectColor in the stored table; InitialiseNew sets white instead.
constexpr Colour kStoredEffectColour = Rgb(200, 200, 200);

} // namespace

ProgressBar::ProgressBar(ControlSite& site) : site_(site) {}

// Each setter ends here, so each one notifies and redraws once; a setter that calls another, such
// as SetMax calling SetValue, notifies and redraws once per call.
void ProgressBar::Changed(const char* name) {
    site_.PropertyChanged(QString::fromLatin1(name));
    DrawBar();
}

// The max check runs first and the min check last, so Min wins if Min were above Max. With Min 0
// and Max 100, 150 becomes 100 and -5 becomes 0.
void ProgressBar::SetValue(std::int32_t NewValue) {
    std::int32_t v = NewValue;
    if (v > max_) {
        v = max_;
    }
    if (v < min_) {
        v = min_;
    }
    value_ = v;
    Changed("Value");
}

void ProgressBar::SetMax(std::int32_t NewValue) {
    // Computed in 64 bits so Min + 1 cannot overflow when Min is INT32_MAX; the result is then
    // capped at INT32_MAX. Max ends at least 1 and above Min: with Min 50, SetMax(20) gives 51.
    std::int64_t v = NewValue;
    if (v < 1) {
        v = 1;
    }
    if (v <= min_) {
        v = std::int64_t{min_} + 1;
    }
    max_ = static_cast<std::int32_t>(std::min<std::int64_t>(v, INT32_MAX));
    // Value is pulled back into range first, so "Value" is notified and redrawn before "Max".
    if (value_ > max_) {
        SetValue(max_);
    }
    Changed("Max");
}

void ProgressBar::SetMin(std::int32_t NewValue) {
    // Kept below Max and then raised to 0. With Max 100, SetMin(150) gives 99 and SetMin(-3) gives
    // 0. While Max is still 0, as after construction, Min ends at 0, equal to Max.
    std::int64_t v = NewValue;
    if (v >= max_) {
        v = std::int64_t{max_} - 1;
    }
    if (v < 0) {
        v = 0;
    }
    min_ = static_cast<std::int32_t>(v);
    if (value_ < min_) {
        SetValue(min_);
    }
    Changed("Min");
}

void ProgressBar::SetRoundedValue(std::int32_t NewValue) {
    roundedValue_ = NewValue;
    Changed("RoundedValue");
}

void ProgressBar::SetEnabled(bool NewValue) {
    enabled_ = NewValue;
    Changed("Enabled");
}

// Stored unchecked, as are the other plain setters; drawing decides what an out-of-range number
// shows.
void ProgressBar::SetTheme(std::int32_t NewValue) {
    theme_ = NewValue;
    Changed("Theme");
}

void ProgressBar::SetTextStyle(std::int32_t NewValue) {
    textStyle_ = NewValue;
    Changed("TextStyle");
}

void ProgressBar::SetOrientations(std::int32_t NewValue) {
    orientations_ = NewValue;
    Changed("Orientations");
}

void ProgressBar::SetTextAlignment(std::int32_t NewValue) {
    textAlignment_ = NewValue;
    Changed("TextAlignment");
}

void ProgressBar::SetText(const QString& NewValue) {
    text_ = NewValue;
    Changed("Text");
}

void ProgressBar::SetTextForeColor(Colour NewValue) {
    textForeColor_ = NewValue;
    Changed("TextForeColor");
}

void ProgressBar::SetTextEffect(std::int32_t NewValue) {
    textEffect_ = NewValue;
    Changed("TextEffect");
}

void ProgressBar::SetTextEffectColor(Colour NewValue) {
    textEffectColor_ = NewValue;
    Changed("TextEffectColor");
}

// The font is also put on the surface at once, so the caption is measured and drawn in it.
void ProgressBar::SetTextFont(const FontDesc& NewValue) {
    textFont_ = NewValue;
    site_.GetSurface().SetFont(NewValue);
    Changed("TextFont");
}

void ProgressBar::SetPBSCustomeColor1(Colour NewValue) {
    custom1_ = NewValue;
    Changed("PBSCustomeColor1");
}

void ProgressBar::SetPBSCustomeColor2(Colour NewValue) {
    custom2_ = NewValue;
    Changed("PBSCustomeColor2");
}

void ProgressBar::InitialiseNew() {
    // On a fresh bar Max and Min are both 0, so Max is raised before Min is checked against it,
    // and Value 50 then lies inside 0..100.
    SetMax(100);
    SetMin(0);
    SetValue(50);
    SetRoundedValue(5);
    SetEnabled(true);
    SetTheme(ThemeAmber);
    SetTextForeColor(Rgb(0, 0, 0));
    SetText(QStringLiteral("Q7TK ProgressBar"));
    SetTextAlignment(AlignMiddleCenter);
    SetTextEffect(EffectShadow);
    SetTextEffectColor(Rgb(255, 255, 255));
    SetTextStyle(ShowText);
    SetOrientations(Horizontal);
    // From here on textFont_ holds an explicit font and is no longer empty.
    SetTextFont(site_.AmbientFont());
}

void ProgressBar::LoadProperties(const PropertyBag& bag) {
    // Through the setters, so each read redraws; Max, Min and Value come first, in this order,
    // so that a stored valid range comes back unchanged.
    LoadStored(*this, bag, StoredProperties());
}

void ProgressBar::SaveProperties(PropertyBag& bag) {
    SaveStored(*this, bag, StoredProperties());
}

// Built once on the first call. Its load order restores Max, Min and Value first, while its save
// order writes Orientations first. Rows with lambdas compute defaults from the host: the Text read
// default is the host's display name, and TextFont falls back to the ambient font both when it is
// read and when it is saved.
const StoredTable<ProgressBar>& ProgressBar::StoredProperties() {
    using P = ProgressBar;
    static const StoredTable<P> kTable = {
        // name, key, get, set, read default, save default, redraws, load, save, description
        {"Value", "Value", GetVia<&P::Value>, SetVia<&P::SetValue>, std::int32_t{50},
         std::int32_t{50}, true, 2, 3, "Progressbar Value."},
        {"Max", "Max", GetVia<&P::Max>, SetVia<&P::SetMax>, std::int32_t{100}, std::int32_t{100},
         true, 0, 1, "Progressbar Max Value."},
        {"Min", "Min", GetVia<&P::Min>, SetVia<&P::SetMin>, std::int32_t{0}, std::int32_t{0}, true,
         1, 2, "Progressbar Min Value."},
        {"RoundedValue", "RoundedValue", GetVia<&P::RoundedValue>, SetVia<&P::SetRoundedValue>,
         std::int32_t{5}, std::int32_t{5}, true, 3, 4, "Progressbar Rounded Corner Value."},
        {"Enabled", "Enabled", GetVia<&P::Enabled>, SetVia<&P::SetEnabled>, true, true, true, 4, 5,
         "Progressbar Enabled/Disabled."},
        {"Theme", "Theme", GetVia<&P::Theme>, SetVia<&P::SetTheme>, std::int32_t{1},
         std::int32_t{1}, true, 5, 6, "Progressbar Styles."},
        {"TextStyle", "TextStyle", GetVia<&P::TextStyle>, SetVia<&P::SetTextStyle>, std::int32_t{1},
         std::int32_t{1}, true, 6, 7, "Progressbar Text Style."},
        {"Orientations", "Orientations", GetVia<&P::Orientations>, SetVia<&P::SetOrientations>,
         std::int32_t{1}, std::int32_t{1}, true, 7, 0, nullptr},
        {"TextAlignment", "TextAlignment", GetVia<&P::TextAlignment>, SetVia<&P::SetTextAlignment>,
         std::int32_t{5}, std::int32_t{5}, true, 11, 10, "Progressbar Text Alignment."},
        // A bar without a stored text shows its host's name for it.
        {"Text", "Text", GetVia<&P::Text>, SetVia<&P::SetText>,
         +[](const P& bar) { return StoredValue(bar.site_.DisplayName()); }, QString(), true, 8, 11,
         "Progressbar Text."},
        {"TextForeColor", "TextForeColor", GetVia<&P::TextForeColor>, SetVia<&P::SetTextForeColor>,
         Colour{0}, Colour{0}, true, 13, 9, "Progressbar Text Color."},
        {"TextEffect", "TextEffect", GetVia<&P::TextEffect>, SetVia<&P::SetTextEffect>,
         std::int32_t{1}, std::int32_t{1}, true, 10, 13, "Progressbar Text Effect."},
        {"TextEffectColor", "TextEffectColor", GetVia<&P::TextEffectColor>,
         SetVia<&P::SetTextEffectColor>, kStoredEffectColour, kStoredEffectColour, true, 9, 12,
         "Progressbar Text Effect Color."},
        // A bar not given a font yet stores none.
        {"TextFont", "TextFont",
         +[](const P& bar) { return StoredValue(bar.textFont_.value_or(bar.site_.AmbientFont())); },
         SetVia<&P::SetTextFont>,
         +[](const P& bar) { return StoredValue(bar.site_.AmbientFont()); },
         +[](const P& bar) { return StoredValue(bar.site_.AmbientFont()); }, true, 12, 8,
         "Progressbar Text Font."},
        {"PBSCustomeColor1", "PBSCustomeColor1", GetVia<&P::PBSCustomeColor1>,
         SetVia<&P::SetPBSCustomeColor1>, Colour{0}, Colour{0}, true, 15, 15,
         "Progressbar Style Custome Color 1."},
        {"PBSCustomeColor2", "PBSCustomeColor2", GetVia<&P::PBSCustomeColor2>,
         SetVia<&P::SetPBSCustomeColor2>, Colour{0}, Colour{0}, true, 14, 14,
         "Progressbar Style Custome Color 2."},
    };
    return kTable;
}

// A new surface size differs from the recorded DrawnState, so DrawBar repaints.
void ProgressBar::Resized() {
    DrawBar();
}

// Paints without DrawBar's comparison, catch and Present. Clearing drawn_ makes the next DrawBar
// redraw instead of matching a record of an earlier picture.
void ProgressBar::Paint() {
    drawn_.reset();
    DrawPicture();
}

void ProgressBar::GradientTwoColour(Surface& hdc, int Direction, Colour StartColor, Colour EndColor,
                                    const int& Left, const int& Top, const int& Width,
                                    const int& Height) {
    // Qualified with rewrix:: because the unqualified name would resolve to this member and call
    // itself.
    rewrix::GradientTwoColour(hdc, Direction, StartColor, EndColor, Left, Top, Width, Height);
}

void ProgressBar::DrawGradientFourColour(Surface& ObjectHDC, const int& Left, const int& Top,
                                         const int& Width, const int& Height, Colour TopLeftColour,
                                         Colour TopRightColour, Colour BottomLeftColour,
                                         Colour BottomRightColour) {
    rewrix::DrawGradientFourColour(ObjectHDC, Left, Top, Width, Height, TopLeftColour,
                                   TopRightColour, BottomLeftColour, BottomRightColour);
}

} // namespace rewrix
