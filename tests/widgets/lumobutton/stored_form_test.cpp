/*
 * Tests how lumobutton writes its properties to a PropertyBag and reads them back. The fixture
 * sets the classic system colours for every test; KeysOf lists a bag's keys in order, and
 * SavedFrom saves a button into a fresh bag. The tests check that defaults are left out and that a
 * caption equal to its save default reads back as the read default. They also check that every
 * property survives the text form in a fixed save order, that bad values are skipped and that keys
 * match without regard to case.
 */
#include "widgets/lumobutton/lumobutton.h"

#include "tests/support/HostedControl.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/SystemColours.h"

#include <gtest/gtest.h>

using namespace rewrix;

namespace {

struct Fixture : testing::Test {
    Fixture() { SetSystemColourSource(SystemColourSource::Classic); }
};

// The keys are joined with single spaces in the order Keys() gives them, so each comparison checks
// the order too.
std::string KeysOf(const PropertyBag& bag) {
    QStringList keys;
    for (const QString& k : bag.Keys()) {
        keys << k;
    }
    return keys.join(' ').toStdString();
}

PropertyBag SavedFrom(lumobutton& button) {
    PropertyBag bag;
    button.SaveProperties(bag);
    return bag;
}

} // namespace

using lumobuttonStoredForm = Fixture;

// After loading an empty bag, saving writes only Caption and CaptionEffects.
TEST_F(lumobuttonStoredForm, DefaultsAreNotWrittenExceptCaptionEffects) {
    HostedControl<lumobutton> site{"lumobutton1"};
    lumobutton& button = site.control;
    button.LoadProperties(PropertyBag{});
    const PropertyBag bag = SavedFrom(button);
    // The caption read default differs from its save default, and the
    // effects' save default is a text no number equals.
    EXPECT_EQ(KeysOf(bag), "Caption CaptionEffects");
    EXPECT_EQ(bag.ReadProperty("Caption", ""), "lumobutton");
    // CaptionEffects is stored as 0; the 7 is only what ReadProperty would return if the key were
    // absent.
    EXPECT_EQ(bag.ReadProperty("CaptionEffects", 7), 0);
}

// A caption equal to the host's name "lumobutton1" is not written, so a reload gives the read
// default "lumobutton" instead of the caption that was set.
TEST_F(lumobuttonStoredForm, CaptionEqualToTheSaveDefaultReadsBackAsTheReadDefault) {
    HostedControl<lumobutton> site{"lumobutton1"};
    lumobutton& button = site.control;
    button.LoadProperties(PropertyBag{});
    button.SetCaption("lumobutton1");
    PropertyBag bag = SavedFrom(button);
    EXPECT_FALSE(bag.Contains("Caption"));
    HostedControl<lumobutton> site2{"lumobutton1"};
    lumobutton& back = site2.control;
    back.LoadProperties(bag);
    EXPECT_EQ(back.Caption(), "lumobutton");
}

TEST_F(lumobuttonStoredForm, EverythingComesBackInTheSaveOrder) {
    QImage image(4, 3, QImage::Format_ARGB32);
    image.fill(qRgba(1, 2, 3, 4));
    // The picture has alpha, and the same picture is used for the icon and all three button
    // pictures.
    const PictureRef picture = PictureObject::FromImage(image);

    HostedControl<lumobutton> site{"lumobutton1"};
    lumobutton& button = site.control;
    button.LoadProperties(PropertyBag{});
    button.SetButtonStyle(8);
    button.SetColorScheme(1); // before the colours it would reset
    button.SetShowFocusRect(true);
    button.SetFont(FontDesc{"Tahoma", 11, 700});
    button.SetBackColor(Rgb(1, 2, 3));
    button.SetCaption("切换到&Rich");
    button.SetForeColor(Rgb(4, 5, 6));
    button.SetForeColorHover(Rgb(7, 8, 9));
    button.SetMode(2);
    button.SetValue(true);
    button.SetMousePointer(5);
    button.SetHandPointer(true);
    // The icon is set after HandPointer, so it turns the hand off, and HandPointer is then absent
    // from the saved keys.
    button.SetMouseIcon(picture);
    button.SetPictureNormal(picture);
    button.SetPictureHot(picture);
    button.SetPictureDown(picture);
    button.SetPictureAlign(6);
    button.SetPictureEffectOnOver(0);
    button.SetPictureEffectOnDown(1);
    button.SetPicturePushOnHover(true);
    button.SetPictureShadow(true);
    button.SetPictureOpacity(100);
    button.SetPictureOpacityOnOver(200);
    button.SetDisabledPictureMode(1);
    button.SetCaptionEffects(4);
    button.SetUseMaskColor(false);
    button.SetMaskColor(Rgb(9, 9, 9));
    button.SetCaptionAlign(2);
    button.SetToolTip("tip");
    button.SetToolTipType(1);
    button.SetToolTipIcon(3);
    button.SetTooltipTitle("title");
    button.SetTooltipBackColor(Rgb(200, 200, 250));
    button.SetRightToLeft(true);
    button.SetDropDownSymbol(6);
    button.SetDropDownSeparator(true);
    // Enabled is set last yet saved third: the save order is fixed and does not follow the order
    // of the setters.
    button.SetEnabled(false);
    const PropertyBag bag = SavedFrom(button);
    // Key spellings follow the save, not the setters: TooltipType and TooltipIcon against
    // SetToolTipType and SetToolTipIcon.
    EXPECT_EQ(KeysOf(bag), "ButtonStyle ShowFocusRect Enabled Font BackColor Caption ForeColor "
                           "ForeColorHover Mode Value MousePointer MouseIcon PictureNormal "
                           "PictureHot PictureDown PictureAlign PictureEffectOnOver "
                           "PictureEffectOnDown PicturePushOnHover PictureShadow PictureOpacity "
                           "PictureOpacityOnOver DisabledPictureMode CaptionEffects UseMaskColor "
                           "MaskColor CaptionAlign ToolTip TooltipType TooltipIcon TooltipTitle "
                           "TooltipBackColor RightToLeft DropDownSymbol DropDownSeparator "
                           "ColorScheme")
        << "the mouse icon turned the hand pointer off, so it is not written";

    // Through the text form of the stored layout and back.
    const PropertyBag reread = PropertyBag::FromText(bag.ToText());
    HostedControl<lumobutton> site2{"lumobutton1"};
    lumobutton& back = site2.control;
    back.LoadProperties(reread);
    EXPECT_EQ(back.ButtonStyle(), 8);
    EXPECT_TRUE(back.ShowFocusRect());
    EXPECT_FALSE(back.Enabled());
    // Loading a disabled button also disables its host widget.
    EXPECT_FALSE(site2.host.isEnabled());
    EXPECT_EQ(back.Font(), (FontDesc{"Tahoma", 11, 700}));
    EXPECT_EQ(back.BackColor(), Rgb(1, 2, 3));
    EXPECT_EQ(back.Caption(), "切换到&Rich");
    EXPECT_EQ(site2.host.AccessKeys(), "r");
    EXPECT_EQ(back.ForeColor(), Rgb(4, 5, 6));
    EXPECT_EQ(back.ForeColorHover(), Rgb(7, 8, 9));
    EXPECT_EQ(back.Mode(), 2);
    EXPECT_TRUE(back.Value());
    // 99 is the custom pointer the mouse icon brought in.
    EXPECT_EQ(back.GetMousePointer(), 99);
    EXPECT_FALSE(back.HandPointer());
    for (const PictureRef& p :
         {back.MouseIcon(), back.PictureNormal(), back.PictureHot(), back.PictureDown()}) {
        EXPECT_TRUE(SamePicture(p, picture));
    }
    EXPECT_EQ(back.PictureAlign(), 6);
    EXPECT_EQ(back.PictureEffectOnOver(), 0);
    EXPECT_EQ(back.PictureEffectOnDown(), 1);
    EXPECT_TRUE(back.PicturePushOnHover());
    EXPECT_TRUE(back.PictureShadow());
    EXPECT_EQ(back.PictureOpacity(), 100);
    EXPECT_EQ(back.PictureOpacityOnOver(), 200);
    EXPECT_EQ(back.DisabledPictureMode(), 1);
    EXPECT_EQ(back.CaptionEffects(), 4);
    EXPECT_FALSE(back.UseMaskColor());
    EXPECT_EQ(back.MaskColor(), Rgb(9, 9, 9));
    EXPECT_EQ(back.CaptionAlign(), 2);
    EXPECT_EQ(back.ToolTip(), "tip");
    EXPECT_EQ(back.ToolTipType(), 1);
    EXPECT_EQ(back.ToolTipIcon(), 3);
    EXPECT_EQ(back.TooltipTitle(), "title");
    EXPECT_EQ(back.TooltipBackColor(), Rgb(200, 200, 250));
    EXPECT_TRUE(back.RightToLeft());
    EXPECT_EQ(back.DropDownSymbol(), 6);
    EXPECT_TRUE(back.DropDownSeparator());
    // Scheme 1 was set, but the back colour set after it made the scheme 3, and 3 is what comes
    // back.
    EXPECT_EQ(back.ColorScheme(), 3) << "made custom by the back colour";
}

// Each key holds a value of the wrong kind or out of range: loading skips it and leaves the
// property as the control had it before the load.
TEST_F(lumobuttonStoredForm, UnreadableValuesAreSkipped) {
    PropertyBag bag;
    bag.SetRaw("ButtonStyle", Unreadable{"x"});
    bag.SetRaw("Caption", std::int32_t{5});
    bag.SetRaw("PictureOpacity", std::int16_t{300});
    bag.SetRaw("PictureNormal", Picture{"not an image"});
    bag.SetRaw("ToolTip", QString("kept"));
    HostedControl<lumobutton> site{"lumobutton1"};
    lumobutton& button = site.control;
    button.LoadProperties(bag);
    EXPECT_EQ(button.ButtonStyle(), 0) << "left as it was";
    EXPECT_EQ(button.PictureOpacity(), 0) << "300 is no byte";
    EXPECT_EQ(button.PictureNormal(), nullptr);
    // A string stored under ToolTip is of the right kind, so it loads.
    EXPECT_EQ(button.ToolTip(), "kept");
    EXPECT_EQ(button.PictureEffectOnDown(), 2) << "the keys after a bad one still load";
}

// Keys in lower or upper case match their properties.
TEST_F(lumobuttonStoredForm, KeysCompareWithoutCaseAndLoadingKeepsStoredColours) {
    PropertyBag bag;
    bag.SetRaw("buttonstyle", std::int32_t{3});
    bag.SetRaw("BACKCOLOR", std::int32_t{0x00112233});
    HostedControl<lumobutton> site{"lumobutton1"};
    lumobutton& button = site.control;
    button.LoadProperties(bag);
    EXPECT_EQ(button.ButtonStyle(), 3);
    // Loading keeps the stored back colour and scheme 0, because it runs none of the colour resets
    // that SetButtonStyle does.
    EXPECT_EQ(button.BackColor(), 0x00112233u) << "no style colours run on loading";
    EXPECT_EQ(button.ColorScheme(), 0);
}
