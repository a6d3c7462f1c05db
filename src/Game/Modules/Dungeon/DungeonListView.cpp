/*
 * Fills a row of the dungeon list by handing its dungeon to the card inside the row, then passes
 * index and dungeon on to the base item.
 */
#include "Game/Modules/Dungeon/DungeonListView.h"

#include "Game/Data/InstanceDungeon.h"
#include "Game/Modules/Dungeon/DailyDungeonInfoView.h"

namespace Zorvala {

ZORVALA_COMPONENT(DungeonListItemView);
ZORVALA_COMPONENT(DungeonListView);

void DungeonListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("infoView", _infoView);
}

void DungeonListItemView::UpdateViews(int index, const Ref<InstanceDungeon>& dungeon) {
    _infoView->SetUi(dungeon);
    VantorScrollListItemView::UpdateViews(index, dungeon);
}

}  // namespace Zorvala
