// The button's own tooltip, made afresh each time the button turns hot.

#include "widgets/lumobutton/lumobutton.h"

#include "toolkit/TooltipWindow.h"

namespace rewrix {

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
    options.rightToLeft = state_.TipRightToLeft;
    options.maxWidth = 240;
    // 0 (black) means the desktop's tooltip colours.
    if (p_.TooltipBackColor != 0) {
        options.backColour = TranslateColor(p_.TooltipBackColor);
    }
    TipWindow_ = std::make_unique<TooltipWindow>(&site_, options);
}

} // namespace rewrix
