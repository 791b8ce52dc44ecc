#pragma once

#include "toolkit/Geometry.h"

namespace rewrix {

class Surface;

// Whether the application draws with visual styles. Qt's style stands in for
// the desktop's visual style: every style counts except Qt's classic
// "windows" one, which draws the plain bevels of desktops without them.
bool VisualStylesActive();

// The states of the visual style's push button, numbered as the style numbers them.
enum class PushButtonState : int {
    None = 0,
    Normal = 1,
    Hot = 2,
    Pressed = 3,
    Disabled = 4,
    Default = 5,
};

// Draws the visual style's push-button bevel in `state` into `r` of the surface, over the
// button-face colour. Without a widget style nothing is drawn.
void DrawPushButtonBevel(Surface& surface, const Rect& r, PushButtonState state);

} // namespace rewrix
