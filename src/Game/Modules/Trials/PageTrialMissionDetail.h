#pragma once

#include "Game/Common/ChildPage.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceMonsterTrial;
class PetViewUi;
class TrialMissionListView;

/// One opponent of the trials, its missions, and the way into the battle.
class PageTrialMissionDetail : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceMonsterTrial>>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

    /// What the tutorial points at.
    Ref<Node> DetailButtonRect, TrialViewRect, CloseButtonRect;

private:
    void BattleClicked();
    void ShowPetDetail();

    Ref<ZorvalaButton> _closeButton, _battleButton, _detailButton;
    Ref<PetViewUi> _petInfoView;
    Ref<TrialMissionListView> _trialListView;
    ChildPage _detail;
};

}  // namespace Zorvala
