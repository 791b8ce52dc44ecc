/*
 * Checks lumobutton's properties through a HostedControl whose log records each reported property
 * change and each present of the surface. The Loaded fixture loads an empty PropertyBag under the
 * classic system colours, then clears the log, so each test counts only what its own setters
 * cause. The tests cover the names each setter reports and how many presents it causes. They also
 * cover how pictures, styles, colour schemes, value and mode, pointers and captions interact, how
 * new buttons differ from loaded ones, the themed-style fallback, the window region for each style
 * and the minimum size.
 */
#include "widgets/lumobutton/lumobutton.h"

#include "tests/support/HostedControl.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/SystemColours.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace rewrix;

namespace {

// Builds a solid, opaque bitmap picture of side x side, red by default.
PictureRef Square(int side, QRgb colour = qRgb(200, 10, 10)) {
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(colour);
    return PictureObject::FromImage(image);
}

// A button as the stored layout makes it: loaded from an empty store.
struct Loaded {
    // hosted is declared before button, so the reference binds to a control that is already
    // constructed.
    HostedControl<lumobutton> hosted{QStringLiteral("lumobutton1")};
    lumobutton& button = hosted.control;
    Loaded() {
        // The classic source is set before loading, so colour defaults come from it.
        SetSystemColourSource(SystemColourSource::Classic);
        button.LoadProperties(PropertyBag{});
        // Clearing after the load keeps the load's own reports and presents out of every count.
        hosted.log.Clear();
    }
};

} // namespace

// A redraw shows its picture once; the font is also shown before and after its own redraw.
TEST(lumobuttonProperties, EverySetterReportsAndRedrawsAsItsRowSays) {
    // reported is the exact list of changed names, in order; presents is how many presents the
    // setter alone causes.
    struct Row {
        const char* name;
        std::function<void(lumobutton&)> set;
        QStringList reported;
        int presents;
    };
    // Some rows show rules: Mode reports Value before Mode; the pointer, icon and focus-rect
    // setters present nothing; align and mask present nothing without a picture; Value in push
    // mode reports nothing yet presents once.
    const std::vector<Row> rows = {
        {"BackColor", [](lumobutton& b) { b.SetBackColor(Rgb(1, 2, 3)); }, {"BackColor"}, 1},
        {"ButtonStyle", [](lumobutton& b) { b.SetButtonStyle(5); }, {"ButtonStyle"}, 1},
        {"Caption", [](lumobutton& b) { b.SetCaption("&Go"); }, {"Caption"}, 1},
        {"CaptionAlign", [](lumobutton& b) { b.SetCaptionAlign(2); }, {"CaptionAlign"}, 1},
        {"DropDownSymbol", [](lumobutton& b) { b.SetDropDownSymbol(6); }, {"DropDownSymbol"}, 1},
        {"DropDownSeparator",
         [](lumobutton& b) { b.SetDropDownSeparator(true); },
         {"DropDownSeparator"},
         1},
        {"DisabledPictureMode",
         [](lumobutton& b) { b.SetDisabledPictureMode(1); },
         {"DisabledPictureMode"},
         1},
        {"Enabled", [](lumobutton& b) { b.SetEnabled(false); }, {"Enabled"}, 1},
        {"Font",
         [](lumobutton& b) {
             // The font row expects four presents, more than any other row.
             b.SetFont(FontDesc{"Tahoma", 10});
         },
         {"Font"},
         4},
        {"ForeColor", [](lumobutton& b) { b.SetForeColor(Rgb(9, 9, 9)); }, {"ForeColor"}, 1},
        {"ForeColorHover",
         [](lumobutton& b) { b.SetForeColorHover(Rgb(9, 9, 9)); },
         {"ForeColorHover"},
         1},
        {"HandPointer", [](lumobutton& b) { b.SetHandPointer(true); }, {"HandPointer"}, 1},
        {"MaskColor", [](lumobutton& b) { b.SetMaskColor(Rgb(9, 9, 9)); }, {"MaskColor"}, 1},
        {"Mode", [](lumobutton& b) { b.SetMode(1); }, {"Value", "Mode"}, 1},
        {"MouseIcon", [](lumobutton& b) { b.SetMouseIcon(Square(16)); }, {"MouseIcon"}, 0},
        {"MousePointer", [](lumobutton& b) { b.SetMousePointer(2); }, {"MousePointer"}, 0},
        {"PictureNormal",
         [](lumobutton& b) { b.SetPictureNormal(Square(8)); },
         {"PictureNormal"},
         1},
        {"PictureAlign without a picture",
         [](lumobutton& b) { b.SetPictureAlign(3); },
         {"PictureAlign"},
         0},
        {"PictureShadow", [](lumobutton& b) { b.SetPictureShadow(true); }, {"PictureShadow"}, 1},
        {"PictureEffectOnOver",
         [](lumobutton& b) { b.SetPictureEffectOnOver(2); },
         {"PictureEffectOnOver"},
         1},
        {"PictureEffectOnDown",
         [](lumobutton& b) { b.SetPictureEffectOnDown(0); },
         {"PictureEffectOnDown"},
         1},
        {"PicturePushOnHover",
         [](lumobutton& b) { b.SetPicturePushOnHover(true); },
         {"PicturePushOnHover"},
         1},
        {"PictureOpacity", [](lumobutton& b) { b.SetPictureOpacity(9); }, {"PictureOpacity"}, 1},
        {"PictureOpacityOnOver",
         [](lumobutton& b) { b.SetPictureOpacityOnOver(9); },
         {"PictureOpacityOnOver"},
         1},
        {"RightToLeft", [](lumobutton& b) { b.SetRightToLeft(true); }, {"RightToLeft"}, 1},
        {"CaptionEffects", [](lumobutton& b) { b.SetCaptionEffects(3); }, {"CaptionEffects"}, 1},
        {"ShowFocusRect", [](lumobutton& b) { b.SetShowFocusRect(true); }, {"ShowFocusRect"}, 0},
        {"UseMaskColor without a picture",
         [](lumobutton& b) { b.SetUseMaskColor(false); },
         {"UseMaskColor"},
         0},
        {"Value in push mode", [](lumobutton& b) { b.SetValue(true); }, {}, 1},
        {"TooltipTitle", [](lumobutton& b) { b.SetTooltipTitle("t"); }, {"TooltipTitle"}, 1},
        {"ToolTip", [](lumobutton& b) { b.SetToolTip("t"); }, {"ToolTip"}, 1},
        {"TooltipBackColor",
         [](lumobutton& b) { b.SetTooltipBackColor(Rgb(1, 1, 1)); },
         {"TooltipBackColor"},
         1},
        {"ToolTipIcon", [](lumobutton& b) { b.SetToolTipIcon(2); }, {"ToolTipIcon"}, 1},
        {"ToolTipType", [](lumobutton& b) { b.SetToolTipType(1); }, {"ToolTipType"}, 1},
        {"ColorScheme", [](lumobutton& b) { b.SetColorScheme(1); }, {"ColorScheme"}, 1},
    };
    // Each row gets a fresh Loaded, so no row can affect another, and presents are counted as a
    // difference from the count before the setter.
    for (const auto& row : rows) {
        Loaded l;
        const int before = l.hosted.log.presents;
        row.set(l.button);
        EXPECT_EQ(l.hosted.log.changed, row.reported) << row.name;
        EXPECT_EQ(l.hosted.log.presents - before, row.presents) << row.name;
    }
}

// The first picture set, even through SetPictureHot, becomes the normal picture, leaves hot empty
// and causes no present.
TEST(lumobuttonProperties, PictureSettersAndTheNormalPicture) {
    Loaded l;
    auto hot = Square(8, qRgb(1, 1, 1));
    const int before = l.hosted.log.presents;
    l.button.SetPictureHot(hot);
    EXPECT_EQ(l.button.PictureNormal(), hot) << "the first picture becomes the normal one";
    EXPECT_EQ(l.button.PictureHot(), nullptr);
    EXPECT_EQ(l.hosted.log.presents, before);
    l.button.SetPictureDown(Square(8, qRgb(2, 2, 2)));
    EXPECT_EQ(l.button.PictureNormal(), hot);
    EXPECT_NE(l.button.PictureDown(), nullptr);
    l.button.SetPictureHot(Square(8, qRgb(3, 3, 3)));
    EXPECT_NE(l.button.PictureHot(), nullptr);

    // Alignment and mask redraw once there is a picture to place.
    const int withPicture = l.hosted.log.presents;
    // With a normal picture in place, the align and mask setters each present once, two in all.
    l.button.SetPictureAlign(4);
    l.button.SetUseMaskColor(false);
    EXPECT_EQ(l.hosted.log.presents, withPicture + 2);

    // Clearing the normal picture also clears the hot and down pictures, and it redraws.
    l.button.SetPictureNormal(nullptr);
    EXPECT_EQ(l.button.PictureHot(), nullptr);
    EXPECT_EQ(l.button.PictureDown(), nullptr);
    EXPECT_GT(l.hosted.log.presents, withPicture + 2);
}

// Style 2 gives scheme 0 and back colour (236, 235, 231); setting a back colour then makes the
// scheme 3, and the new colour is kept.
TEST(lumobuttonProperties, BackColourMakesTheSchemeCustomExceptOnTheToolbar) {
    Loaded l;
    l.button.SetButtonStyle(2);
    EXPECT_EQ(l.button.ColorScheme(), 0);
    EXPECT_EQ(l.button.BackColor(), Rgb(236, 235, 231));
    l.button.SetBackColor(Rgb(10, 20, 30));
    EXPECT_EQ(l.button.ColorScheme(), 3);
    EXPECT_EQ(l.button.BackColor(), Rgb(10, 20, 30));
    // A later style resets the scheme and its colours.
    l.button.SetButtonStyle(3);
    // Style 3 resets the scheme to 2 with its own back colour and turns the focus rect off.
    EXPECT_EQ(l.button.ColorScheme(), 2);
    EXPECT_EQ(l.button.BackColor(), Rgb(227, 227, 227));
    EXPECT_FALSE(l.button.ShowFocusRect());

    // Style 4 turns push-on-hover on, and under it a back colour leaves the scheme at 0.
    l.button.SetButtonStyle(4);
    EXPECT_TRUE(l.button.PicturePushOnHover());
    l.button.SetBackColor(Rgb(10, 20, 30));
    EXPECT_EQ(l.button.ColorScheme(), 0);

    // Style 9 turns the focus rect on, and choosing scheme 1 afterwards sets the back colour to
    // (212, 214, 186).
    l.button.SetButtonStyle(9);
    EXPECT_TRUE(l.button.ShowFocusRect());
    EXPECT_TRUE(l.button.PicturePushOnHover()) << "never cleared by a style";
    l.button.SetColorScheme(1);
    EXPECT_EQ(l.button.BackColor(), Rgb(212, 214, 186));
}

// In mode 0 the value never sticks; in mode 1 a true value draws Down and a false one draws
// Normal.
TEST(lumobuttonProperties, ValueAndModeMoveTheDrawState) {
    Loaded l;
    l.button.SetValue(true);
    EXPECT_FALSE(l.button.Value()) << "a push button keeps no value";
    l.button.SetMode(1);
    l.button.SetValue(true);
    EXPECT_TRUE(l.button.Value());
    EXPECT_EQ(l.button.State().DrawState, Down) << "a checked button shows pressed";
    l.button.SetValue(false);
    EXPECT_EQ(l.button.State().DrawState, Normal);
    l.button.SetValue(true);
    // Back in mode 0, Value stays true but the draw state returns to Normal.
    l.button.SetMode(0);
    EXPECT_TRUE(l.button.Value()) << "Mode leaves Value alone";
    EXPECT_EQ(l.button.State().DrawState, Normal);
    // A checked button in styles 0 and 6 draws its own checked look.
    l.button.SetMode(1);
    l.button.SetButtonStyle(6);
    l.button.Redraw();
    EXPECT_EQ(l.button.State().DrawState, Down) << "kept from before";
    l.button.SetValue(true);
    l.button.SetValue(false);
    l.button.SetValue(true);
    EXPECT_EQ(l.button.State().DrawState, Normal);
}

// Pointer 3 shows as IBeam on the host. HandPointer resets the pointer to 0, and the host shows
// Default until the mouse moves over it, then Hand.
TEST(lumobuttonProperties, PointerIconAndHand) {
    Loaded l;
    l.button.SetMousePointer(3);
    EXPECT_EQ(l.hosted.host.GetMousePointer(), MousePointer::IBeam);
    l.button.SetHandPointer(true);
    EXPECT_EQ(l.hosted.host.GetMousePointer(), MousePointer::Default);
    EXPECT_EQ(l.button.GetMousePointer(), 0);
    l.button.MouseMove(0, 0, 5, 5);
    EXPECT_EQ(l.hosted.host.GetMousePointer(), MousePointer::Hand);
    // A mouse icon turns HandPointer off and makes the pointer 99, shown as Custom; removing the
    // icon brings the pointer back to 0.
    l.button.SetMouseIcon(Square(16));
    EXPECT_FALSE(l.button.HandPointer());
    EXPECT_EQ(l.button.GetMousePointer(), 99);
    EXPECT_EQ(l.hosted.host.GetMousePointer(), MousePointer::Custom);
    l.button.SetMouseIcon(nullptr);
    EXPECT_EQ(l.button.GetMousePointer(), 0);
}

// "&R" gives the host the lower-case key "r"; "&&" is a literal ampersand and gives no key.
TEST(lumobuttonProperties, CaptionGivesTheAccessKeyToTheHost) {
    Loaded l;
    l.button.SetCaption(QStringLiteral("切换到&Rich"));
    EXPECT_EQ(l.hosted.host.AccessKeys(), "r");
    l.button.SetCaption(QStringLiteral("&&plain"));
    EXPECT_EQ(l.hosted.host.AccessKeys(), "");
}

// InitialiseNew gives style 13, the host's name as caption, Tahoma, and 0 for both back and hover
// colours; a button loaded from an empty bag gets style 1, effects 1 and 2, and back colour (240,
// 240, 240).
TEST(lumobuttonProperties, NewAndLoadedButtonsStartDifferently) {
    SetSystemColourSource(SystemColourSource::Classic);
    HostedControl<lumobutton> newSite{QStringLiteral("lumobutton7")};
    lumobutton& fresh = newSite.control;
    fresh.InitialiseNew();
    EXPECT_EQ(fresh.ButtonStyle(), 13);
    EXPECT_FALSE(fresh.ShowFocusRect());
    EXPECT_TRUE(fresh.Enabled());
    EXPECT_EQ(fresh.Caption(), "lumobutton7");
    EXPECT_EQ(fresh.Font().face, "Tahoma");
    EXPECT_EQ(fresh.BackColor(), 0u);
    EXPECT_EQ(fresh.ForeColor(), Rgb(0, 0, 0));
    EXPECT_EQ(fresh.ForeColorHover(), 0u);
    EXPECT_EQ(fresh.PictureEffectOnOver(), 0);
    EXPECT_EQ(fresh.PictureEffectOnDown(), 0);
    EXPECT_EQ(fresh.PictureOpacity(), 255);
    EXPECT_EQ(fresh.PictureAlign(), 1);
    EXPECT_EQ(fresh.CaptionAlign(), 1);
    EXPECT_TRUE(fresh.UseMaskColor());
    EXPECT_EQ(fresh.MaskColor(), Rgb(224, 224, 224));

    Loaded l;
    EXPECT_EQ(l.button.ButtonStyle(), 1);
    EXPECT_FALSE(l.button.ShowFocusRect());
    EXPECT_EQ(l.button.PictureEffectOnOver(), 1);
    EXPECT_EQ(l.button.PictureEffectOnDown(), 2);
    EXPECT_EQ(l.button.Caption(), "lumobutton");
    EXPECT_EQ(l.button.BackColor(), Rgb(240, 240, 240));
    EXPECT_EQ(l.button.TooltipBackColor(), Rgb(255, 255, 225));
}

// Under Qt's "Windows" style, style 13 falls back to 2 with scheme 0 and its colour, and saving
// writes 2, so the fallback is stored.
TEST(lumobuttonProperties, ThemedStyleFallsBackForGoodWithoutVisualStyles) {
    QStyle* previous = QApplication::style();
    const QString previousName = previous->name();
    QApplication::setStyle(QStyleFactory::create("Windows"));
    {
        Loaded l;
        l.button.SetColorScheme(2);
        l.button.SetButtonStyle(13);
        EXPECT_EQ(l.button.ButtonStyle(), 2);
        EXPECT_EQ(l.button.ColorScheme(), 0);
        EXPECT_EQ(l.button.BackColor(), Rgb(236, 235, 231));
        PropertyBag bag;
        l.button.SaveProperties(bag);
        EXPECT_EQ(bag.ReadProperty("ButtonStyle", 1), 2);
    }
    // With the earlier style restored by name, style 13 is kept.
    QApplication::setStyle(QStyleFactory::create(previousName));
    {
        Loaded l;
        l.button.SetButtonStyle(13);
        EXPECT_EQ(l.button.ButtonStyle(), 13) << "themed under " << previousName.toStdString();
    }
}

// On the 100 x 30 button, style 1 gives a plain rectangle, style 3 corners rounded by 3 and style
// 10 corners rounded by 4.
TEST(lumobuttonProperties, WindowShapeFollowsTheStyle) {
    Loaded l; // 100 x 30
    l.button.SetButtonStyle(1);
    EXPECT_EQ(l.hosted.host.WindowRegion(), Region::FromRect({0, 0, 100, 30}));
    l.button.SetButtonStyle(3);
    EXPECT_EQ(l.hosted.host.WindowRegion(), Region::FromRoundRect({0, 0, 100, 30}, 3, 3));
    l.button.SetButtonStyle(10);
    EXPECT_EQ(l.hosted.host.WindowRegion(), Region::FromRoundRect({0, 0, 100, 30}, 4, 4));
}

// Each rounded style cuts its four corners alike, and its shape covers the whole button.
TEST(lumobuttonProperties, RoundedShapesCutAllFourCornersAlike) {
    // cut tells whether the four corner pixels fall outside the shape: styles 2, 3, 7 and 9 keep
    // them, while 6 and 10 remove them.
    struct Case {
        int style;
        bool cut;
    };
    for (const Case& c : {Case{2, false}, Case{3, false}, Case{7, false}, Case{9, false},
                          Case{6, true}, Case{10, true}}) {
        SCOPED_TRACE(testing::Message() << "style " << c.style);
        Loaded l; // 100 x 30
        l.button.SetButtonStyle(c.style);
        const Region& shape = l.hosted.host.WindowRegion();
        EXPECT_EQ(shape.BoundingRect(), (Rect{0, 0, 100, 30}));
        for (const auto& [x, y] :
             {std::pair{0, 0}, std::pair{99, 0}, std::pair{0, 29}, std::pair{99, 29}}) {
            EXPECT_EQ(shape.Contains(x, y), !c.cut) << x << "," << y;
        }
        // The pixels beside each corner stay inside the shape for every style.
        for (const auto& [x, y] : {std::pair{1, 0}, std::pair{98, 0}, std::pair{0, 1},
                                   std::pair{99, 28}, std::pair{98, 29}}) {
            EXPECT_TRUE(shape.Contains(x, y)) << x << "," << y;
        }
    }
}

// A host made 10 x 4 grows on loading to a 15 x 15 surface, and the host widget becomes 15 wide.
TEST(lumobuttonProperties, TinyButtonsGrowToFifteenPixels) {
    HostedControl<lumobutton> site{QStringLiteral("lumobutton1"), 10, 4};
    site.control.LoadProperties(PropertyBag{});
    EXPECT_EQ(site.host.GetSurface().Width(), 15);
    EXPECT_EQ(site.host.GetSurface().Height(), 15);
    EXPECT_EQ(site.host.width(), 15);
}
