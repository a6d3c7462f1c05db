/*
 * Shows one machine's banner and those of its monster trials that the player has reached, and
 * opens the mission details of a clicked one. The machine comes in as the page's data.
 */
#include "Game/Modules/Trials/PageMonsterTrialSelection.h"

#include "Game/Data/InstanceGachaponTrial.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Trials/GachaponTrialListView.h"
#include "Game/Modules/Trials/PageTrialMissionDetail.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {

namespace {

// Only the first mission decides, so a trial must have at least one. A requirement of 0 is open to
// everyone; one of 12 needs 12 among the player's completed trials.
bool IsReached(const InstanceMonsterTrial& trial) {
    const int required = trial.TrialMissions().front()->DTrialMission()->ITrialIDrequirement();
    return required == 0 || AccountManager::Instance().Player()->CompletedTrials().contains(required);
}

}  // namespace

ZORVALA_COMPONENT(PageMonsterTrialSelection);

void PageMonsterTrialSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("titleImage", _titleImage);
    fields.Required("listView", _listView);
    fields.Required("closeButton", _closeButton);
}

void PageMonsterTrialSelection::TransitInStarted() {
    _closeButton->OnClick(this, &PageMonsterTrialSelection::ClosePage);
    _listView->IconClickedEvt.Add(this, &PageMonsterTrialSelection::RowClicked);
    // The banner reuses the list's row view outside a list, so its index is simply 0.
    _titleImage->UpdateViews(0, Data().Data);

    auto trials = Data().Data->TrialMissions().Values();
    // Filters a local container, so the machine's own trials stay complete.
    std::erase_if(trials, [](const Ref<InstanceMonsterTrial>& trial) { return !IsReached(*trial); });
    _listView->SetData(std::move(trials));
    ZorvalaPage::TransitInStarted();
}

void PageMonsterTrialSelection::RowClicked(const Ref<MonsterTrialListItemView>& row) {
    if (row->Model) _trialPage.Open<PageTrialMissionDetail>(row->Model);
}

}  // namespace Zorvala
