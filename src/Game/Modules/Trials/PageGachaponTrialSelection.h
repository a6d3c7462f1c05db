#pragma once

#include "Game/Common/ChildPage.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Trials/GachaponTrialListView.h"

namespace Zorvala {

/// The machines whose trials are open.
class PageGachaponTrialSelection : public ZorvalaPage<> {
public:
    /// None when the row is out of sight.
    Ref<GachaponTrialListItemView> GetListItemView(int index) const { return _listView->GetItemViewIfVisible(index); }

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void RowClicked(const Ref<GachaponTrialListItemView>& row);

    Ref<GachaponTrialListView> _listView;
    Ref<ZorvalaButton> _closeButton;
    Ref<Text> _lockedLabel;
    ChildPage _monsterTrialPage;
};

}  // namespace Zorvala
