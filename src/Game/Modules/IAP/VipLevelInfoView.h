#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class DVipLevel;
class InstanceResourcePoolView;
class VipBonusInfoPoolView;
class ZorvalaButton;

/// The bonuses and the reward of one VIP level, with the button that claims the reward.
class VipLevelInfoView : public Component {
public:
    void SetUi(const DVipLevel& vipLevel);
    void RefreshUi();

    void DeclareFields(Fields& fields) override;

    Event<> RewardsClaimedEvt;

private:
    void OnCreate() override;
    Task<> ClaimClickedAsync();

    Ref<InstanceResourcePoolView> _resourcePoolView;
    Ref<ZorvalaButton> _claimButton;
    Ref<VipBonusInfoPoolView> _vipBonusInfoPoolView;
    Ref<Node> _claimAlert, _noBonusNote;
    const DVipLevel* _currentLevel = nullptr;
    bool _isClaiming = false;
};

}  // namespace Zorvala
