#include "Game/Modules/Dungeon/PageDungeonSelection.h"

#include "Game/Data/InstanceDungeon.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/Dungeon/PageDungeonDetail.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageDungeonSelection);

void PageDungeonSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("listView", _listView);
    fields.Required("closeButton", _closeButton);
}

void PageDungeonSelection::OnCreate() {
    _closeButton->OnClick(this, &PageDungeonSelection::ClosePage);
    _listView->IconClickedEvt.Add(this, &PageDungeonSelection::RowClicked);
    DungeonManager::Instance().DungeonUpdatedEvt.Add(
        this, [this](const Ref<InstanceDungeon>&) { _listView->ForceUpdateVisibleItems(); });
}

void PageDungeonSelection::TransitInStarted() {
    _listView->SetData(DungeonManager::Instance().GetAllDungeons());
    ZorvalaPage::TransitInStarted();
}

void PageDungeonSelection::RowClicked(const Ref<DungeonListItemView>& row) {
    if (row->Model && row->Model->IsUnlocked()) _detailPage.Open<PageDungeonDetail>(row->Model);
}

}  // namespace Zorvala
