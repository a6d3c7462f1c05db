/*
 * Shows the dungeons known to the manager and opens the page of the one tapped. The list is filled
 * when the page starts to come in; after that, single updates only redraw the rows in sight.
 */
#include "Game/Modules/Dungeon/PageDungeonSelection.h"

#include "Game/Data/InstanceDungeon.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/Dungeon/PageDungeonDetail.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/Trials/PageGachaponTrialSelection.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageDungeonSelection);

void PageDungeonSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("listView", _listView);
    fields.Required("closeButton", _closeButton);
    fields.Required("trialsButton", _trialsButton);
}

void PageDungeonSelection::OnCreate() {
    _closeButton->OnClick(this, &PageDungeonSelection::ClosePage);
    _listView->IconClickedEvt.Add(this, &PageDungeonSelection::RowClicked);
    _trialsButton->OnClick(this, &PageDungeonSelection::TrialsClicked);
    // The list holds references to the manager's own objects, which are updated in place, so
    // redrawing the visible rows is enough and the data need not be set again.
    DungeonManager::Instance().DungeonUpdatedEvt.Add(
        this, [this](const Ref<InstanceDungeon>&) { _listView->ForceUpdateVisibleItems(); });
}

void PageDungeonSelection::TransitInStarted() {
    _listView->SetData(DungeonManager::Instance().GetAllDungeons());
    // Tested whenever the page comes in, so trials that open while it is showing appear at the
    // next opening.
    _trialsButton->SetActive(IsFeatureOpen(FeatureUnlockType::Trial));
    ZorvalaPage::TransitInStarted();
}

void PageDungeonSelection::RowClicked(const Ref<DungeonListItemView>& row) {
    // A row without a dungeon, or with a locked one, ignores the tap.
    if (row->Model && row->Model->IsUnlocked()) _detailPage.Open<PageDungeonDetail>(row->Model);
}

void PageDungeonSelection::TrialsClicked() {
    _trialsPage.Open<PageGachaponTrialSelection>();
}

}  // namespace Zorvala
