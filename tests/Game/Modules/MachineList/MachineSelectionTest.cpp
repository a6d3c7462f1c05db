#include "Game/Core/PageManager.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/MachineList/GachaponListView.h"
#include "Game/Modules/MachineList/PageGachaponSelection.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class MachineSelectionTest : public GameTest {
protected:
    /// The machine whose card lies in the middle of the row, or none when the row rests between two.
    Ref<InstanceGachapon> CentredMachine() {
        const Ref<GachaponListView> row =
            game.WaitForPage<PageGachaponSelection>()->GetNode()->GetComponentsInChildren<GachaponListView>().front();
        game.Settle();
        const float middle = row->GetNode()->WorldRect().Center().X;
        for (const Ref<ItemHolder>& holder : row->VisibleHolders()) {
            if (std::abs(holder->Root->WorldRect().Center().X - middle) < 1)
                return row->Data()[holder->ItemIndex]->Data;
        }
        return nullptr;
    }
};

TEST_F(MachineSelectionTest, OpensOnTheActiveMachineEvenAtTheFarEndAndItsCardOnlyCloses) {
    GachaponInventory& machines = GachaponInventory::Instance();
    const Ref<InstanceGachapon> first = machines.GetResourceByTypeId(GachaponInventory::kFirstGachaponId);
    const Ref<InstanceGachapon> highest = machines.HighestUnlockGachapon();
    ASSERT_NE(first, highest);
    int activeUpdates = 0;
    machines.ActiveUpdatedEvt.Add([&] { ++activeUpdates; });

    // The row runs from the last machine to the first, so the first one's card is the last.
    machines.SetActive(first);
    PageManager::Instance().OpenPage<PageGachaponSelection>(PageLayer::Dialogue);
    EXPECT_EQ(CentredMachine(), first);
    activeUpdates = 0;
    game.Tap("CURRENT");
    game.WaitUntilGone("PageGachaponSelection");
    EXPECT_EQ(activeUpdates, 0);

    machines.SetActive(highest);
    PageManager::Instance().OpenPage<PageGachaponSelection>(PageLayer::Dialogue);
    EXPECT_EQ(CentredMachine(), highest);
}

}  // namespace
}  // namespace Zorvala
