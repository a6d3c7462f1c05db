/*
 * Opens two trial pages in turn, the list of gachapon trials and the page of one unlocked group,
 * and looks for the group's gachapon name on both.
 */
#include "Game/Core/PageManager.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceGachaponTrial.h"
#include "Game/Modules/Trials/PageGachaponTrialSelection.h"
#include "Game/Modules/Trials/PageMonsterTrialSelection.h"
#include "Game/Modules/Trials/TrialManager.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

using TrialPagesTest = GameTest;

TEST_F(TrialPagesTest, AMachinesTrialsAreHeadedWithItsNameInTheListAndOnTheirOwnPage) {
    // Takes the first unlocked group, so the fixture's player must have at least one.
    const Ref<InstanceGachaponTrial> group = TrialManager::Instance().GetUnlockedTrials().begin()->second;
    const std::function<PageHandle()> openers[] = {
        [] { return PageOpening::OpenPage<PageGachaponTrialSelection>(PageLayer::Overlay); },
        [&] { return PageOpening::OpenSimpleZorvalaPage<PageMonsterTrialSelection>(group, PageLayer::Overlay); },
    };
    for (size_t i = 0; i < std::size(openers); ++i) {
        const PageHandle page = openers[i]();
        game.Until("the page", [&] { return page->Page() != nullptr; });
        game.Settle();
        EXPECT_TRUE(game.Sees(group->GachaponName())) << "page " << i;
        PageManager::Instance().ClosePage(page);
        // Waits for the removal, so that the name seen in the second pass cannot come from the
        // first page.
        game.Until("the page to go", [&] { return page->IsPageRemoved(); });
    }
}

}  // namespace

}  // namespace Zorvala
