/*
 * Tests for ProgressBar's property model on a ControlHost. The range setters clamp Min, Max and
 * Value against one another, and each setter sends a PropertyChangedNotice and redraws.
 * InitialiseNew sets up a newly placed bar through its setters, and SaveProperties and
 * LoadProperties move the state through a PropertyBag. HostLog records the host's notices and
 * presents, and it is cleared after staging so that each check counts only the calls under test.
 */
#include "tests/support/HostLog.h"
#include "toolkit/ControlHost.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/SystemColours.h"
#include "widgets/ProgressBar/ProgressBar.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace rewrix;

namespace {

class ProgressBarModel : public testing::Test {
protected:
    // bar_ takes host_ in its constructor, and the members are declared in that order, so host_
    // exists first.
    ProgressBarModel() : host_("ProgressBar1"), bar_(host_) {
        SetSystemColourSource(SystemColourSource::Classic);
        host_.ResizeControl(705, 25);
        host_.SetControl(&bar_);
    }
    ~ProgressBarModel() override { SetSystemColourSource(SystemColourSource::Palette); }

    // A bar in the range [min, max] at value, with the notices of getting there forgotten.
    void Start(int min, int max, int value) {
        // Max is set on both sides of Min. The first call keeps a new min from being clamped below
        // an old max, and the second restores max if the old min clamped the first. Value comes
        // last so that it lands inside the final range.
        bar_.SetMax(max);
        bar_.SetMin(min);
        bar_.SetMax(max);
        bar_.SetValue(value);
        log_.Clear();
    }

    ControlHost host_;
    ProgressBar bar_;
    HostLog log_{host_};
};

} // namespace

TEST_F(ProgressBarModel, RangeSettersClamp) {
    enum Prop { Max, Min, Value };
    struct Case {
        int min, max, value;
        Prop prop;
        int newValue;
        int wantMin, wantMax, wantValue;
    };
    // Each row gives the starting min, max and value, the property to set, its new value, and the
    // min, max and value expected after. Max stays at least Min + 1, Min at most Max − 1 and never
    // below 0, and Value is pulled into [Min, Max]. Example: Max 5 with Min 10 becomes 11, and
    // Value follows to 11.
    const Case cases[] = {
        {0, 100, 50, Max, 0, 0, 1, 1},
        {0, 100, 50, Max, -7, 0, 1, 1},
        {10, 100, 50, Max, 5, 10, 11, 11},
        {0, 100, 50, Min, 200, 99, 100, 99},
        {0, 100, 50, Min, -5, 0, 100, 50},
        {0, 100, 50, Value, 150, 0, 100, 100},
        {0, 100, 50, Value, -3, 0, 100, 0},
        {20, 100, 50, Value, 5, 20, 100, 20},
        {0, 100, 80, Max, 60, 0, 60, 60},
        {0, 100, 10, Min, 30, 30, 100, 30},
        {0, 100, 50, Max, INT32_MAX, 0, INT32_MAX, 50},
        {0, 100, 50, Value, INT32_MIN, 0, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "prop " << c.prop << " <- " << c.newValue);
        Start(c.min, c.max, c.value);
        ASSERT_EQ(bar_.Min(), c.min);
        ASSERT_EQ(bar_.Max(), c.max);
        ASSERT_EQ(bar_.Value(), c.value);
        if (c.prop == Max) {
            bar_.SetMax(c.newValue);
        } else if (c.prop == Min) {
            bar_.SetMin(c.newValue);
        } else {
            bar_.SetValue(c.newValue);
        }
        EXPECT_EQ(bar_.Min(), c.wantMin);
        EXPECT_EQ(bar_.Max(), c.wantMax);
        EXPECT_EQ(bar_.Value(), c.wantValue);
    }
}

TEST_F(ProgressBarModel, AForcedValueIsNotifiedAndDrawnBeforeTheRangeEnd) {
    Start(0, 100, 80);
    std::vector<std::string> seen;
    QObject::connect(&host_, &ControlHost::PropertyChangedNotice, [&](const QString& name) {
        seen.push_back(name.toStdString() + " max=" + std::to_string(bar_.Max()) + " min=" +
                       std::to_string(bar_.Min()) + " draws=" + std::to_string(log_.presents));
    });
    const int draws = log_.presents;
    // Lowering Max below the value forces Value first. Its notice arrives with Max already 60 and
    // before any draw, one draw comes before the Max notice, and one comes after it.
    bar_.SetMax(60);
    const std::string d0 = std::to_string(draws), d1 = std::to_string(draws + 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"Value max=60 min=0 draws=" + d0,
                                              "Max max=60 min=0 draws=" + d1}));
    EXPECT_EQ(log_.presents, draws + 2);

    Start(0, 100, 10);
    seen.clear();
    bar_.SetMin(30);
    ASSERT_EQ(seen.size(), 2u);
    // The prefixes stop inside the min field, so they check the order of the notices and that Min
    // had already changed.
    EXPECT_EQ(seen[0].substr(0, 19), "Value max=100 min=3");
    EXPECT_EQ(seen[1].substr(0, 17), "Min max=100 min=3");
}

TEST_F(ProgressBarModel, EverySetterNotifiesAndDrawsOnceEvenWithoutAChange) {
    bar_.InitialiseNew();
    log_.Clear();
    int draws = log_.presents;
    // Each setter is given the current value, yet each still notifies once and draws once: five
    // setters give five presents and five names.
    bar_.SetValue(bar_.Value());
    bar_.SetTheme(bar_.Theme());
    bar_.SetText(bar_.Text());
    bar_.SetTextFont(*bar_.TextFont());
    bar_.SetPBSCustomeColor1(0);
    EXPECT_EQ(log_.presents, draws + 5);
    EXPECT_EQ(log_.changed,
              (QStringList{"Value", "Theme", "Text", "TextFont", "PBSCustomeColor1"}));
    // A resize redraws the bar (the host then shows the new size once more itself).
    draws = log_.presents;
    host_.ResizeControl(689, 17);
    EXPECT_EQ(log_.presents, draws + 2);
    // Row 8 is the middle of the new 17-pixel height, and its left pixel is outline.
    EXPECT_EQ(host_.GetSurface().Pixel(0, 8), bar_.Palette().Border);
}

TEST_F(ProgressBarModel, ANewInstanceStartsEmptyAndInitialisesThroughItsSetters) {
    // Before InitialiseNew the bar has no range, is disabled, and has no font and no text.
    EXPECT_EQ(bar_.Max(), 0);
    EXPECT_FALSE(bar_.Enabled());
    EXPECT_FALSE(bar_.TextFont().has_value());
    EXPECT_TRUE(bar_.Text().isEmpty());

    FontDesc ambient;
    ambient.face = "Tahoma";
    ambient.points = 8;
    host_.SetAmbientFont(ambient);
    // InitialiseNew runs the setters in the order of the notices below and takes the font from the
    // host's ambient font.
    bar_.InitialiseNew();
    EXPECT_EQ(log_.changed,
              (QStringList{"Max", "Min", "Value", "RoundedValue", "Enabled", "Theme",
                           "TextForeColor", "Text", "TextAlignment", "TextEffect",
                           "TextEffectColor", "TextStyle", "Orientations", "TextFont"}));
    EXPECT_EQ(bar_.Value(), 50);
    EXPECT_EQ(bar_.Max(), 100);
    EXPECT_EQ(bar_.RoundedValue(), 5);
    EXPECT_EQ(bar_.Text(), "Q7TK ProgressBar");
    EXPECT_EQ(bar_.TextEffectColor(), Rgb(255, 255, 255));
    EXPECT_EQ(bar_.TextFont(), ambient);

    // A newly placed bar stores exactly the four values that differ from the stored defaults.
    PropertyBag bag;
    bar_.SaveProperties(bag);
    EXPECT_EQ(bag.Keys(),
              (std::vector<QString>{"TextStyle", "Text", "TextEffectColor", "TextEffect"}));
}

TEST_F(ProgressBarModel, StoredFormRoundTripsAndAnEmptyTextReadsBackAsTheDisplayName) {
    bar_.InitialiseNew();
    bar_.SetMax(500);
    bar_.SetMin(20);
    bar_.SetValue(321);
    bar_.SetTheme(0);
    bar_.SetTextStyle(0);
    bar_.SetOrientations(3);
    bar_.SetEnabled(false);
    // The text is emptied. Text is then absent from the saved keys, and loading gives the host's
    // display name.
    bar_.SetText(QString());
    // The fore colour keeps the reference value and comes back as that value, not translated to
    // RGB.
    bar_.SetTextForeColor(0x80000012u);
    bar_.SetPBSCustomeColor1(Rgb(1, 2, 3));
    FontDesc bold;
    bold.weight = 700;
    bar_.SetTextFont(bold);
    PropertyBag bag;
    bar_.SaveProperties(bag);
    EXPECT_EQ(bag.Keys(),
              (std::vector<QString>{"Orientations", "Max", "Min", "Value", "Enabled", "Theme",
                                    "TextStyle", "TextFont", "TextForeColor", "TextEffectColor",
                                    "TextEffect", "PBSCustomeColor1"}));

    ControlHost other("ProgressBar2");
    HostLog otherLog(other);
    other.ResizeControl(689, 17);
    ProgressBar loaded(other);
    other.SetControl(&loaded);
    // Loading goes through the bag's text form, so the round trip covers both the text format and
    // the bar's loading order.
    loaded.LoadProperties(PropertyBag::FromText(bag.ToText()));
    EXPECT_EQ(loaded.Max(), 500);
    EXPECT_EQ(loaded.Min(), 20);
    EXPECT_EQ(loaded.Value(), 321);
    EXPECT_EQ(loaded.Theme(), 0);
    EXPECT_EQ(loaded.TextStyle(), 0);
    EXPECT_EQ(loaded.Orientations(), 3);
    EXPECT_FALSE(loaded.Enabled());
    EXPECT_EQ(loaded.Text(), "ProgressBar2");
    EXPECT_EQ(loaded.TextForeColor(), 0x80000012u);
    EXPECT_EQ(loaded.PBSCustomeColor1(), Rgb(1, 2, 3));
    EXPECT_EQ(loaded.TextFont(), bold);
    EXPECT_EQ(loaded.TextEffect(), 5);
    // TextAlignment was never saved, so 5 is what loading gives it when the key is missing.
    EXPECT_EQ(loaded.TextAlignment(), 5);
    // Min forces the fresh Value of 0 up through the Value setter before its own notice.
    EXPECT_EQ(otherLog.changed.mid(0, 4), (QStringList{"Max", "Value", "Min", "Value"}));
}

TEST_F(ProgressBarModel, LoadingAppliesDefaultsAndSkipsUnreadableValues) {
    PropertyBag onlyValue;
    onlyValue.SetRaw("Value", std::int32_t{500});
    // Only Value is stored, so the other properties take their defaults. Max is 100, which clamps
    // the stored 500 to 100, and Text is the host's name.
    bar_.LoadProperties(onlyValue);
    EXPECT_EQ(bar_.Max(), 100);
    EXPECT_EQ(bar_.Value(), 100);
    EXPECT_EQ(bar_.Text(), "ProgressBar1");
    EXPECT_EQ(bar_.TextEffectColor(), Rgb(200, 200, 200));
    EXPECT_EQ(bar_.TextStyle(), 1);

    ControlHost other("ProgressBar2");
    HostLog otherLog(other);
    other.ResizeControl(100, 20);
    ProgressBar damaged(other);
    other.SetControl(&damaged);
    // "lots" cannot be converted, so Max keeps its previous 0. Theme 7 and TextStyle 2 load, and
    // "?" leaves the font unset. With style 2 and no range, the caption is the percent sign alone.
    PropertyBag bag = PropertyBag::FromText("Max = lots\nTheme = 7\nTextStyle = 2\nTextFont = ?\n");
    damaged.LoadProperties(bag);
    EXPECT_EQ(damaged.Max(), 0); // left as it was
    EXPECT_EQ(damaged.Value(), 0);
    EXPECT_EQ(damaged.Theme(), 7);
    EXPECT_FALSE(damaged.TextFont().has_value());
    EXPECT_EQ(damaged.CaptionText(), "%");
}

TEST_F(ProgressBarModel, AStoreErrorWhileSavingReachesTheHost) {
    bar_.InitialiseNew();
    PropertyBag bag;
    bag.SetWriteFailure(QStringLiteral("disk full"));
    // The bag's write error leaves SaveProperties as std::runtime_error.
    EXPECT_THROW(bar_.SaveProperties(bag), std::runtime_error);
}

TEST_F(ProgressBarModel, CaptionTexts) {
    struct Case {
        int style, value, max;
        const char* want;
    };
    // Style 2 gives value / max as a percentage with up to 15 significant digits, or an exponent
    // for tiny values: 1 / 2000000 gives "5E-05%". Style 1 gives the raw value, and styles 0 and 4
    // give nothing.
    for (Case c :
         {Case{2, 1, 3, "33.3333333333333%"}, Case{2, 50, 100, "50%"}, Case{2, 1, 8, "12.5%"},
          Case{2, 0, 100, "0%"}, Case{2, 2, 3, "66.6666666666667%"}, Case{2, 1, 2000000, "5E-05%"},
          Case{2, 1, 100000, "0.001%"}, Case{1, 42, 100, "42"}, Case{0, 42, 100, ""},
          Case{4, 42, 100, ""}}) {
        Start(0, c.max, c.value);
        // The free text is set in every case, so the cases show that styles other than 3 ignore
        // it.
        bar_.SetText("free text");
        bar_.SetTextStyle(c.style);
        EXPECT_EQ(bar_.CaptionText(), QString::fromUtf8(c.want)) << c.value << "/" << c.max;
    }
    bar_.SetTextStyle(3);
    EXPECT_EQ(bar_.CaptionText(), "free text");
}
