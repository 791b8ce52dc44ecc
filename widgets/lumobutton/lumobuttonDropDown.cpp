// The drop-down menu a button can carry instead of clicking.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/PopupMenu.h"

#include <iterator>

namespace rewrix {

namespace {

// Where each PopupAlign value opens the menu: at which corner of the button, and what it does
// to the menu's alignment flags.
struct MenuPlacement {
    bool right;
    bool bottom;
    enum Change { Keep, Replace, SetRightAlign } change;
    int flags;
};
constexpr MenuPlacement kPlacements[] = {
    {false, true, MenuPlacement::Keep, 0},                                      // below
    {false, false, MenuPlacement::Replace, PopupBottomAlign},                   // above
    {false, false, MenuPlacement::SetRightAlign, 0},                            // to the left
    {true, false, MenuPlacement::Keep, 0},                                      // to the right
    {false, false, MenuPlacement::Replace, PopupBottomAlign | PopupRightAlign}, // above, left
    {false, true, MenuPlacement::SetRightAlign, 0},                             // below, left
    {true, false, MenuPlacement::Replace, PopupBottomAlign},                    // above, right
    {true, true, MenuPlacement::Keep, 0},                                       // below, right
};

} // namespace

void lumobutton::SetPopupMenu(PopupMenu* menu, int Align, int Flags, PopupMenuItem* DefaultMenu) {
    if (!menu) {
        return;
    }
    PopupMenuRef_ = menu;
    state_.PopupAlign = Align;
    state_.PopupFlags = Flags;
    PopupDefault_ = DefaultMenu;
    state_.PopupAttached = true;
}

void lumobutton::UnsetPopupMenu() {
    PopupMenuRef_ = nullptr;
    PopupDefault_ = nullptr;
    state_.PopupAttached = false;
    state_.PopupClosedOver = false;
}

void lumobutton::ShowDropDownMenu() {
    RefreshPaintSize();
    state_.PopupOpen = true;
    const int w = state_.PaintWidth;
    const int h = state_.PaintHeight;
    int& flags = state_.PopupFlags;
    const auto align = static_cast<std::size_t>(state_.PopupAlign);
    if (state_.PopupAlign < 0 || align >= std::size(kPlacements)) {
        state_.PopupOpen = false;
        return;
    }
    const MenuPlacement& place = kPlacements[align];
    const Point anchor{place.right ? w : 0, place.bottom ? h : 0};
    // The flags a placement forces stay for the next opening. Opening to the left sets the
    // right-align bit rather than adding it, so that a second opening does not turn it into
    // another flag.
    if (place.change == MenuPlacement::Replace) {
        flags = place.flags;
    } else if (place.change == MenuPlacement::SetRightAlign) {
        flags |= PopupRightAlign;
    }
    if (PopupMenuRef_) {
        PopupMenuRef_->Show(site_.MapToScreen(anchor), flags, PopupDefault_);
    }
    // The menu is closed now, whatever the notices while it was open said.
    state_.PopupOpen = false;
    if (site_.CursorInside()) {
        state_.PopupClosedOver = true;
        return;
    }
    state_.MouseHeld = false;
    state_.CursorInside = false;
    state_.SpaceHeld = false;
    state_.PopupClosedOver = false;
    state_.DrawState = Normal;
    Redraw();
}

} // namespace rewrix
