// The window services of ControlHost that the image button added: the
// container and its other controls, focus movement, the least size and taking the focus.

#include "toolkit/ControlHost.h"

#include <algorithm>

namespace rewrix {

std::uintptr_t ControlHost::ContainerHandle() const {
    return reinterpret_cast<std::uintptr_t>(parentWidget() ? parentWidget() : window());
}

std::vector<OwnerDrawnControl*> ControlHost::ContainerSiblings() const {
    std::vector<OwnerDrawnControl*> siblings;
    const QWidget* container = parentWidget();
    if (!container) {
        return siblings;
    }
    for (ControlHost* host : container->findChildren<ControlHost*>(Qt::FindDirectChildrenOnly)) {
        if (host != this && host->Control()) {
            siblings.push_back(host->Control());
        }
    }
    return siblings;
}

void ControlHost::MoveFocus(bool forward) {
    focusNextPrevChild(forward);
}

void ControlHost::SetMinimumControlSize(int width, int height) {
    // A window smaller than the least size grows to it at once; the surface follows even while
    // the window is hidden (its resize event waits until it is shown).
    setMinimumSize(width, height);
    if (this->width() < width || this->height() < height) {
        resize(std::max(width, this->width()), std::max(height, this->height()));
    }
    SyncSize();
}

void ControlHost::SetAcceptsFocus(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
}

} // namespace rewrix
