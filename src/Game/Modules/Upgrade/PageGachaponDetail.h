#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Upgrade/BossAnnouncement.h"
#include "Game/Modules/Upgrade/PageGachaponUpgradeAnimation.h"

namespace Zorvala {

class InstanceResourcePoolView;

/// A machine's level card: what its next level brings, and the upgrade, repair or boss that leads there.
class PageGachaponDetail : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceGachapon>>> {
public:
    const Ref<Node>& UpgradeButtonRect() const { return _upgradeButton->GetNode(); }
    /// From now on the page can neither be closed nor repair.
    void Disable() { _disable = true; }
    /// Ends when the celebration has been closed.
    Task<> UpgradeClicked(bool showBossAppear);

    void ClosePage() override;
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    void TransitOutEnded() override;

    /// What a tutorial can point at.
    Ref<Node> NextLevelRect, HeartRect, ShieldRect;

private:
    void OnCreate() override;
    void SetUi(Ref<InstanceGachapon> machine);
    void SetUi(const std::string& uid);
    void ShowLivesAndShields();
    void ShowLevels();
    void ShowActions();
    /// When the machine cannot be upgraded, the player is shown why.
    bool PassUpgradeGate() const;
    Task<> CelebrateAsync();
    Task<> RepairClicked();

    Ref<ZorvalaButton> _closeButton, _upgradeButton, _unlockButton, _repairButton;
    Ref<InstanceResourcePoolView> _upgradeCost;
    Ref<Node> _upgradeAlert, _repairAlert;
    std::vector<Ref<Text>> _currentLevelLabel, _nextLevelLabel;
    Ref<Text> _currentPetRateLabel, _nextPetRateLabel, _currentMiniGameRateLabel, _nextMiniGameRateLabel;
    std::vector<Ref<Node>> _hideWithoutNextLevel, _hearts, _shields, _shieldsBacking;

    Ref<InstanceGachapon> _machine;
    /// The values on the card, from which the celebration of an upgrade starts.
    PageGachaponUpgradeAnimationParam _shown;
    BossAnnouncement _boss;
    bool _isUpgrade = false;
    bool _isUpgrading = false;
    bool _disable = false;
};

}  // namespace Zorvala
