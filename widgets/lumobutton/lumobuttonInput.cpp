// How the button answers the mouse, the keys, the focus, its access key and the activation of
// its window: the draw state, the modes, the events, the drop-down menu a button can carry
// instead of clicking, and its own tooltip, made afresh each time the button turns hot.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/Events.h"
#include "toolkit/PopupMenu.h"
#include "toolkit/Surface.h"
#include "toolkit/TooltipWindow.h"

#include <iterator>

namespace rewrix {

namespace {

using E = lumobuttonEvents;

constexpr int kCheckMode = 1;
constexpr int kOptionMode = 2;

// Where each PopupAlign value opens the menu: at which corner of the button, and what it does
// to the menu's alignment flags.
struct MenuPlacement {
    bool right, bottom;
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

void lumobutton::SetDrawState(int state) {
    if (state_.DrawState != state) {
        state_.DrawState = state;
        Redraw();
    }
}

void lumobutton::ShowHandIfAsked() {
    if (p_.HandPointer) {
        site_.SetMousePointer(rewrix::MousePointer::Hand);
    }
}

void lumobutton::MouseMove(int /*button*/, int /*shift*/, int x, int y) {
    ShowHandIfAsked();
    const Surface& surface = site_.GetSurface();
    // Moves also arrive from outside while the mouse is held or captured;
    // then the position alone says where the cursor is, as the window system
    // stops telling a held window that the cursor came back.
    const bool inRect = x >= 0 && y >= 0 && x < surface.Width() && y < surface.Height();
    state_.CursorInside =
        inRect && (state_.MouseHeld || site_.HasMouseCapture() || site_.CursorInside());
    if (state_.CursorInside) {
        Raise(E::MouseEnterEvent, &E::MouseEnter);
    }
    if (state_.SpaceHeld) {
        return;
    }
    if (state_.CursorInside) {
        if (state_.MouseHeld) {
            SetDrawState(Down);
        } else if (state_.DrawState != Hot) {
            SetDrawState(Hot);
            CreateTooltip();
        }
    } else {
        SetDrawState(Normal);
    }
}

void lumobutton::MouseDown(int button, int shift, int x, int y) {
    ShowHandIfAsked();
    state_.LastButton = button;
    state_.LastShift = shift;
    state_.LastX = static_cast<float>(x);
    state_.LastY = static_cast<float>(y);
    // A press that arrives while the menu is still open is the one that
    // closes it: it must not open the menu again.
    const bool closingMenu = state_.PopupClosedOver || state_.PopupOpen;
    if (button != ButtonLeft && !closingMenu) {
        return;
    }
    state_.HasFocus = true;
    state_.MouseHeld = true;
    if (!state_.SpaceHeld) {
        SetDrawState(Down);
    }
    if (!state_.PopupAttached) {
        Raise(E::MouseDownEvent, &E::MouseDown, button, shift, x, y);
    } else if (!closingMenu) {
        ShowDropDownMenu();
    }
}

void lumobutton::MouseUp(int button, int shift, int x, int y) {
    ShowHandIfAsked();
    if (state_.PopupAttached) {
        state_.MouseHeld = false;
        state_.PopupClosedOver = false;
        SetDrawState(Normal);
        return;
    }
    if (button == ButtonLeft) {
        state_.MouseHeld = false;
        // A capture taken for a double click ends with the button.
        if (!state_.SpaceHeld && site_.HasMouseCapture()) {
            site_.SetMouseCapture(false);
        }
        const Surface& surface = site_.GetSurface();
        if (x > 0 && y > 0 && x < surface.Width() && y < surface.Height()) {
            ToggleValue();
            if (p_.Mode == kCheckMode) {
                Redraw();
            }
            state_.DrawState = Normal;
            Redraw();
            Raise(E::ClickEvent, &E::Click);
        } else {
            SetDrawState(Normal);
        }
    }
    Raise(E::MouseUpEvent, &E::MouseUp, button, shift, x, y);
}

void lumobutton::DblClick(int /*button*/, int /*shift*/, int /*x*/, int /*y*/) {
    ShowHandIfAsked();
    if (state_.LastButton != ButtonLeft) {
        return;
    }
    site_.SetMouseCapture(true);
    SetDrawState(Down);
    const bool menuWasShown = state_.PopupAttached && !state_.PopupClosedOver;
    MouseDown(state_.LastButton, state_.LastShift, static_cast<int>(state_.LastX),
              static_cast<int>(state_.LastY));
    if (!state_.PopupAttached) {
        Raise(E::DblClickEvent, &E::DblClick);
    } else if (!menuWasShown && !state_.PopupClosedOver) {
        // The repeated press above has already shown the menu once; a menu
        // closed with the cursor elsewhere must not pop up a second time.
        ShowDropDownMenu();
    }
}

void lumobutton::KeyDown(int keyCode, int shift) {
    if (keyCode == KeyReturn) {
        Raise(E::ClickEvent, &E::Click);
    } else if (keyCode == KeySpace) {
        if (shift == ShiftAlt) {
            return; // the window menu's key, not ours
        }
        if (state_.MouseHeld) {
            SetDrawState(state_.CursorInside ? Down : Normal);
        } else {
            // A held key repeats; only the first press toggles.
            if (!state_.SpaceHeld) {
                state_.SpaceHeld = true;
                ToggleValue();
            }
            SetDrawState(Down);
        }
        if (!site_.HasMouseCapture()) {
            site_.SetMouseCapture(true);
        }
    } else if (keyCode == KeyLeft || keyCode == rewrix::KeyUp) {
        site_.MoveFocus(false);
    } else if (keyCode == KeyRight || keyCode == rewrix::KeyDown) {
        site_.MoveFocus(true);
    } else if (state_.SpaceHeld) {
        // Another key cancels the pending space click.
        state_.SpaceHeld = false;
        state_.DrawState = Normal;
        Redraw();
    }
    Raise(E::KeyDownEvent, &E::KeyDown, keyCode, shift);
}

void lumobutton::KeyUp(int keyCode, int shift) {
    if (keyCode != KeySpace) {
        return;
    }
    site_.SetMouseCapture(false);
    if (state_.CursorInside && state_.MouseHeld) {
        SetDrawState(Down);
    } else {
        SetDrawState(state_.CursorInside ? Hot : Normal);
        if (!state_.MouseHeld && state_.SpaceHeld) {
            Raise(E::ClickEvent, &E::Click);
        }
    }
    Raise(E::KeyUpEvent, &E::KeyUp, keyCode, shift);
    state_.SpaceHeld = false;
    state_.MouseHeld = false;
}

void lumobutton::KeyPress(int keyAscii) {
    Raise(E::KeyPressEvent, &E::KeyPress, keyAscii);
}

void lumobutton::AccessKeyPress(int key) {
    if (!p_.Enabled) {
        return;
    }
    if (state_.SpaceHeld) {
        state_.SpaceHeld = false;
        state_.MouseHeld = false;
    }
    if (p_.Mode == kCheckMode || p_.Mode == kOptionMode) {
        // As the default or cancel button a check or option button does not toggle.
        if (key == KeyEscape || key == KeyReturn) {
            return;
        }
        if (p_.Mode == kCheckMode && p_.Value) {
            state_.DrawState = Normal;
        }
        ToggleValue();
        Redraw();
    }
    ProcessPendingEvents();
    Raise(E::ClickEvent, &E::Click);
}

void lumobutton::LostFocus() {
    DropPress();
    state_.DrawState = state_.ParentActive && state_.CursorInside ? Hot : Normal;
    Redraw();
    if (state_.IsDefault) {
        Redraw();
    }
}

void lumobutton::MouseLeave() {
    state_.CursorInside = false;
    if (state_.PopupAttached) {
        if (state_.PopupOpen) {
            // The menu took the cursor: the press that closes it over the
            // button must not reopen it.
            state_.PopupOpen = false;
            state_.PopupClosedOver = true;
            return;
        }
        state_.PopupClosedOver = false;
    }
    if (state_.SpaceHeld) {
        return;
    }
    SetDrawState(Normal);
    Raise(E::MouseLeaveEvent, &E::MouseLeave);
}

void lumobutton::ParentActivationChanged(bool active) {
    if (!active) {
        DropPress();
    }
    state_.ParentActive = active;
    state_.DrawState = Normal;
    Redraw();
    if (active && state_.IsDefault) {
        Redraw();
    }
}

void lumobutton::ToggleValue() {
    if (p_.Mode == kCheckMode) {
        p_.Value = !p_.Value;
    } else if (p_.Mode == kOptionMode) {
        ClearOptionSiblings();
        p_.Value = true;
    }
}

void lumobutton::ClearOptionSiblings() {
    // The host knows which controls share this one's container; setting a sibling's Value can
    // run its handlers, so the list is taken first.
    for (OwnerDrawnControl* control : site_.ContainerSiblings()) {
        auto* other = dynamic_cast<lumobutton*>(control);
        if (other && other != this && other->p_.Mode == kOptionMode) {
            other->SetValue(false);
        }
    }
}

void lumobutton::DropPress() {
    // A space press in progress held the mouse; it ends with the focus.
    if (state_.SpaceHeld && site_.HasMouseCapture()) {
        site_.SetMouseCapture(false);
    }
    state_.HasFocus = false;
    state_.MouseHeld = false;
    state_.SpaceHeld = false;
}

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
    const auto align = static_cast<std::size_t>(state_.PopupAlign);
    if (align >= std::size(kPlacements)) {
        return;
    }
    state_.PopupOpen = true;
    int& flags = state_.PopupFlags;
    const MenuPlacement& place = kPlacements[align];
    const Surface& surface = site_.GetSurface();
    const Point anchor{place.right ? surface.Width() : 0, place.bottom ? surface.Height() : 0};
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

void lumobutton::CreateTooltip() {
    if (!p_.Enabled || state_.PopupClosedOver || state_.DrawState == Down) {
        return;
    }
    TipWindow_.reset();
    TooltipOptions options;
    options.text = p_.ToolTip;
    // A title-less tip shows no icon either.
    if (!p_.TooltipTitle.isEmpty()) {
        options.title = p_.TooltipTitle;
        options.icon = p_.ToolTipIcon;
    }
    options.balloon = p_.ToolTipType == 1;
    options.rightToLeft = p_.RightToLeft;
    options.maxWidth = 240;
    // 0 (black) means the desktop's tooltip colours.
    if (p_.TooltipBackColor != 0) {
        options.backColour = TranslateColor(p_.TooltipBackColor);
    }
    TipWindow_ = std::make_unique<TooltipWindow>(&site_, options);
}

} // namespace rewrix
