/*
 * Lists the monsters of the generated stage's battles and starts a battle when one is clicked.
 * TransitInAsync takes the battles from StageManager, and GetModels turns them into grid models. A
 * click goes back from the monster's Uid to its battle, which is either refused as locked or
 * entered.
 */
#include "Game/Modules/Collection/PagePetSpotted.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/PetGridListItemView.h"
#include "Game/Common/Views/PetGridListView.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceStage.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Adventure/StageManager.h"

namespace Zorvala {

namespace {

/// A locked battle has the selected look.
std::vector<ImageModel<Ref<InstancePet>>> GetModels(const std::vector<Ref<SBattle>>& battles) {
    std::vector<ImageModel<Ref<InstancePet>>> models;
    for (const Ref<SBattle>& battle : battles) {
        const Ref<InstanceMonster>& pet = battle->Monster;
        models.push_back(MakeRef<ImageScrollListModel<Ref<InstancePet>>>(pet, pet->IconAddress340(),
                                                                         ImageType::Addressable, battle->Locked));
    }
    return models;
}

}  // namespace

ZORVALA_COMPONENT(PagePetSpotted);

void PagePetSpotted::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petGridListView", _petGridListView);
}

void PagePetSpotted::OnCreate() {
    _closeButton->OnClick(this, &PagePetSpotted::ClosePage);
}

Task<> PagePetSpotted::TransitInAsync() {
    // Without a generated stage, _battles stays as it was and the grid is filled from that.
    if (const Ref<InstanceStage>& stage = StageManager::Instance().GeneratedStage()) _battles = stage->Battles();
    RefreshList();
    _petGridListView->IconClickedEvt.Add(this, &PagePetSpotted::PetGridListViewOnIconClickedEvt);
    // This method is no coroutine itself: the lines above run as soon as it is called, and the
    // base page's task is handed to the caller.
    return ZorvalaPage::TransitInAsync();
}

void PagePetSpotted::RefreshList() {
    _displayedPets = GetModels(_battles);
    _petGridListView->SetData(_displayedPets);
}

void PagePetSpotted::PetGridListViewOnIconClickedEvt(const Ref<PetGridListItemView>& cell) {
    if (!cell->Model) return;
    // The cell holds the monster but not its battle, so the battle is looked up by Uid. If none is
    // found, the click does nothing.
    const Ref<SBattle> battle = StageManager::Instance().GetBattleByMonsterUid(cell->Model->Data->Uid());
    if (!battle) return;

    if (battle->Locked) {
        MainApp::Instance().ShowGenericDialogue("Locked", "Can be unlock via talent tree", "Okay");
        return;
    }
    // Removed before the battle starts, so that a second click cannot start another. The locked
    // branch returns earlier and keeps the handler, leaving the other cells usable.
    _petGridListView->IconClickedEvt.Remove(this, &PagePetSpotted::PetGridListViewOnIconClickedEvt);
    MainApp::Instance().GoToBattle(battle, false);
}

}  // namespace Zorvala
