#pragma once

#include "Game/Common/ChildPage.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstanceGachapon;
class InstancePet;
class InstanceResourcePoolView;
class PetViewUi;
class Text;

/// The next boss in the way of the player's machines: the fight, or what is still missing for it.
class PageBossMissionDetail : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

    /// What the tutorial points at.
    Ref<Node> BattleButtonRect;

private:
    void OnCreate() override;
    void SetDetail();
    void ShowAllDefeated();
    void BattleClicked();
    void UpgradeClicked();
    void ShowPetDetail();

    Ref<ZorvalaButton> _closeButton, _battleButton, _upgradeButton, _detailButton;
    Ref<PetViewUi> _petInfoView;
    Ref<Text> _txtTitle, _txtInfo;
    Ref<Node> _infoPanel, _battlePanel, _upgradePanel, _bossPanel, _allDefeatedPanel;
    Ref<InstanceResourcePoolView> _rewardPoolView;
    Ref<InstancePet> _boss;
    ChildPage _detail;
};

}  // namespace Zorvala
