#pragma once

#include "Game/Common/ChildPage.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Trials/MonsterTrialListView.h"

namespace Zorvala {

class GachaponTrialListItemView;
class InstanceGachaponTrial;

/// The opponents of one machine's trials that the player has reached.
class PageMonsterTrialSelection : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceGachaponTrial>>> {
public:
    /// None when the row is out of sight.
    Ref<MonsterTrialListItemView> GetListItemView(int index) const { return _listView->GetItemViewIfVisible(index); }

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void RowClicked(const Ref<MonsterTrialListItemView>& row);

    Ref<GachaponTrialListItemView> _titleImage;
    Ref<MonsterTrialListView> _listView;
    Ref<ZorvalaButton> _closeButton;
    ChildPage _trialPage;
};

}  // namespace Zorvala
