/*
 * Raises a pet to its top level and checks that the machine's level follows only then, and
 * afterwards swipes to another machine and changes to it. The pet is staged two levels below its
 * top, so the first tap shows growth alone and the second the effect on the machine. Levels and
 * gold are noted before each tap, and the later steps build on the state the earlier ones leave.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/MachineList/GachaponListView.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"

namespace Zorvala {
namespace {

/// The last pet of the active machine's album, brought to two levels below its top.
Ref<InstancePet> PrepareAlmostGrownPet(Driver& game) {
    // With a top level of 10 the pet starts at 8: the first upgrade brings it to 9 and the second
    // to 10. The gold is set high enough that the price does not get in the way.
    const Ref<InstancePet> pet = GachaponInventory::Instance().CurrentActive()->GetAllPets().back();
    Stage(game, [&](Backend::Play& play) {
        Backend::Staging::SetPetLevel(play, pet->PetId(), pet->MaxLevel() - 2);
        Backend::Staging::SetItem(play, ItemType::Gold, 900'000'000);
    });
    // Looked up again after the staging, so that the caller holds the pet as the inventory now has
    // it.
    return PetInventory::Instance().GetResourceByTypeId(pet->PetId());
}

/// The card in the middle of the machines' row, or none when the row rests between two.
int CentredCard(const Ref<Node>& page) {
    // Compares centres on the screen and allows less than one unit of difference, so a row that is
    // still moving or has stopped between two cards gives -1.
    const Ref<GachaponListView> row = page->GetComponentsInChildren<GachaponListView>().front();
    const float middle = row->GetNode()->WorldRect().Center().X;
    for (const Ref<ItemHolder>& holder : row->VisibleHolders()) {
        if (std::abs(holder->Root->WorldRect().Center().X - middle) < 1) return holder->ItemIndex;
    }
    return -1;
}

}  // namespace

ZORVALA_JOURNEY(LevelUp, "level-up") {
    game.EnterLobby();
    const Ref<InstancePet> pet = PrepareAlmostGrownPet(game);
    const Ref<InstanceGachapon> machine = GachaponInventory::Instance().CurrentActive();
    const int machineLevel = machine->CurrentLevel();

    game.Tap("levelUp");
    const auto page = game.WaitForPage<PagePetUpgrade>();
    const Ref<Node> button = page->GetUpgradeButtonRect(pet->PetId());
    // Worked out before the tap, since the price may change with the level. At a price of 5,000,
    // 900,000,000 must become 899,995,000; a tap counted twice would leave less.
    const int64_t goldLeft = ServerCount(game, ItemType::Gold) - pet->UpgradeItemCosts().front()->Quantity();
    game.Tap(button);
    game.Until("the pet to grow", [&] { return pet->CurrentLevel() == pet->MaxLevel() - 1; });
    game.Expect(ServerCount(game, ItemType::Gold) == goldLeft, "one level to be paid for");
    // The card has to stay the same node, because the second upgrade taps the button found before
    // the first.
    game.Expect(page->GetUpgradeButtonRect(pet->PetId()) == button, "the pet to keep its card");
    game.Expect(machine->CurrentLevel() == machineLevel, "the machine to wait for the pet's top level");
    game.Seconds(0.3f);
    game.Shot("grown");

    game.Tap(button);
    game.Until("the machine to follow", [&] { return machine->CurrentLevel() == machineLevel + 1; });
    game.Seconds(0.5f);
    game.Shot("machine-level");
    game.Tap("close");
    game.WaitUntilGone("PagePetUpgrade");
    ExpectHudInStep(game);

    game.Tap("machines");
    const Ref<Node> machines = game.WaitForPage("PageGachaponSelection")->PageObject();
    const int active = CentredCard(machines);
    // Rules out -1, which would otherwise let the check after the swipe pass with card 0 in the
    // middle.
    game.Expect(active >= 0, "the active machine's card in the middle");
    // Drags to the left by 700 units within one second; however far the row is thrown, it must
    // come to rest on the very next card.
    game.Swipe({900, 1000}, {200, 1000}, 1);
    game.Seconds(1);
    game.Expect(CentredCard(machines) == active + 1, "the next card in the middle after one swipe");
    game.Shot("machines-swiped");
    game.Tap("CHANGE");
    game.WaitUntilGone("PageGachaponSelection");
    // The row runs from later machines to earlier ones, so the next card stands for a lower id.
    game.Expect(GachaponInventory::Instance().ActiveGachaponId() < machine->GachaponId(), "an earlier machine");

    game.Tap("dropList");
    game.WaitForPage("PageGachaponDropList");
}

}  // namespace Zorvala
