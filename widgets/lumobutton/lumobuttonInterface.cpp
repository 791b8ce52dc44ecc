/*
 * Builds the three member lists a property browser shows for the button. Properties come from the
 * stored-property table, in its row order, and events and methods come from fixed lists. Each list
 * is built on the first call and kept in a function-local static, so the returned references stay
 * valid for the rest of the program and later calls do no work.
 */
#include "widgets/lumobutton/lumobuttonInterface.h"

#include "widgets/lumobutton/lumobutton.h"
#include "widgets/lumobutton/lumobuttonEvents.h"

namespace rewrix {

const std::vector<lumobuttonMember>& LumobuttonPublishedProperties() {
    // The lambda runs only once, and C++ makes that first initialisation thread-safe. Reordering
    // the stored table's rows reorders the published properties.
    static const std::vector<lumobuttonMember> kProperties = [] {
        std::vector<lumobuttonMember> out;
        for (const auto& row : lumobutton::StoredProperties()) {
            // The number is left at its default of 0, as properties are not raised.
            out.push_back({row.name, row.description, row.category});
        }
        return out;
    }();
    return kProperties;
}

const std::vector<lumobuttonMember>& LumobuttonPublishedEvents() {
    using E = lumobuttonEvents;
    // Entries follow the published order, not their numbers. MouseMove carries 0, since it has no
    // number to be raised with.
    static const std::vector<lumobuttonMember> kEvents = {
        {"Click", "Occurs when the user presses and then releases a mouse button over the button.",
         nullptr, E::ClickEvent},
        {"DblClick", "Occurs when the user clicks over the button twice.", nullptr,
         E::DblClickEvent},
        {"MouseEnter", "Occrus when the cursor moves around the button for the first time.",
         nullptr, E::MouseEnterEvent},
        {"MouseLeave", "Occurs when the cursor leaves/moves outside the button.", nullptr,
         E::MouseLeaveEvent},
        {"MouseMove", "Occurs when the cursor moves over the button.", nullptr, 0},
        {"MouseUp",
         "Occurs when the user releases the mouse button while the button has the focus.", nullptr,
         E::MouseUpEvent},
        {"MouseDown",
         "Occurs when the user presses the mouse button while the button has the focus.", nullptr,
         E::MouseDownEvent},
        {"KeyDown", "Occurs when the user presses a key while the button has the focus.", nullptr,
         E::KeyDownEvent},
        {"KeyUp", "Occurs when the user releases a key while the button has the focus.", nullptr,
         E::KeyUpEvent},
        {"KeyPress", "Occurs when the user presses and releases an ANSI key.", nullptr,
         E::KeyPressEvent},
    };
    return kEvents;
}

const std::vector<lumobuttonMember>& LumobuttonPublishedMethods() {
    // Methods take no category and keep the default number of 0.
    static const std::vector<lumobuttonMember> kMethods = {
        {"SetPopupMenu", "Sets a dropdown menu to the button.", nullptr},
        {"UnsetPopupMenu", "Unsets a popupmenu that was previously set for that button.", nullptr},
    };
    return kMethods;
}

} // namespace rewrix
