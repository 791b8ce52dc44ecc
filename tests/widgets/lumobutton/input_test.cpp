/*
 * Drives a hosted 100 x 30 lumobutton through mouse, keyboard, access key, focus and activation
 * input. Each test checks the resulting draw state, state flags, mouse capture, the order of
 * raised events, tooltips and redraw counts. The Button helper loads default properties,
 * optionally sets a mode, and records every raised event number; tests clear or count that vector
 * around the step under test. MoveTo sends the first move inside through the host's Hover and
 * other moves straight to MouseMove, then tallies tooltip windows. Mode 1 serves as a check button
 * and mode 2 as an option button, as the group test treats them.
 */
#include "widgets/lumobutton/lumobutton.h"

#include "tests/support/HostedControl.h"
#include "toolkit/PropertyBag.h"
#include "toolkit/TooltipWindow.h"

#include <QLineEdit>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using namespace rewrix;

namespace {

using E = lumobuttonEvents;

// A loaded 100 x 30 button whose events are written down in order.
struct Button {
    HostedControl<lumobutton> hosted;
    lumobutton& button = hosted.control;
    std::vector<int> events;

    // Mode 0 skips SetMode and keeps the default; the optional container is handed to the hosted
    // control so the group test can put buttons under different widgets.
    explicit Button(int mode = 0, QWidget* container = nullptr)
        : hosted(QStringLiteral("lumobutton1"), 100, 30, container) {
        button.LoadProperties(PropertyBag{});
        if (mode) {
            button.SetMode(mode);
        }
        QObject::connect(&button.Events(), &lumobuttonEvents::EventRaised,
                         [this](int n) { events.push_back(n); });
    }
    // Only the DrawState part of the button's state, compared against Normal, Hot and Down.
    int State() const { return button.State().DrawState; }
    // A move over the button brings the cursor there first; a move outside it comes while the
    // mouse is captured.
    void MoveTo(int x, int y, bool inside) {
        // Once hosted.entered is set, inside moves also take the MouseMove branch.
        if (inside && !hosted.entered) {
            hosted.Hover(x, y);
        } else {
            button.MouseMove(0, 0, x, y);
        }
        NoteTooltip();
    }
    bool Capture() const { return hosted.host.HasMouseCapture(); }
    // Counts each tooltip window the button makes, once.
    void NoteTooltip() {
        // Each tooltip widget gets a dynamic "counted" property. A tip window that survives
        // several moves therefore counts once, and a newly made one counts again.
        QWidget* tip = button.TipWindow() ? button.TipWindow()->Widget() : nullptr;
        if (tip && !tip->property("counted").toBool()) {
            tip->setProperty("counted", true);
            ++tooltipsMade;
        }
    }
    int tooltipsMade = 0;
    // Moves inside first, so the press lands on a hot button, then presses and releases at the
    // same point.
    void Click(int x = 50, int y = 15) {
        MoveTo(x, y, true);
        button.MouseDown(ButtonLeft, 0, x, y);
        button.MouseUp(ButtonLeft, 0, x, y);
    }
    int Count(int number) const {
        return static_cast<int>(std::count(events.begin(), events.end(), number));
    }
};

} // namespace

TEST(lumobuttonInput, PressAndReleaseInsideClicks) {
    Button b;
    b.MoveTo(50, 15, true);
    EXPECT_EQ(b.State(), Hot);
    // The MouseEnter from the hover is dropped, so the check below sees only the press and release
    // events.
    b.events.clear();
    // A left press with Shift held makes the button Down, marks the mouse held and gives it focus.
    b.button.MouseDown(ButtonLeft, ShiftKey, 50, 15);
    EXPECT_EQ(b.State(), Down);
    EXPECT_TRUE(b.button.State().MouseHeld);
    EXPECT_TRUE(b.button.State().HasFocus);
    b.button.MouseUp(ButtonLeft, ShiftKey, 50, 15);
    EXPECT_EQ(b.events, (std::vector<int>{E::MouseDownEvent, E::ClickEvent, E::MouseUpEvent}));
    EXPECT_EQ(b.State(), Normal);
    EXPECT_FALSE(b.button.State().MouseHeld);
}

TEST(lumobuttonInput, ReleaseOnTheEdgesDoesNotClick) {
    struct Case {
        int x, y;
        bool clicks;
    };
    // Only strictly interior points click. A release on the button's own edges (x 0 or 100, y 0 or
    // 30) or at x -3 gives no Click, while (1, 1) and (99, 29) do. MouseUp is raised and the state
    // ends Normal either way.
    const Case cases[] = {{0, 15, false},  {50, 0, false}, {100, 15, false}, {50, 30, false},
                          {-3, 15, false}, {1, 1, true},   {99, 29, true}};
    for (const auto& c : cases) {
        Button b;
        b.button.MouseDown(ButtonLeft, 0, 50, 15);
        b.button.MouseUp(ButtonLeft, 0, c.x, c.y);
        EXPECT_EQ(b.Count(E::ClickEvent), c.clicks ? 1 : 0) << c.x << "," << c.y;
        EXPECT_EQ(b.Count(E::MouseUpEvent), 1);
        EXPECT_EQ(b.State(), Normal);
    }
}

TEST(lumobuttonInput, DraggingOutCancelsAndDraggingBackRestores) {
    Button b;
    b.MoveTo(50, 15, true);
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    // Dragging outside while held drops the look to Normal, and a release there raises MouseUp
    // without Click.
    b.MoveTo(150, 15, false);
    EXPECT_EQ(b.State(), Normal);
    b.button.MouseUp(ButtonLeft, 0, 150, 15);
    EXPECT_EQ(b.Count(E::ClickEvent), 0);
    EXPECT_EQ(b.Count(E::MouseUpEvent), 1);

    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    b.MoveTo(150, 15, false);
    // Coming back inside while still held restores Down, so the release at (60, 15) clicks.
    b.MoveTo(60, 15, true);
    EXPECT_EQ(b.State(), Down);
    b.button.MouseUp(ButtonLeft, 0, 60, 15);
    EXPECT_EQ(b.Count(E::ClickEvent), 1);
}

TEST(lumobuttonInput, HoverMakesHotOnceAndLeavingMakesNormal) {
    Button b;
    b.MoveTo(10, 10, true);
    b.MoveTo(11, 10, true);
    b.MoveTo(12, 10, true);
    EXPECT_EQ(b.Count(E::MouseEnterEvent), 3) << "raised on every move";
    EXPECT_EQ(b.State(), Hot);
    EXPECT_EQ(b.tooltipsMade, 1) << "made when turning hot only";
    b.button.MouseLeave();
    EXPECT_EQ(b.State(), Normal);
    EXPECT_EQ(b.Count(E::MouseLeaveEvent), 1);
    b.MoveTo(10, 10, true);
    EXPECT_EQ(b.tooltipsMade, 2) << "made afresh";
}

TEST(lumobuttonInput, RightButtonNeitherPressesNorClicks) {
    Button b;
    // A right press neither changes the state nor raises MouseDown; only the release raises
    // MouseUp, and no Click follows.
    b.button.MouseDown(ButtonRight, 0, 50, 15);
    EXPECT_EQ(b.State(), Normal);
    b.button.MouseUp(ButtonRight, 0, 50, 15);
    EXPECT_EQ(b.events, (std::vector<int>{E::MouseUpEvent}));
}

TEST(lumobuttonInput, DoubleClickPressesAgainAndRaisesDblClick) {
    Button b;
    b.Click();
    // Clearing here means the later Click count comes only from the release after the double
    // click.
    b.events.clear();
    // A double click acts as a new press: MouseDown then DblClick, with the mouse captured and the
    // state Down.
    b.button.DblClick(ButtonLeft, 0, 50, 15);
    EXPECT_EQ(b.events, (std::vector<int>{E::MouseDownEvent, E::DblClickEvent}));
    EXPECT_TRUE(b.Capture());
    EXPECT_EQ(b.State(), Down);
    b.button.MouseUp(ButtonLeft, 0, 50, 15);
    EXPECT_FALSE(b.Capture()) << "the double click's capture ends with the button";
    EXPECT_EQ(b.Count(E::ClickEvent), 1);
}

TEST(lumobuttonInput, EnterClicksAtOnceSpaceTogglesAndClicksOnRelease) {
    // Mode 1, a check button: Enter raises Click at once, ahead of KeyDown. Space raises Click
    // only at key up, after its own KeyDown events.
    Button b(1);
    b.button.KeyDown(KeyReturn, 0);
    EXPECT_EQ(b.events, (std::vector<int>{E::ClickEvent, E::KeyDownEvent}));
    EXPECT_FALSE(b.button.Value()) << "Enter does not toggle";

    b.events.clear();
    b.button.KeyDown(KeySpace, 0);
    EXPECT_TRUE(b.button.Value()) << "Space toggles on the way down";
    EXPECT_EQ(b.State(), Down);
    EXPECT_TRUE(b.Capture());
    EXPECT_EQ(b.events, (std::vector<int>{E::KeyDownEvent}));
    b.button.KeyDown(KeySpace, 0); // the key repeats
    EXPECT_TRUE(b.button.Value()) << "a repeat does not toggle again";
    b.button.KeyUp(KeySpace, 0);
    // Key up raises Click before KeyUp, releases capture and clears SpaceHeld; the button stays
    // Down because it is now checked.
    EXPECT_EQ(b.events,
              (std::vector<int>{E::KeyDownEvent, E::KeyDownEvent, E::ClickEvent, E::KeyUpEvent}));
    EXPECT_FALSE(b.Capture());
    EXPECT_FALSE(b.button.State().SpaceHeld);
    EXPECT_EQ(b.State(), Down) << "checked";

    // A second Space press and release unchecks it, and it goes back to Normal.
    b.button.KeyDown(KeySpace, 0);
    b.button.KeyUp(KeySpace, 0);
    EXPECT_FALSE(b.button.Value());
    EXPECT_EQ(b.State(), Normal);
}

TEST(lumobuttonInput, CheckButtonClickedTwiceIsBackToNormal) {
    Button b(1);
    b.Click();
    EXPECT_TRUE(b.button.Value());
    EXPECT_EQ(b.State(), Down);
    b.Click();
    EXPECT_FALSE(b.button.Value());
    // Once unchecked, moving outside leaves it Normal.
    b.MoveTo(150, 15, false);
    EXPECT_EQ(b.State(), Normal);
}

TEST(lumobuttonInput, SpaceWhileTheMouseIsHeldDoesNotClick) {
    Button b;
    b.MoveTo(50, 15, true);
    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    // While the left mouse button is held, a Space press and release raises KeyUp but no Click.
    b.button.KeyDown(KeySpace, 0);
    b.button.KeyUp(KeySpace, 0);
    EXPECT_EQ(b.Count(E::ClickEvent), 0);
    EXPECT_EQ(b.Count(E::KeyUpEvent), 1);
}

TEST(lumobuttonInput, AnotherKeyCancelsAHeldSpace) {
    Button b;
    b.button.KeyDown(KeySpace, 0);
    // Any other key down while Space is held cancels it: the state is Normal, SpaceHeld is cleared
    // and capture is released. The later Space release clicks nothing, yet both key downs are
    // still raised.
    b.button.KeyDown('A', 0);
    EXPECT_EQ(b.State(), Normal);
    EXPECT_FALSE(b.button.State().SpaceHeld);
    b.button.KeyUp(KeySpace, 0);
    EXPECT_EQ(b.Count(E::ClickEvent), 0);
    EXPECT_EQ(b.Count(E::KeyDownEvent), 2);
    EXPECT_FALSE(b.Capture());
}

TEST(lumobuttonInput, AltSpaceAndArrows) {
    Button b;
    // Space with Alt raises no event and does not hold Space.
    b.button.KeyDown(KeySpace, ShiftAlt);
    EXPECT_TRUE(b.events.empty());
    EXPECT_FALSE(b.button.State().SpaceHeld);
    // The arrows move the focus to the control before or after the button.
    QLineEdit before(&b.hosted.window), after(&b.hosted.window);
    QWidget::setTabOrder(&before, &b.hosted.host);
    QWidget::setTabOrder(&b.hosted.host, &after);
    // Shown so that the line edits and the host can take focus; each arrow starts with focus on
    // the host.
    b.hosted.Show();
    for (int key : {KeyLeft, KeyUp, KeyRight, KeyDown}) {
        b.hosted.host.setFocus();
        // Left and Up move focus to the edit before the host in tab order, Right and Down to the
        // edit after it, and each still raises KeyDown.
        b.button.KeyDown(key, 0);
        EXPECT_EQ(b.hosted.window.focusWidget(), key == KeyLeft || key == KeyUp ? &before : &after)
            << key;
    }
    EXPECT_EQ(b.Count(E::KeyDownEvent), 4);
    b.button.KeyUp('A', 0);
    EXPECT_EQ(b.Count(E::KeyUpEvent), 0) << "only Space raises KeyUp";
    // KeyPress passes through as one KeyPress event.
    b.button.KeyPress('a');
    EXPECT_EQ(b.Count(E::KeyPressEvent), 1);
}

TEST(lumobuttonInput, AccessKeyByMode) {
    struct Case {
        int mode, key;
        bool value, clicks;
    };
    // Mode 0 clicks on any access key, Escape included, and Value stays false. Modes 1 and 2 set
    // Value and click on 'g' but ignore Return and Escape entirely.
    const Case cases[] = {{0, 'g', false, true},        {1, 'g', true, true},
                          {1, KeyReturn, false, false}, {1, KeyEscape, false, false},
                          {2, 'g', true, true},         {2, KeyReturn, false, false},
                          {0, KeyEscape, false, true}};
    for (const auto& c : cases) {
        Button b(c.mode);
        b.button.AccessKeyPress(c.key);
        EXPECT_EQ(b.button.Value(), c.value) << c.mode << "/" << c.key;
        EXPECT_EQ(b.Count(E::ClickEvent), c.clicks ? 1 : 0) << c.mode << "/" << c.key;
    }
    Button off;
    // A disabled button raises no Click from its access key.
    off.button.SetEnabled(false);
    off.button.AccessKeyPress('g');
    EXPECT_EQ(off.Count(E::ClickEvent), 0);
}

TEST(lumobuttonInput, OptionButtonsClearOnlyTheirOwnGroup) {
    QWidget group, other;
    group.resize(160, 200);
    // a and b are options under group, c is an option under other, and check is a check button
    // sharing group.
    Button a(2, &group), b(2, &group), c(2, &other), check(1, &group);
    b.button.SetValue(true);
    c.button.SetValue(true);
    check.button.SetValue(true);
    // Clicking a clears b only.
    a.Click();
    EXPECT_TRUE(a.button.Value());
    EXPECT_FALSE(b.button.Value());
    EXPECT_TRUE(c.button.Value()) << "another container keeps its value";
    EXPECT_TRUE(check.button.Value()) << "a check button is no option";
    // A Space key down already selects b and clears a, before any key up.
    b.button.KeyDown(KeySpace, 0);
    EXPECT_FALSE(a.button.Value());
    EXPECT_TRUE(b.button.Value());
}

TEST(lumobuttonInput, FocusAndActivationResetTheState) {
    Button b;
    b.button.ParentActivationChanged(true);
    b.MoveTo(50, 15, true);
    b.button.KeyDown(KeySpace, 0);
    // Losing focus mid-Space cancels it: SpaceHeld is cleared, capture is released, and the look
    // falls back to Hot rather than Normal.
    b.button.LostFocus();
    EXPECT_EQ(b.State(), Hot) << "active window, cursor inside";
    EXPECT_FALSE(b.button.State().SpaceHeld);
    EXPECT_FALSE(b.Capture());
    b.button.KeyUp(KeySpace, 0);
    EXPECT_EQ(b.Count(E::ClickEvent), 0);

    b.button.MouseDown(ButtonLeft, 0, 50, 15);
    // Deactivating the parent while the mouse is held ends the press: the state is Normal,
    // MouseHeld is cleared and ParentActive is false.
    b.button.ParentActivationChanged(false);
    EXPECT_EQ(b.State(), Normal);
    EXPECT_FALSE(b.button.State().MouseHeld);
    EXPECT_FALSE(b.button.State().ParentActive);

    // With the host showing as default, reactivation is expected to present twice, as counted in
    // the hosted log.
    b.hosted.host.SetDisplayAsDefault(true);
    const int before = b.hosted.log.presents;
    b.button.ParentActivationChanged(true);
    EXPECT_EQ(b.hosted.log.presents, before + 2) << "twice for the default button";
}

TEST(lumobuttonInput, CheckedButtonRedrawsOnEveryMoveAndMakesNoTooltip) {
    Button b(1);
    // A checked button stays Down under hover, presents once per move and makes no tooltip.
    b.button.SetValue(true);
    const int before = b.hosted.log.presents;
    b.MoveTo(10, 10, true);
    b.MoveTo(11, 10, true);
    b.MoveTo(12, 10, true);
    EXPECT_EQ(b.hosted.log.presents, before + 3);
    EXPECT_EQ(b.State(), Down);
    EXPECT_EQ(b.tooltipsMade, 0);
}

TEST(lumobuttonInput, PressedButtonMakesNoTooltipUntilHotAgain) {
    Button b;
    b.MoveTo(10, 10, true);
    ASSERT_EQ(b.tooltipsMade, 1);
    // While pressed, moves inside, outside and back make no new tooltip; only after the release
    // does the next inside move make one.
    b.button.MouseDown(ButtonLeft, 0, 10, 10);
    b.MoveTo(11, 10, true);
    b.MoveTo(150, 10, false);
    b.MoveTo(12, 10, true);
    EXPECT_EQ(b.tooltipsMade, 1);
    b.button.MouseUp(ButtonLeft, 0, 12, 10);
    b.MoveTo(13, 10, true);
    EXPECT_EQ(b.tooltipsMade, 2);
}

TEST(lumobuttonInput, StylePaletteAndDefaultChangesRedraw) {
    struct Case {
        const char* ambient;
        int redraws;
    };
    // Palette, Style, DisplayAsDefault and BackColor ambient changes each cause one present; Font
    // causes none.
    const Case cases[] = {
        {"Palette", 1}, {"Style", 1}, {"DisplayAsDefault", 1}, {"BackColor", 1}, {"Font", 0}};
    for (const auto& c : cases) {
        Button b;
        const int before = b.hosted.log.presents;
        b.button.AmbientChanged(c.ambient);
        EXPECT_EQ(b.hosted.log.presents - before, c.redraws) << c.ambient;
    }
}
