#include "widgets/lumobutton/lumobuttonInterface.h"

#include "widgets/lumobutton/lumobutton.h"
#include "widgets/lumobutton/lumobuttonEvents.h"

namespace rewrix {

const std::vector<lumobuttonMember>& lumobuttonPublishedProperties() {
    static const std::vector<lumobuttonMember> properties = [] {
        std::vector<lumobuttonMember> out;
        for (const auto& row : lumobutton::StoredProperties()) {
            out.push_back({row.name, row.description, row.category});
        }
        return out;
    }();
    return properties;
}

const std::vector<lumobuttonMember>& lumobuttonPublishedEvents() {
    using E = lumobuttonEvents;
    static const std::vector<lumobuttonMember> events = {
        {"Click", "Occurs when the user presses and then releases a mouse button over the button.",
         nullptr, E::Click_},
        {"DblClick", "Occurs when the user clicks over the button twice.", nullptr, E::DblClick_},
        {"MouseEnter", "Occrus when the cursor moves around the button for the first time.",
         nullptr, E::MouseEnter_},
        {"MouseLeave", "Occurs when the cursor leaves/moves outside the button.", nullptr,
         E::MouseLeave_},
        {"MouseMove", "Occurs when the cursor moves over the button.", nullptr, 0},
        {"MouseUp",
         "Occurs when the user releases the mouse button while the button has the focus.", nullptr,
         E::MouseUp_},
        {"MouseDown",
         "Occurs when the user presses the mouse button while the button has the focus.", nullptr,
         E::MouseDown_},
        {"KeyDown", "Occurs when the user presses a key while the button has the focus.", nullptr,
         E::KeyDown_},
        {"KeyUp", "Occurs when the user releases a key while the button has the focus.", nullptr,
         E::KeyUp_},
        {"KeyPress", "Occurs when the user presses and releases an ANSI key.", nullptr,
         E::KeyPress_},
    };
    return events;
}

const std::vector<lumobuttonMember>& lumobuttonPublishedMethods() {
    static const std::vector<lumobuttonMember> methods = {
        {"SetPopupMenu", "Sets a dropdown menu to the button.", nullptr},
        {"UnsetPopupMenu", "Unsets a popupmenu that was previously set for that button.", nullptr},
    };
    return methods;
}

} // namespace rewrix
