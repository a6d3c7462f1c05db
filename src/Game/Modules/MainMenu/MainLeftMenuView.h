#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockButtons.h"

namespace Zorvala {

class AnimationUiWobbleScale;
class EventButtonView;
class InstanceResource;
class SimpleTimerView;
class SwitchParentHelper;
class ZorvalaResourceIconView;

/// The lobby's left menu: the boss, the star milestones, the lottery, two events and the teasers of the next unlocks.
class MainLeftMenuView : public Component {
public:
    const Ref<Zorvala::StageFeatureUnlockButton>& StageFeatureUnlockButton() const { return _stageFeatureUnlockButton; }
    const Ref<Zorvala::StarFeatureUnlockButton>& StarFeatureUnlockButton() const { return _starFeatureUnlockButton; }
    /// The teaser that stands for the feature, or none.
    Ref<BaseFeatureUnlockButton> GetFeatureUnlockButton(FeatureUnlockType featureUnlockType) const;

    /// Moves both teasers on to the next unlock.
    void UpdateUnlockState();
    /// Shows the buttons whose features are open.
    void UpdateButtonLocks();

    /// Lifts the star panel above the reward pages while stars fly to it. A menu out of sight keeps it there: lifted
    /// alone, the panel would flash up where the menu is not.
    void SwitchStarPanelToTop();
    void SwitchStarPanelToOriginal();
    void WobbleBossButton();

    void DeclareFields(Fields& fields) override;

    /// What the tutorials point at.
    Ref<Node> BossIconHolder;

private:
    void OnCreate() override;
    void OnPlayerDataRetrieved();
    bool IsInSight() const;
    void OnResourceAdded(const Ref<InstanceResource>& resource, int64_t quantity);
    void CheckBossButton();
    void UpdateLotteryUi();
    void UpdateEventUi();

    void BossClicked();
    void StarClicked();
    void LotteryClicked();

    Ref<ZorvalaButton> _bossButton, _starButton, _lotteryButton;
    Ref<Node> _bossEmpty;
    Ref<AnimationUiWobbleScale> _bossWobble;
    Ref<ZorvalaResourceIconView> _bossIcon;
    Ref<SimpleTimerView> _lotteryTimer;
    Ref<SwitchParentHelper> _starPanelButtonSwitcher, _bossButtonSwitcher;
    Ref<Node> _lotteryButtonHolder, _eventLeaderBoardButtonHolder, _eventCollectibleButtonHolder;
    Ref<EventButtonView> _eventLeaderBoardButton, _eventCollectibleButton;
    Ref<Zorvala::StageFeatureUnlockButton> _stageFeatureUnlockButton;
    Ref<Zorvala::StarFeatureUnlockButton> _starFeatureUnlockButton;
    /// The requests to lift the star panel that came while the menu was out of sight.
    int _unliftedStarPanel = 0;
};

}  // namespace Zorvala
