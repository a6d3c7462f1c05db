/*
 * Opens the page for a won trial once with an ordinary pet and once with a fused one, and checks
 * that exactly the matching one of its two pictures is visible. OpenWonBy builds the trial and the
 * battle record that the page is given, without playing the battle.
 */
#include "Game/Modules/Battle/Pages/PageBattleTrialSuccess.h"

#include "Engine/Ui/Image.h"
#include "Game/Common/Pets/PetFusionViewUi.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/Manager/PetFusionInventory.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Schema/Tables/DTrialMission.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

class PageBattleTrialSuccessTest : public GameTest {
protected:
    Ref<PageBattleTrialSuccess> OpenWonBy(Ref<InstancePet> pet) {
        // The trial is merely the first in the table, as the checks concern the winner alone.
        const auto trial = MakeRef<InstanceMonsterTrial>(DTrialMission::All().front()->IMonsterId());
        const auto record =
            ServerCombatManager::InitBattle(MakeRef<BattlePet>(std::move(pet), BattlePet::kPlayerIndex),
                                            MakeRef<BattlePet>(trial->Monster(), BattlePet::kOpponentIndex));
        PageOpening::OpenSimpleZorvalaPage<PageBattleTrialSuccess>({trial, record}, PageLayer::Overlay);
        const auto page = game.WaitForPage<PageBattleTrialSuccess>();
        game.Seconds(1);
        return page;
    }

    // An active node is not enough: a disabled image or one without a sprite also counts as not
    // shown. The node must carry an Image.
    static bool Shows(const Ref<Node>& node) {
        const Ref<Image> image = node->GetComponent<Image>();
        return node->IsActiveInHierarchy() && image->IsEnabled() && image->Sprite();
    }
};

TEST_F(PageBattleTrialSuccessTest, TheWinnerIsShownWhetherASpeciesOrFused) {
    const struct {
        Ref<InstancePet> Pet;
        bool Fused;
    } cases[] = {{MakeRef<InstancePet>(101, 1, 1), false},
                 {MakeRef<InstancePet>(PetFusionInventory::Instance().GetAll().front()), true}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Fused ? "fused" : "species");
        const Ref<PageBattleTrialSuccess> page = OpenWonBy(each.Pet);
        const Ref<Node> root = page->GetNode();
        // Both places are checked in each case, so a picture left showing beside the right one
        // fails as well.
        EXPECT_EQ(Shows(root->Find("pet")->Find("picture")), !each.Fused);
        EXPECT_EQ(Shows(root->Find("fused")->GetComponent<PetFusionViewUi>()->PetBodyImage()->GetNode()), each.Fused);
        // The page is closed and given time to go, so the next round's wait cannot pick up this
        // one.
        page->ClosePage();
        game.Settle();
    }
}

}  // namespace

}  // namespace Zorvala
