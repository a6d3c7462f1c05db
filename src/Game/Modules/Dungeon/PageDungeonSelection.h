#pragma once

#include "Game/Common/ChildPage.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Dungeon/DungeonListView.h"

namespace Zorvala {

/// The list of the daily dungeons, and the way to the trials once they are open.
class PageDungeonSelection : public ZorvalaPage<> {
public:
    /// None when the row is out of sight.
    Ref<DungeonListItemView> GetListItemView(int index) const { return _listView->GetItemViewIfVisible(index); }

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void RowClicked(const Ref<DungeonListItemView>& row);
    void TrialsClicked();

    Ref<DungeonListView> _listView;
    Ref<ZorvalaButton> _closeButton, _trialsButton;
    ChildPage _detailPage, _trialsPage;
};

}  // namespace Zorvala
