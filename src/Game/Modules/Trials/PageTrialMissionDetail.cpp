/*
 * Shows one opponent's pet and missions, and leads on to either a battle or the pet's detail page.
 * DeclareFields ties the layout's named nodes to members, and TransitInStarted uses those members,
 * so the fields must be bound before the transition begins. The pet, the missions, the battle and
 * the detail page all draw on the InstanceMonsterTrial in the page's data.
 */
#include "Game/Modules/Trials/PageTrialMissionDetail.h"

#include "Game/Common/Pets/PetViewUi.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Game/Modules/Trials/TrialMissionListView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageTrialMissionDetail);

void PageTrialMissionDetail::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("battleButton", _battleButton);
    fields.Required("detailButton", _detailButton);
    fields.Required("petInfoView", _petInfoView);
    fields.Required("trialListView", _trialListView);
    fields.Required("detailButtonRect", DetailButtonRect);
    fields.Required("trialViewRect", TrialViewRect);
    fields.Required("closeButtonRect", CloseButtonRect);
}

void PageTrialMissionDetail::TransitInStarted() {
    _closeButton->OnClick(this, &PageTrialMissionDetail::ClosePage);
    _battleButton->OnClick(this, &PageTrialMissionDetail::BattleClicked);
    _detailButton->OnClick(this, &PageTrialMissionDetail::ShowPetDetail);
    _petInfoView->SetPet(Ref<InstancePet>(Data().Data->Monster()));
    _trialListView->SetData(Data().Data->TrialMissions());
    // The handlers and views are set up before the base class deals with the start of the
    // transition.
    ZorvalaPage::TransitInStarted();
}

void PageTrialMissionDetail::BattleClicked() {
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(Data().Data));
}

void PageTrialMissionDetail::ShowPetDetail() {
    _detail.Open<PagePetDetailLite>({Data().Data->Monster(), false});
}

}  // namespace Zorvala
