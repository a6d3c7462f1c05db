/*
 * Checks the lobby page as the game opens it: the first animation of its transition, the service
 * object it brings along, and the machine it shows after quick changes of the active one.
 */
#include "Engine/Scene/Scenes.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/GoogleAiStudio/GoogleAiStudio.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Game/UiAnimation/AnimationGroup.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using PageLobbyTest = GameTest;

TEST_F(PageLobbyTest, ThePagesTransitWaitsForTheTopBar) {
    const Ref<Node> lobby = PageManager::Find<PageLobby>()->GetNode();
    const auto group = lobby->Find("transition")->GetComponent<AnimationGroup>();
    ASSERT_TRUE(group);
    ASSERT_FALSE(group->Animations().empty());
    EXPECT_EQ(group->Animations().front(), lobby->Find("topBar")->GetComponent<BaseAnimation>());
}

TEST_F(PageLobbyTest, TheLobbyAsksForTheGenerativeServiceAsItIsMade) {
    EXPECT_TRUE(World::Get<Scenes>().FindFirst<GoogleAiStudio>());
}

// The lobby's machine follows the active one, however fast the player changes and changes back.
TEST_F(PageLobbyTest, AMachineChangedAndChangedBackEndsOnTheActiveOne) {
    GachaponInventory& machines = GachaponInventory::Instance();
    const Ref<InstanceGachapon> shown = GachaponController::Instance()->Gachapon();
    // Picks a type other than the one shown, 2 when that is 1 and otherwise 1, so that SetActive
    // really changes the machine.
    const Ref<InstanceGachapon> other = machines.GetResourceByTypeId(shown->GachaponId() == 1 ? 2 : 1);
    ASSERT_TRUE(other);

    machines.SetActive(other);
    // Two frames are enough to begin the first change but leave little time to finish it, so the
    // change back can overlap it. The three seconds afterwards let a late result of the first one
    // show itself.
    game.Frames(2);
    machines.SetActive(shown);
    game.Seconds(3);
    EXPECT_EQ(GachaponController::Instance()->Gachapon()->Uid(), shown->Uid());
}

}  // namespace
}  // namespace Zorvala
