#include "Game/Modules/Community/Editors/ProfileEditors.h"

#include <gtest/gtest.h>

namespace Zorvala {
namespace {

TEST(ProfileEditorsTest, AChoiceOfThreeTellsARefusedTapFromATakenOutOne) {
    struct Case {
        std::vector<int> chosen;
        int tapped;
        ChoiceChange change;
        std::vector<int> after;
    };
    const Case cases[] = {
        {{}, 7, ChoiceChange::Added, {7}},
        {{1, 2}, 7, ChoiceChange::Added, {1, 2, 7}},
        {{1, 2, 3}, 2, ChoiceChange::Removed, {1, 3}},
        {{1, 2, 3}, 7, ChoiceChange::Refused, {1, 2, 3}},
    };
    for (Case c : cases) {
        EXPECT_EQ(ToggleChoice(c.chosen, c.tapped), c.change) << c.tapped;
        EXPECT_EQ(c.chosen, c.after) << c.tapped;
    }
}

}  // namespace
}  // namespace Zorvala
