/*
 * Pins the published interface of lumobutton: the count and order of its properties, one
 * description compared verbatim, which properties carry a category, the dispatch number of each
 * published event, and the count of published methods.
 */
#include "widgets/lumobutton/lumobutton.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace rewrix;

TEST(lumobuttonInterface, PublishedMembersInOrderWithCategoriesAndNumbers) {
    const auto& properties = LumobuttonPublishedProperties();
    // 38 properties, from BackColor first to ColorScheme last; the description at index 22 must
    // match character for character.
    ASSERT_EQ(properties.size(), 38u);
    EXPECT_STREQ(properties.front().name, "BackColor");
    EXPECT_STREQ(properties.back().name, "ColorScheme");
    EXPECT_STREQ(
        properties[22].description,
        "Returns/Sets the Picture Effects to be applied when the mouseis over the control.");
    std::map<std::string, std::string> categories;
    for (const auto& p : properties) {
        // Properties with a null category pointer are skipped, so the map must hold exactly these
        // six entries.
        if (p.category) {
            categories[p.name] = p.category;
        }
    }
    EXPECT_EQ(categories, (std::map<std::string, std::string>{{"BackColor", "Appearance"},
                                                              {"Caption", "Text"},
                                                              {"CaptionAlign", "Position"},
                                                              {"Enabled", "Behavior"},
                                                              {"Font", "Font"},
                                                              {"HandPointer", "Misc"}}));
    std::map<std::string, int> numbers;
    // Numbers are keyed by event name, so map equality also rules out extra events; a repeated
    // name would keep only its last number.
    for (const auto& e : LumobuttonPublishedEvents()) {
        numbers[e.name] = e.number;
    }
    EXPECT_EQ(numbers, (std::map<std::string, int>{{"Click", -600},
                                                   {"DblClick", -601},
                                                   {"MouseEnter", 1},
                                                   {"MouseLeave", 2},
                                                   {"MouseMove", 0},
                                                   {"MouseUp", -607},
                                                   {"MouseDown", -605},
                                                   {"KeyDown", -602},
                                                   {"KeyUp", -604},
                                                   {"KeyPress", -603}}));
    EXPECT_EQ(LumobuttonPublishedMethods().size(), 2u);
}
