/*
 * Checks the lobby's stage badge, upgrade badge and pity bar against the machine on screen, the
 * player's gold and the pull count. Gold and pet levels are staged on the server, the machine is
 * switched through GachaponController, and the results are read from the nodes of the lobby page.
 * Gold amounts are derived from the pets' own upgrade costs, so the cases sit on the boundaries
 * whatever the tables hold. Pet levels have to be staged before those costs are read.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Lobby/PageLobby.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class MachineBadgesTest : public GameTest {
protected:
    static Ref<InstanceGachapon> Machine(int gachaponId) {
        return GachaponInventory::Instance().GetResourceByTypeId(gachaponId);
    }

    /// The cheapest level that an owned pet of the machine can still gain.
    static int CheapestUpgrade(const Ref<InstanceGachapon>& machine) {
        // Stays at INT32_MAX when no owned pet has an upgrade left, which then compares as dearer
        // than any real cost.
        int cheapest = INT32_MAX;
        for (const auto& pet : machine->GetAllPets()) {
            if (!pet->Owned()) continue;
            for (const int cost : pet->GetAllUpgradableCosts()) cheapest = std::min(cheapest, cost);
        }
        return cheapest;
    }

    static Ref<Node> Lobby(std::string_view name) { return PageManager::Find<PageLobby>()->GetNode()->Find(name); }

    static bool StageBadgeShown() { return Lobby("machines")->Find("alert")->IsActive(); }

    // Waits for the switch to finish, so that the nodes read afterwards belong to the new machine.
    void Show(const Ref<InstanceGachapon>& machine) {
        game.Await(GachaponController::Instance()->SetGachapon(machine, false, false));
    }

    void SetGold(int64_t gold) {
        Stage(game, [&](Backend::Play& play) { Backend::Staging::SetItem(play, ItemType::Gold, gold); });
    }
};

TEST_F(MachineBadgesTest, TheStageBadgeWeighsTheMachineOnScreenTogetherWithTheHighest) {
    const Ref<InstanceGachapon> highest = GachaponInventory::Instance().HighestUnlockGachapon();
    const Ref<InstanceGachapon> first = Machine(GachaponInventory::kFirstGachaponId);
    const int petId = first->GetAllPets().front()->PetId();
    // Puts the pet at level 1 to make an upgrade of the first machine the cheaper one, which the
    // assertion below requires.
    Stage(game, [&](Backend::Play& play) { Backend::Staging::SetPetLevel(play, petId, 1); });
    const int here = CheapestUpgrade(first);
    const int there = CheapestUpgrade(highest);
    ASSERT_LT(here, there) << "a pet of the first machine must be cheaper to raise than any of the highest";

    // Say the costs are 50 here and 200 there: 49 gold lights nothing, and exactly 50 is enough.
    // The last two cases have the same 200 gold and differ in the machine on screen alone, so the
    // badge must depend on that as well.
    const struct {
        const char* What;
        Ref<InstanceGachapon> Shown;
        int64_t Gold;
        bool Lit;
    } cases[] = {{"gold short of every upgrade", first, here - 1, false},
                 {"gold for an upgrade of the machine on screen only", first, here, true},
                 {"gold for an upgrade of the highest machine", first, there, true},
                 {"the highest machine on screen", highest, there, false}};
    for (const auto& each : cases) {
        Show(each.Shown);
        // Comes after the machine is shown, so the badge has to follow a change of gold without
        // another call to the controller.
        SetGold(each.Gold);
        EXPECT_EQ(StageBadgeShown(), each.Lit) << each.What;
    }
}

TEST_F(MachineBadgesTest, TheUpgradeBadgeCountsOnlyCostsBelowTheGoldStillLeft) {
    const Ref<InstanceGachapon> first = Machine(GachaponInventory::kFirstGachaponId);
    const int petId = first->GetAllPets().front()->PetId();
    Stage(game, [&](Backend::Play& play) { Backend::Staging::SetPetLevel(play, petId, 1); });
    Show(first);
    const int cheapest = CheapestUpgrade(first);

    // Gold equal to the cost does not count here, unlike for the stage badge. With a cheapest cost
    // of 50, 50 gold counts 0, while 51 counts one upgrade and leaves 1, too little for a second.
    const struct {
        int64_t Gold;
        bool Shown;
        const char* Count;
    } cases[] = {{cheapest, false, "0"}, {cheapest + 1, true, "1"}};
    for (const auto& each : cases) {
        SetGold(each.Gold);
        EXPECT_EQ(Lobby("upgrades")->IsActive(), each.Shown) << each.Gold << " gold";
        // Read while the badge is hidden too, so the label must be brought up to date even then.
        EXPECT_EQ(Lobby("upgrades")->Find("label")->GetComponentInChildren<Text>()->Value(), each.Count)
            << each.Gold << " gold";
    }
}

TEST_F(MachineBadgesTest, ThePityBarCountsTheRollsUpToAndWithTheUniquePet) {
    const Ref<InstanceGachapon> machine = Machine(GachaponInventory::kFirstGachaponId);
    const int needed = machine->DGachaponGrowth()->IPityPullCount();
    // Keeps the smallest pity tested, needed - 2, above zero.
    ASSERT_GT(needed, 2);
    const auto bar = Lobby("pity")->GetComponent<ProgressBar>();

    // The label counts the unique pet's own roll: with 10 needed, a pity of 8 gives 10 - 8 + 1 = 3
    // rolls and 9 gives 2, while at 10 the next roll is the one.
    const struct {
        int Pity;
        std::string Label;
    } cases[] = {{needed - 2, "3 rolls to get a unique pet!"},
                 {needed - 1, "2 rolls to get a unique pet!"},
                 {needed, "Next roll is a unique pet!"}};
    for (const auto& each : cases) {
        // Put straight into the machine and not staged on the server, so Show has to follow for
        // the bar to take it up.
        machine->ApplyData({.Level = machine->CurrentLevel(), .PullCount = each.Pity});
        Show(machine);
        EXPECT_EQ(bar->Label()->Value(), each.Label) << "pity " << each.Pity << " of " << needed;
        EXPECT_FLOAT_EQ(bar->Value(), static_cast<float>(each.Pity) / needed) << "pity " << each.Pity;
    }
}

}  // namespace
}  // namespace Zorvala
