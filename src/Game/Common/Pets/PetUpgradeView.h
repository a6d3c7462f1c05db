#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class InstanceGachapon;
class InstancePet;
class InstanceResource;
class PetInfoView;
class PetViewUi;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// One pet's card on a machine's level-up page, with the buttons that level it up and revive it.
class PetUpgradeView : public Component {
public:
    void SetPet(Ref<InstancePet> pet, Ref<InstanceGachapon> gachapon);
    /// Shown in grey until the pet has reached its top level. Call SetPet first.
    void SetMaxUpgradeReward(const Ref<InstanceResource>& lastLevelReward);

    const Ref<InstancePet>& Pet() const { return _pet; }
    const Ref<Node>& UpgradeButtonRect() const;

    void DeclareFields(Fields& fields) override;

    /// Makes the upgrade button do nothing; reviving still works.
    bool Disable = false;

private:
    void OnCreate() override;
    void OnPetChanged(const Ref<InstancePet>& pet);
    void OnGachaponUpgraded();
    void UpdateCostButton();
    bool IsLastMachineComplete() const;
    Task<> UpgradeAsync();
    Task<> ReviveAsync();
    /// The pet as it stands by the machine; none when it is not there.
    Ref<PetViewUi> FindPetInScene() const;

    Ref<PetInfoView> _petInfoView;
    Ref<ZorvalaResourceIconView> _upgradeCost, _reviveCost, _maxUpgradeReward;
    Ref<ZorvalaButton> _upgradeButton, _reviveButton;
    Ref<Node> _reviveVisual, _maxLevelHolder;

    Ref<InstancePet> _pet;
    Ref<InstanceGachapon> _gachapon;
    bool _isUpgrading = false;
};

}  // namespace Zorvala
