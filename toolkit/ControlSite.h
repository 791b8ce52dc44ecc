#pragma once

#include "toolkit/Colour.h"
#include "toolkit/FontDesc.h"
#include "toolkit/Geometry.h"
#include "toolkit/PropertyBag.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace rewrix {

class Clock;
class OwnerDrawnControl;
class Region;
class Surface;

// Standard mouse pointers, numbered as the controls' MousePointer property stores them.
enum class MousePointer : int {
    Default = 0,
    Arrow = 1,
    Cross = 2,
    IBeam = 3,
    SizeAll = 5,
    SizeNESW = 6,
    SizeNS = 7,
    SizeNWSE = 8,
    SizeWE = 9,
    UpArrow = 10,
    Hourglass = 11,
    NoDrop = 12,
    ArrowHourglass = 13,
    ArrowQuestion = 14,
    SizeAll2 = 15,
    Hand = 32649, // the system's pointing hand (its cursor number)
    Custom = 99,
};

// What a host offers the owner-drawn control it carries: the surface, the window's shape, the
// ambient values, the property-changed notice, timers and the window services input needs.
// Controls see only this, so they can be drawn and driven without a window system.
class ControlSite {
public:
    virtual ~ControlSite() = default;

    // The persistent back image; it keeps its picture until the control draws again.
    virtual Surface& GetSurface() = 0;
    // Shows what the control drew. Cheap to call after every redraw: the host decides when the
    // screen is brought up to date.
    virtual void Present() = 0;
    // The window is visible only inside `region`; the host keeps its own copy.
    virtual void SetWindowRegion(const Region& region) = 0;

    // Ambient values.
    virtual FontDesc AmbientFont() const = 0;
    virtual QString DisplayName() const = 0;
    // Run mode (the program runs) rather than design mode (a designer shows the control).
    virtual bool UserMode() const = 0;
    // The host shows the control as its default button (Enter clicks it).
    virtual bool DisplayAsDefault() const = 0;
    // The host treats the control as its cancel button (Escape clicks it).
    virtual bool IsCancel() const = 0;
    // The host's background colour, as a colour value (possibly a system colour reference).
    virtual Colour AmbientBackColour() const = 0;

    // Tells the host the stored property `name` changed (a designer then knows to save).
    virtual void PropertyChanged(const QString& name) = 0;

    // Timers of the control run on this clock.
    virtual Clock& GetClock() = 0;

    // Window services.
    virtual void SetMouseCapture(bool on) = 0;
    virtual bool HasMouseCapture() const = 0;
    virtual void SetMousePointer(MousePointer pointer) = 0;
    // A custom pointer from picture data (an image file's bytes); hot spot at its centre.
    // Returns false when the picture cannot be used.
    virtual bool SetMouseIcon(const Picture& picture) = 0;
    // The characters (lower case) that deliver AccessKeyPress with Alt, or alone when the
    // control has the focus; empty for none.
    virtual void SetAccessKeys(const QString& keys) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool on) = 0;
    virtual bool HasFocus() const = 0;
    virtual bool ParentActive() const = 0;
    // A stable identifier of the control's window.
    virtual std::uintptr_t WindowHandle() const = 0;
    // The identifier of the window the control sits in (its top-level window).
    virtual std::uintptr_t ParentWindowHandle() const = 0;
    // A point of the control in screen pixels (for menus and tooltips).
    virtual Point MapToScreen(Point p) const = 0;
    // Whether the pointer is over the control right now.
    virtual bool CursorInside() const = 0;

    // The identifier of the window that directly contains the control (a frame or the
    // top-level window); controls in the same container form a group.
    virtual std::uintptr_t ContainerHandle() const { return ParentWindowHandle(); }
    // Moves the keyboard focus to the next (or previous) control in the tab order.
    virtual void MoveFocus(bool forward) { (void)forward; }
    // The control cannot be made smaller than this; a smaller window grows to it.
    virtual void SetMinimumControlSize(int width, int height) { (void)width, (void)height; }
    // Whether the control takes the keyboard focus (by tabbing and by clicking).
    virtual void SetAcceptsFocus(bool on) { (void)on; }
    // The other controls in the same container (this one left out), for controls that act as a
    // group.
    virtual std::vector<OwnerDrawnControl*> ContainerSiblings() const { return {}; }
};

} // namespace rewrix
