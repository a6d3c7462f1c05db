#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/RewardDisplay.h"
#include "Game/MainApp.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class ReceivedPetPagesTest : public GameTest {
protected:
    static constexpr int kHeldPet = 1;

    static TopMenuView& Hud() { return *MainApp::Instance().TopMenuView(); }
    static Task<> Receive(bool forceNew) {
        return PageManager::Instance().ShowCollectResourcesAsync(
            {.Resources = RewardDisplay::FromResources({InstanceResourceFactory::CreatePet(kHeldPet)}),
             .TopMenuUpdatePauseId = TopMenuPause::Take().HandOver(),
             .ForcePetIsNew = forceNew});
    }
    void CollectUntilDone(const Task<>& shown) {
        game.Until("the pet to be collected", [&] {
            if (game.FindButton("collect")) game.Tap("collect");
            return shown.IsDone();
        });
        game.Until("the HUD to resume", [] { return !Hud().IsPaused(); });
    }
};

// Both pages carry the banner in their layout; a pet already held must not be called new on either.
TEST_F(ReceivedPetPagesTest, OnlyANewPetCarriesTheNewBanner) {
    const Task<> known = Receive(false);
    game.WaitForPage("PageCollectPetQuick");
    EXPECT_FALSE(game.Sees("NEW!"));
    CollectUntilDone(known);

    const Task<> fresh = Receive(true);
    game.WaitForPage("PageCollectPet");
    EXPECT_TRUE(game.Sees("NEW!"));
    CollectUntilDone(fresh);

    const PageHandle held = PageManager::Instance().OpenPage<PageCollectPet>(
        {.Pet = InstanceResourceFactory::CreatePet(kHeldPet), .IsNew = false}, PageLayer::Overlay);
    game.WaitForPage("PageCollectPet");
    EXPECT_FALSE(game.Sees("NEW!"));
    game.Tap("collect");
    game.Until("the page to go", [&] { return held->HasEnded(); });
}

// A mini game opens the full page itself with the roll's pause, and the page waits for its button: whatever clears it
// meanwhile must not leave the HUD's counters standing still.
TEST_F(ReceivedPetPagesTest, APetPageClearedBeforeItClosesGivesTheHudBack) {
    PageManager::Instance().OpenPage<PageCollectPet>({.Pet = InstanceResourceFactory::CreatePet(kHeldPet),
                                                      .IsNew = true,
                                                      .TopMenuUpdatePauseId = TopMenuPause::Take().HandOver()},
                                                     PageLayer::Overlay);
    game.WaitForPage("PageCollectPet");
    ASSERT_TRUE(Hud().IsPaused());
    PageManager::Instance().ClearPages();
    game.Frames(2);
    EXPECT_FALSE(Hud().IsPaused());
}

}  // namespace
}  // namespace Zorvala
