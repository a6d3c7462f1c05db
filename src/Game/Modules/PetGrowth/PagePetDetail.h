#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Common/ZorvalaPageParam.h"

namespace Zorvala {

class AnimationController;
class BaseAnimation;
class InstancePet;
class InstanceResource;
class InstanceResourcePoolView;
class PetInfoView;
class PetUiSpriteLibraryView;
class ZorvalaButton;
class ZorvalaResourceIconView;

struct PetDetailRequest {
    Ref<InstancePet> Pet;
    /// What the arrows step through.
    std::vector<Ref<InstancePet>> Pets;
    /// A pet that has a recipe shows its materials in place of its growth.
    bool FuseMode = false;
};

/// One pet at full size, with the ways in which it can grow, and arrows to the other pets of a list.
class PagePetDetail : public ZorvalaPage<ZorvalaPageParam<PetDetailRequest>> {
public:
    void ShowPet(Ref<InstancePet> pet);
    const Ref<InstancePet>& ShownPet() const { return _pet; }

    void TransitInStarted() override;
    void TransitInEnded() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    Task<> SetUi();
    void SetButton(const Ref<InstancePet>& pet);
    void SetDetailPanel();
    void CustomUpdateCompAction(const Ref<InstanceResource>& material, const Ref<ZorvalaResourceIconView>& icon);
    void ToggleInfo();
    void NextClicked();
    void PrevClicked();
    Task<> UpgradeClicked();
    void EvolveClicked();
    void TransmuteClicked();
    void FuseClicked();
    bool IsTopPage() const;
    void OnResourceChanged(const Ref<InstanceResource>& resource, int64_t quantity);
    void PetInventoryOnPetEvolvedEvt(const Ref<InstancePet>& oldPet, const Ref<InstancePet>& evolvedPet);
    void PetInventoryOnPetTransmutedEvt(const Ref<InstancePet>& pet);

    Ref<ZorvalaButton> _closeButton, _nextButton, _prevButton;
    Ref<ZorvalaButton> _upgradeButton, _transmuteButton, _evolveButton, _fuseButton, _infoToggleButton;
    Ref<BaseAnimation> _uiAnimation;
    std::vector<Ref<BaseAnimation>> _arrowsTransitions;
    Ref<PetInfoView> _petInfoView;
    Ref<PetUiSpriteLibraryView> _petUiSpriteLibraryView;
    Ref<ZorvalaResourceIconView> _upgradeCost;
    Ref<Node> _skillStatsPanel;
    Ref<InstanceResourcePoolView> _fuseMaterial;

    Ref<AnimationController> _uiTransition;
    std::vector<Ref<InstancePet>> _pets;
    Ref<InstancePet> _pet;
    int _currentIndex = 0;
    bool _fuseMode = false;
};

}  // namespace Zorvala
