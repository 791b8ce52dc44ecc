/*
 * Tests for PropertyBag, a keyed store of typed values. WriteProperty leaves out any value equal
 * to the default it is given. ReadProperty returns that default for a missing key and an empty
 * optional for a value it cannot convert. ToText and FromText give a text form that keeps each
 * value's type and the writing order. SetRaw and Raw reach the stored variant directly, so the
 * conversion cases can be staged without the default rule.
 */
#include "toolkit/Colour.h"
#include "toolkit/PropertyBag.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace rewrix;

TEST(PropertyBag, DefaultsAreNotWrittenAndMissingKeysReadAsDefault) {
    PropertyBag bag;
    bag.WriteProperty("Max", 100, 100);
    bag.WriteProperty("Enabled", true, true);
    bag.WriteProperty("Text", QString(), QString());
    // All three writes equal their defaults, a null QString against a null QString included, so
    // nothing is stored.
    EXPECT_TRUE(bag.IsEmpty());

    EXPECT_EQ(bag.ReadProperty("Max", 100), 100);
    EXPECT_EQ(bag.ReadProperty("Text", QStringLiteral("ProgressBar1")),
              QStringLiteral("ProgressBar1"));

    bag.WriteProperty("Max", 250, 100);
    bag.WriteProperty("Max", 100, 100); // back to the default: the entry goes
    EXPECT_FALSE(bag.Contains("Max"));
}

TEST(PropertyBag, KeysCompareWithoutCaseAndKeepWritingOrder) {
    PropertyBag bag;
    bag.WriteProperty("Orientations", 2, 1);
    bag.WriteProperty("Max", 7, 100);
    // "MAX" matches the existing "Max" key without regard to case, so it overwrites 7 and keeps
    // the first spelling and position, as the two Keys checks show.
    bag.WriteProperty("MAX", 8, 100);
    EXPECT_EQ(bag.ReadProperty("max", 100), 8);
    ASSERT_EQ(bag.Keys().size(), 2u);
    EXPECT_EQ(bag.Keys()[0], "Orientations");
    EXPECT_EQ(bag.Keys()[1], "Max");
}

TEST(PropertyBag, BooleansAreStoredAsSixteenBitMinusOneAndZero) {
    PropertyBag bag;
    bag.WriteProperty("Enabled", false, true);
    bag.WriteProperty("Shadow", true, false);
    // A bool is kept as std::int16_t, with true as -1 and false as 0. ReadProperty with a bool
    // default turns it back into a bool.
    ASSERT_TRUE(std::holds_alternative<std::int16_t>(*bag.Raw("Enabled")));
    EXPECT_EQ(std::get<std::int16_t>(*bag.Raw("Enabled")), 0);
    EXPECT_EQ(std::get<std::int16_t>(*bag.Raw("Shadow")), -1);
    EXPECT_EQ(bag.ReadProperty("Enabled", true), false);
    EXPECT_EQ(bag.ReadProperty("Shadow", false), true);
}

TEST(PropertyBag, UnreadableOrUnconvertibleValuesReadAsNothing) {
    PropertyBag bag;
    bag.SetRaw("Max", Unreadable{"garbage"});
    bag.SetRaw("Theme", QStringLiteral("blue"));
    bag.SetRaw("Opacity", std::int32_t{70000});
    bag.SetRaw("Font", QStringLiteral("Arial"));
    // Each read fails for its own reason: an Unreadable marker, text that is no number, 70000
    // outside std::int16_t's range of -32768 to 32767, and plain text where a FontDesc is wanted.
    EXPECT_FALSE(bag.ReadProperty("Max", 100).has_value());
    EXPECT_FALSE(bag.ReadProperty("Theme", 1).has_value());
    EXPECT_FALSE(bag.ReadProperty("Opacity", std::int16_t{255}).has_value());
    EXPECT_FALSE(bag.ReadProperty("Font", FontDesc{}).has_value());
    // Numbers kept as text still convert.
    bag.SetRaw("Value", QStringLiteral(" 42 "));
    // The blanks around the number are passed over, so " 42 " reads as 42 rather than the default
    // 50.
    EXPECT_EQ(bag.ReadProperty("Value", 50), 42);
}

TEST(PropertyBag, TextFormRoundTripsEveryTypeAndMarksDamagedLines) {
    PropertyBag bag;
    bag.WriteProperty("Max", -7, 100);
    bag.WriteProperty("Colour", Colour{0x8000000Fu}, Colour{0});
    bag.WriteProperty("Enabled", false, true);
    // Non-ASCII characters, a newline, double quotes and a backslash must all be quoted or escaped
    // by the text form to survive the round trip.
    bag.WriteProperty("Text", QStringLiteral("等待中...\n\"quoted\" \\"), QString());
    FontDesc font;
    font.face = "Tahoma";
    font.points = 10.5;
    font.weight = 700;
    font.underline = true;
    bag.WriteProperty("Font", font, FontDesc{});
    // The length is given explicitly so that the embedded zero byte stays in the picture data.
    bag.WriteProperty("Picture", Picture{QByteArray("\x89PNG\0\1", 6)}, Picture{});

    const PropertyBag back = PropertyBag::FromText(bag.ToText());
    EXPECT_EQ(back.ReadProperty("Max", 100), -7);
    EXPECT_EQ(back.ReadProperty("Colour", Colour{0}), 0x8000000Fu);
    EXPECT_EQ(back.ReadProperty("Enabled", true), false);
    EXPECT_EQ(back.ReadProperty("Text", QString()), QStringLiteral("等待中...\n\"quoted\" \\"));
    EXPECT_EQ(back.ReadProperty("Font", FontDesc{}), font);
    EXPECT_EQ(back.ReadProperty("Picture", Picture{}), (Picture{QByteArray("\x89PNG\0\1", 6)}));
    // FromText restores the keys in their writing order.
    EXPECT_EQ(back.Keys(), bag.Keys());

    const PropertyBag damaged =
        PropertyBag::FromText("Max = 12abc\nText = \"open\nno equals sign\n");
    EXPECT_TRUE(damaged.Contains("Max"));
    EXPECT_FALSE(damaged.ReadProperty("Max", 100).has_value());
    EXPECT_FALSE(damaged.ReadProperty("Text", QString()).has_value());
    EXPECT_EQ(damaged.Entries().size(), 2u);
}

TEST(PropertyBag, AFailingStoreThrowsOnWrite) {
    PropertyBag bag;
    // Once a write failure is set, WriteProperty reports it by throwing std::runtime_error.
    bag.SetWriteFailure(QStringLiteral("disk full"));
    EXPECT_THROW(bag.WriteProperty("Max", 5, 100), std::runtime_error);
}
