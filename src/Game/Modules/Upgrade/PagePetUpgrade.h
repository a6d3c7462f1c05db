#pragma once

#include "Game/Common/Pets/PetUpgradeView.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Upgrade/BossAnnouncement.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

class AlbumStageView;
class InstancePetAlbum;
class ProgressBar;

/// The level-up cards of an album's pets.
class PetUpgradePoolView : public SimplePrefabPoolView<Ref<InstancePet>, PetUpgradeView> {};

/// Where the player levels up the pets of one machine, and with them the machine.
class PagePetUpgrade : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceGachapon>>> {
public:
    /// None when no card shows that species.
    Ref<Node> GetUpgradeButtonRect(int petId) const;
    /// For the first tutorial: the page stays open, and the upgrade buttons do nothing.
    void Disable();
    /// The gold held, or during the first tutorial the gold that its script shows.
    void ShowGold();

    void ClosePage() override;
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitOutStarted() override;
    void TransitOutEnded() override;

private:
    void OnCreate() override;
    void OnGachaponUpgraded(const Ref<InstanceGachapon>& machine);
    void ShowStageBoss();
    void RefreshUi();
    void ShowCards();
    void FillCard(const Ref<InstancePet>& pet, const Ref<PetUpgradeView>& card);
    void SetProgress();
    void SetUnlockButton();

    Ref<Text> _stageLabel, _progressLabel, _goldLabel;
    Ref<ZorvalaButton> _closeButton, _unlockButton;
    Ref<PetUpgradePoolView> _petIconPoolView;
    Ref<ZorvalaResourceIconView> _rewardIcon;
    Ref<ProgressBar> _progressBar;
    Ref<AlbumStageView> _stageView;

    /// Both are none until the page starts to come in.
    Ref<InstanceGachapon> _machine;
    Ref<InstancePetAlbum> _petAlbum;
    BossAnnouncement _boss;
    bool _disable = false;
};

}  // namespace Zorvala
