/*
 * Fills one instance of a sample layout with the shared views, takes a picture of it, then taps
 * through two of its controls. Three helpers share the sheet, each finding views by component type
 * or node name and giving them data, so the layout must hold enough views of each type. The
 * journey enters the lobby first, then passes pets, a fusion and the active machine from the
 * resource manager's inventories to the helpers. The picture comes before the taps, since these
 * change a pet's level and open another page.
 */
#include "Dev/Driver.h"
#include "Dev/Scripts.h"
#include "Engine/Layout/Layouts.h"
#include "Game/Common/Pets/PetAlbumInfoView.h"
#include "Game/Common/Pets/PetFusionInfoView.h"
#include "Game/Common/Pets/PetInfoView.h"
#include "Game/Common/Pets/PetStatsView.h"
#include "Game/Common/Pets/PetUpgradeView.h"
#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Common/Pets/SkillIconsView.h"
#include "Game/Common/Pets/ZorvalaInstancePetIconView.h"
#include "Game/Common/Views/AchievementCategoryIconView.h"
#include "Game/Common/Views/AvatarView.h"
#include "Game/Common/Views/GachaponActionView.h"
#include "Game/Common/Views/GachaponInfoView.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"
#include "Game/Common/Views/PetNameView.h"
#include "Game/Common/Views/SimpleTimerView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Achievement/AchievementCategoryGroup.h"
#include "Schema/Tables/DAchievement.h"

namespace Zorvala {

namespace {

void FillPetViews(const Node& sheet, const Ref<InstancePet>& pet, const Ref<InstancePetFusion>& fused) {
    // Views are picked by their place in the search result, so the layout needs at least four of
    // them, and reordering them changes which one sleeps or levels up.
    const auto living = sheet.GetComponentsInChildren<PetViewUi>();
    living[0]->SetPet(101);
    living[1]->SetPet(102);
    living[1]->PlayAnimSleep();
    living[2]->SetPet(103);
    living[2]->PlayLevelUp();
    living[3]->SetPet(fused);

    sheet.Find("stranger")->GetComponent<PetInfoView>()->SetUi(InstanceResourceFactory::CreatePet(1005)).Forget();
    sheet.GetComponentInChildren<PetFusionInfoView>()->SetUi(fused);
    sheet.GetComponentInChildren<PetStatsView>()->SetUi(pet);
    sheet.GetComponentInChildren<PetNameView>()->SetUi(pet);
    sheet.GetComponentInChildren<SkillIconsView>()->SetModels(pet->GetAllSkills());
    sheet.GetComponentInChildren<ZorvalaInstancePetIconView>()->SetUi(pet).Forget();
    sheet.GetComponentInChildren<ZorvalaInstancePetIconView>()->SetDropRate("25%");
}

void FillMachineViews(const Node& sheet, const Ref<InstanceGachapon>& machine) {
    const auto album = MakeRef<InstancePetAlbum>(machine->PetAlbumId());
    sheet.GetComponentInChildren<PetAlbumInfoView>()->SetUi(album);
    sheet.GetComponentInChildren<GachaponInfoView>()->SetUi(machine);
    sheet.GetComponentInChildren<GachaponActionView>()->SetUi(machine);

    const auto cards = sheet.GetComponentsInChildren<PetUpgradeView>();
    // Indexes 0 and 2 need an album of at least three pets, and the reward below needs a non-empty
    // reward list.
    cards[0]->SetPet(album->Pets()[0], machine);
    cards[1]->SetPet(album->Pets()[2], machine);
    cards[1]->SetMaxUpgradeReward(album->Rewards().front());
    // This pet is built by hand, so the dead state is shown whatever the album holds.
    cards[2]->SetPet(InstanceResourceFactory::CreatePet(105, SUserPet{.Level = 2, .Stars = 5, .IsAlive = false}),
                     machine);
}

void FillSmallViews(const Node& sheet) {
    // The result is used without a check, so the table must have at least one AllTime row.
    const DAchievement* achievement = DAchievement::FindEntity(
        [](const DAchievement* row) { return row->IAchievementType() == AchievementType::AllTime; });
    const AchievementCategoryGroupKey key{achievement->IAchievementCategory(), achievement->IValue()};
    sheet.GetComponentInChildren<AchievementCategoryIconView>()->SetUi(MakeRef<AchievementCategoryGroup>(key));
    sheet.GetComponentInChildren<InstanceResourcePoolView>()->SetModels(
        InstanceResourceFactory::ParseResources("1:1:12500|1:2:40|3:101:3|2:104:1"));
    sheet.GetComponentInChildren<AvatarView>()->SetUi(Ref<InstanceProfile>());
    sheet.GetComponentInChildren<SimpleTimerView>()->StartTimer(90);
}

}  // namespace

ZORVALA_JOURNEY(SharedViews, "shared-views") {
    game.EnterLobby();
    const Ref<Node> sheet = Instantiate("Widget/ViewSample", MainCanvas()->GetNode());
    const ZorvalaResourceManager& holdings = ZorvalaResourceManager::Instance();
    FillPetViews(*sheet, holdings.PetInventory().GetPet(104), holdings.PetFusionInventory().GetAll().front());
    FillMachineViews(*sheet, holdings.GachaponInventory().CurrentActive());
    FillSmallViews(*sheet);
    // The forgotten SetUi calls are not waited for, so this pause is the time they and the
    // animations get before the picture.
    game.Seconds(0.3f);
    game.Shot("views");

    const Ref<PetUpgradeView> card = sheet->GetComponentsInChildren<PetUpgradeView>()[1];
    // Read before the tap, because the wait compares against it: from level 3 it ends only when
    // the card's pet reads exactly 4.
    const int level = card->Pet()->CurrentLevel();
    game.Tap(card->UpgradeButtonRect());
    game.Until("the card to show the next level", [&] { return card->Pet()->CurrentLevel() == level + 1; });

    game.Tap("skill");
    game.WaitForPage("PageSkillDetail");
}

}  // namespace Zorvala
