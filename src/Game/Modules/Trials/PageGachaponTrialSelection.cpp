/*
 * Lists the unlocked machine trials and opens the monster selection for the row that is clicked.
 * The list is filled as the page begins to open, and the clicked row's model becomes the data of
 * the child page.
 */
#include "Game/Modules/Trials/PageGachaponTrialSelection.h"

#include "Engine/Ui/Text.h"
#include "Game/Data/InstanceGachaponTrial.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Trials/PageMonsterTrialSelection.h"
#include "Game/Modules/Trials/TrialManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageGachaponTrialSelection);

void PageGachaponTrialSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("listView", _listView);
    fields.Required("closeButton", _closeButton);
    fields.Required("lockedLabel", _lockedLabel);
}

void PageGachaponTrialSelection::TransitInStarted() {
    _closeButton->OnClick(this, &PageGachaponTrialSelection::ClosePage);
    _listView->IconClickedEvt.Add(this, &PageGachaponTrialSelection::RowClicked);
    _listView->SetData(TrialManager::Instance().GetUnlockedTrials().Values());
    // With no highest unlocked machine the label keeps the text it already had.
    if (const auto highest = GachaponInventory::Instance().HighestUnlockGachapon())
        _lockedLabel->SetText("Defeat all " + highest->Name() + " boss to unlock");
    ZorvalaPage::TransitInStarted();
}

void PageGachaponTrialSelection::RowClicked(const Ref<GachaponTrialListItemView>& row) {
    // A row that holds no model ignores the click, so the child page is not opened without data.
    if (row->Model) _monsterTrialPage.Open<PageMonsterTrialSelection>(row->Model);
}

}  // namespace Zorvala
