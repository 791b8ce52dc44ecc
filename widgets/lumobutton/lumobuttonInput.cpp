// How the button answers the mouse, the keys, the focus, its access key and
// the activation of its window: the draw state, the modes and the events.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/ControlSite.h"
#include "toolkit/Events.h"
#include "toolkit/Surface.h"

namespace rewrix {

namespace {

constexpr int kCheckMode = 1;
constexpr int kOptionMode = 2;

} // namespace

void lumobutton::RaiseEvent(int number) {
    emit events_.EventRaised(number);
    switch (number) {
    case lumobuttonEvents::ClickEvent:
        emit events_.Click();
        break;
    case lumobuttonEvents::DblClickEvent:
        emit events_.DblClick();
        break;
    case lumobuttonEvents::MouseEnterEvent:
        emit events_.MouseEnter();
        break;
    case lumobuttonEvents::MouseLeaveEvent:
        emit events_.MouseLeave();
        break;
    default:
        break;
    }
}

void lumobutton::RaiseMouseEvent(int number, int button, int shift, float x, float y) {
    emit events_.EventRaised(number);
    if (number == lumobuttonEvents::MouseDownEvent) {
        emit events_.MouseDown(static_cast<short>(button), static_cast<short>(shift), x, y);
    } else {
        emit events_.MouseUp(static_cast<short>(button), static_cast<short>(shift), x, y);
    }
}

void lumobutton::RaiseKeyEvent(int number, int keyCode, int shift) {
    emit events_.EventRaised(number);
    if (number == lumobuttonEvents::KeyDownEvent) {
        emit events_.KeyDown(static_cast<short>(keyCode), static_cast<short>(shift));
    } else {
        emit events_.KeyUp(static_cast<short>(keyCode), static_cast<short>(shift));
    }
}

void lumobutton::SetDrawState(int state) {
    if (state_.DrawState == state) {
        return;
    }
    state_.DrawState = state;
    Redraw();
}

void lumobutton::ShowHandIfAsked() {
    if (p_.HandPointer) {
        site_.SetMousePointer(rewrix::MousePointer::Hand);
    }
}

void lumobutton::MouseMove(int button, int shift, int x, int y) {
    (void)button;
    (void)shift;
    ShowHandIfAsked();
    const Surface& surface = site_.GetSurface();
    // Moves also arrive from outside while the mouse is held or captured;
    // then the position alone says where the cursor is, as the window system
    // stops telling a held window that the cursor came back.
    const bool inRect = x >= 0 && y >= 0 && x < surface.Width() && y < surface.Height();
    const bool over =
        inRect && (state_.MouseHeld || site_.HasMouseCapture() || site_.CursorInside());
    if (over) {
        state_.CursorInside = true;
        RaiseEvent(lumobuttonEvents::MouseEnterEvent);
    } else {
        state_.CursorInside = false;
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
        RaiseMouseEvent(lumobuttonEvents::MouseDownEvent, button, shift, static_cast<float>(x),
                        static_cast<float>(y));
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
            if (p_.Mode == kCheckMode) {
                p_.Value = !p_.Value;
                Redraw();
            } else if (p_.Mode == kOptionMode) {
                ClearOptionSiblings();
                p_.Value = true;
            }
            state_.DrawState = Normal;
            Redraw();
            RaiseEvent(lumobuttonEvents::ClickEvent);
        } else {
            SetDrawState(Normal);
        }
    }
    RaiseMouseEvent(lumobuttonEvents::MouseUpEvent, button, shift, static_cast<float>(x),
                    static_cast<float>(y));
}

void lumobutton::DblClick(int button, int shift, int x, int y) {
    (void)button;
    (void)shift;
    (void)x;
    (void)y;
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
        RaiseEvent(lumobuttonEvents::DblClickEvent);
    } else if (!menuWasShown && !state_.PopupClosedOver) {
        // The repeated press above has already shown the menu once; a menu
        // closed with the cursor elsewhere must not pop up a second time.
        ShowDropDownMenu();
    }
}

void lumobutton::KeyDown(int keyCode, int shift) {
    switch (keyCode) {
    case KeyReturn:
        RaiseEvent(lumobuttonEvents::ClickEvent);
        break;
    case KeySpace:
        if (shift == ShiftAlt) {
            return; // the window menu's key, not ours
        }
        if (state_.MouseHeld) {
            SetDrawState(state_.CursorInside ? Down : Normal);
        } else {
            // A held key repeats; only the first press toggles.
            if (!state_.SpaceHeld) {
                state_.SpaceHeld = true;
                if (p_.Mode == kCheckMode) {
                    p_.Value = !p_.Value;
                } else if (p_.Mode == kOptionMode) {
                    ClearOptionSiblings();
                    p_.Value = true;
                }
            }
            SetDrawState(Down);
        }
        if (!site_.HasMouseCapture()) {
            site_.SetMouseCapture(true);
        }
        break;
    case KeyLeft:
    case rewrix::KeyUp:
        FocusNeighbour(false);
        break;
    case KeyRight:
    case rewrix::KeyDown:
        FocusNeighbour(true);
        break;
    default:
        if (state_.SpaceHeld) {
            // Another key cancels the pending space click.
            state_.SpaceHeld = false;
            state_.DrawState = Normal;
            Redraw();
        }
        break;
    }
    RaiseKeyEvent(lumobuttonEvents::KeyDownEvent, keyCode, shift);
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
            RaiseEvent(lumobuttonEvents::ClickEvent);
        }
    }
    RaiseKeyEvent(lumobuttonEvents::KeyUpEvent, keyCode, shift);
    state_.SpaceHeld = false;
    state_.MouseHeld = false;
}

void lumobutton::KeyPress(int keyAscii) {
    emit events_.EventRaised(lumobuttonEvents::KeyPressEvent);
    emit events_.KeyPress(static_cast<short>(keyAscii));
}

void lumobutton::AccessKeyPress(int key) {
    if (!p_.Enabled) {
        return;
    }
    if (state_.SpaceHeld) {
        state_.SpaceHeld = false;
        state_.MouseHeld = false;
    }
    if (p_.Mode == kCheckMode) {
        // As the default or cancel button a check button does not toggle.
        if (key == KeyEscape || key == KeyReturn) {
            return;
        }
        const bool was = p_.Value;
        p_.Value = !p_.Value;
        if (was) {
            state_.DrawState = Normal;
        }
        Redraw();
    } else if (p_.Mode == kOptionMode) {
        if (key == KeyEscape || key == KeyReturn) {
            return;
        }
        ClearOptionSiblings();
        p_.Value = true;
        Redraw();
    }
    ProcessPendingEvents();
    RaiseEvent(lumobuttonEvents::ClickEvent);
}

void lumobutton::GotFocus() {
    state_.HasFocus = true;
}

void lumobutton::LostFocus() {
    // A space press in progress held the mouse; it ends with the focus.
    if (state_.SpaceHeld && site_.HasMouseCapture()) {
        site_.SetMouseCapture(false);
    }
    state_.HasFocus = false;
    state_.MouseHeld = false;
    state_.SpaceHeld = false;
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
    RaiseEvent(lumobuttonEvents::MouseLeaveEvent);
}

void lumobutton::ParentActivationChanged(bool active) {
    if (active) {
        state_.ParentActive = true;
        state_.DrawState = Normal;
        Redraw();
        if (state_.IsDefault) {
            Redraw();
        }
        return;
    }
    if (state_.SpaceHeld && site_.HasMouseCapture()) {
        site_.SetMouseCapture(false);
    }
    state_.MouseHeld = false;
    state_.SpaceHeld = false;
    state_.HasFocus = false;
    state_.ParentActive = false;
    state_.DrawState = Normal;
    Redraw();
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

void lumobutton::FocusNeighbour(bool next) {
    site_.MoveFocus(next);
}

} // namespace rewrix
