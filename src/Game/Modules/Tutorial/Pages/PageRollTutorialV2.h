#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/RewardDisplay.h"

namespace Zorvala {

class AvatarView;
class GachaponController;
class InstanceMiniGame;
class ParticleEmitter;
class ProgressBar;
class TopMenuView;
class ZorvalaResourceIconView;

/// A stand-alone copy of the lobby's machine screen, on which the first tutorial plays its rolls. It decides nothing.
class PageRollTutorialV2 : public ZorvalaPage<> {
public:
    /// Ends when the bottom menu is in.
    Task<> ShowMenuAsync();
    void ShowTopMenu();

    Task<> DoSummonResourceAnimationAsync(RewardDisplayList rewardDisplays, int fakeStarHudCount, Rarity ballRarity,
                                          bool forcePetIsNew);
    Task<> DoSummonMiniGameAnimationAsync(Ref<InstanceMiniGame> miniGame);
    void RollPressed();
    void RollReleased();
    void SetInitialUi();
    /// The gauge and its "{0}/{1}" label.
    void SetTokenCount(int current, int total);

    void ShowUpgradeButton() { UpgradeButtonRect->SetActive(true); }
    void ShowLevelUpNotification() { _levelUpNotification->SetActive(true); }
    void HideLevelUpNotification() { _levelUpNotification->SetActive(false); }
    void SetLevelUpNotificationLabelText(const std::string& text);
    void SetLevelUpLabelText(const std::string& text);

    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;

    Ref<Zorvala::GachaponController> GachaponController;
    Ref<Zorvala::TopMenuView> TopMenuView;
    /// What the tutorial points at.
    Ref<Node> RollButton, UpgradeButtonRect;

private:
    void ShowPetsAsCaught();

    Ref<ZorvalaResourceIconView> _rollCostView;
    Ref<ProgressBar> _tokenBar;
    Ref<AvatarView> _avatarView;
    Ref<Text> _levelUpLabel, _levelUpNotificationLabel;
    Ref<Node> _levelUpNotification;
    Ref<BaseAnimation> _rollButtonPressEffect, _topMenuAnimation, _bottomMenuAnimation;
    Ref<ParticleEmitter> _rollButtonChargeVfx;
    Ref<FeedbackPlayer> _holdSfx;
};

}  // namespace Zorvala
