/*
 * Checks the limit of three choices twice: on ToggleChoice by itself, and on the emblem page by
 * tapping cells. ToggleChoice changes the list it is given and returns whether the tap was added,
 * removed or refused. The page test then shows that a refusal leaves the ticks, the texts and the
 * open pages as they were.
 */
#include "Game/Modules/Community/Editors/ProfileEditors.h"

#include <gtest/gtest.h>

#include "Engine/Ui/Text.h"
#include "Game/Core/PageOpening.h"
#include "Game/Modules/Community/Editors/CosmeticGrids.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

TEST(ProfileEditorsTest, AChoiceOfThreeTellsARefusedTapFromATakenOutOne) {
    struct Case {
        std::vector<int> chosen;
        int tapped;
        ChoiceChange change;
        std::vector<int> after;
    };
    // A full list still lets go of its own: tapping 2 in {1, 2, 3} leaves {1, 3}, while tapping 7
    // leaves it unchanged. A new choice goes to the end.
    const Case cases[] = {
        {{}, 7, ChoiceChange::Added, {7}},
        {{1, 2}, 7, ChoiceChange::Added, {1, 2, 7}},
        {{1, 2, 3}, 2, ChoiceChange::Removed, {1, 3}},
        {{1, 2, 3}, 7, ChoiceChange::Refused, {1, 2, 3}},
    };
    // Each case is copied, because ToggleChoice edits the list in place and the table is const.
    for (Case c : cases) {
        EXPECT_EQ(ToggleChoice(c.chosen, c.tapped), c.change) << c.tapped;
        EXPECT_EQ(c.chosen, c.after) << c.tapped;
    }
}

using ProfileEditorPages = GameTest;

TEST_F(ProfileEditorPages, AFourthEmblemIsRefusedWithoutASign) {
    PageOpening::OpenPage<PageEmblemSelection>(PageLayer::Overlay);
    const Ref<Node> page = game.WaitForPage<PageEmblemSelection>()->GetNode();
    game.Settle();
    const auto cells = page->Find("list")->GetComponentsInChildren<EmblemGridListItemView>();
    const auto ticked = [](const Ref<EmblemGridListItemView>& cell) {
        return cell->GetNode()->Find("tick")->IsActive();
    };
    const auto chosen = [&] { return std::ranges::count_if(cells, ticked); };
    for (const auto& cell : cells) {
        // The ticks are counted afresh before each tap, so tapping stops at three even if some
        // emblems were ticked from the start. Ticked cells are skipped, since a tap would take
        // them out again.
        if (chosen() < 3 && !ticked(cell)) game.Tap(cell->GetNode()->Find("choose"));
    }
    ASSERT_EQ(chosen(), 3);
    const auto fourth = std::ranges::find_if(cells, [&](const auto& cell) { return !ticked(cell); });
    ASSERT_NE(fourth, cells.end());

    const auto shownTexts = [&] {
        std::vector<std::string> texts;
        for (const auto& text : page->GetComponentsInChildren<Text>()) texts.push_back(text->Value());
        return texts;
    };
    const auto textsBefore = shownTexts();
    const auto pagesBefore = game.PageStack();
    game.Tap((*fourth)->GetNode()->Find("choose"));
    // Half a second gives a message or a page the time to appear before the texts are compared.
    game.Seconds(0.5f);
    EXPECT_EQ(chosen(), 3);
    EXPECT_FALSE(ticked(*fourth));
    EXPECT_EQ(shownTexts(), textsBefore) << "a refused choice shows nothing";
    EXPECT_EQ(game.PageStack(), pagesBefore);
}

}  // namespace
}  // namespace Zorvala
