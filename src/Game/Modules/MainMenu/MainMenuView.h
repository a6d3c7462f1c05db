#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class BaseAnimation;
class InstanceGachapon;
class InstanceItemView;
class ParticleEmitter;
class SimpleTooltip;
class Text;
class TopMenuView;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// The lobby's roll button and bottom menu, and the transitions of all four menus. It outlives every scene.
class MainMenuView : public Component {
public:
    // The roll area. Its two modes are independent, and setting one again changes nothing.
    void SetGachapon(Ref<InstanceGachapon> gachapon);
    void SetMultiplier(int multiplier);
    void SetFreeRollMode() { SetModes(true, _isAutoMode); }
    void UnsetFreeRollMode() { SetModes(false, _isAutoMode); }
    void SetAutoMode() { SetModes(_isFreeRollMode, true); }
    void UnsetAutoMode() { SetModes(_isFreeRollMode, false); }
    void SetFreeRollLabel(const std::string& text);
    /// The dimmed look of a roll that cannot be paid.
    void SetRollButtonVisual(bool disable);
    void SetRollButtonInteractable(bool interactable);
    void RollButtonInAnimation();
    void RollButtonOutAnimation();
    void PlayRollChargeVfx();
    void StopRollChargeVfx();

    // The menus start hidden.
    void ShowTopMenu();
    void HideTopMenu();
    /// Hides the side menus too.
    Task<> HideTopMenuAsync();
    void ShowSideMenu();
    void HideSideMenu();
    void ShowBottomMenu();
    void HideBottomMenu() { HideBottomMenuAsync().Forget(); }
    Task<> HideBottomMenuAsync();

    void UpdateUnlockState();
    void CheckNotification();

    // These stay until the next tap.
    void ShowRedeemTooltip();
    void ShowStageToolTip();
    void ShowComingSoonTooltip();

    void DeclareFields(Fields& fields) override;

    /// What the tutorials point at.
    Ref<Node> TaskButtonRect, SocialButtonRect, CollectionButtonRect, TrialsButtonRect, RollButtonRect,
        MultiplierButtonRect;
    Ref<SimpleTooltip> RedeemTooltip, StageTooltip, ComingSoonTooltip;
    Ref<Zorvala::TopMenuView> TopMenuView;

private:
    void OnCreate() override;
    void Start() override;
    void WireButtons();
    void FollowBadgeEvents();
    void HookTapDetector();

    void SetModes(bool isFreeRollMode, bool isAutoMode);
    void UpdateCost();
    void CheckDungeonNotification();
    void OnPlayerDataRetrieved();
    /// The tabs' locks follow their features as the player's stars and machines change.
    void HideTooltips();

    /// When the feature is locked, the button says what opens it.
    bool PassGate(FeatureUnlockType feature, const Ref<ZorvalaButton>& button);
    void ShowLockedNotification(FeatureUnlockType feature, const Ref<ZorvalaButton>& button);
    void TaskClicked();
    void SocialClicked();
    void CollectionClicked();
    void TrialsClicked();
    void SettingClicked();

    Ref<ZorvalaButton> _taskButton, _socialButton, _collectionButton, _trialsButton, _settingButton;
    Ref<Node> _profileNotification;
    Ref<BaseAnimation> _topMenuTransition, _bottomMenuTransition, _leftMenuTransition, _rightMenuTransition;

    Ref<ZorvalaButton> _rollButton, _multiplierButton;
    Ref<BaseAnimation> _rollButtonPress;
    Ref<ZorvalaResourceIconView> _rollCost;
    Ref<ParticleEmitter> _rollButtonChargeVfx;
    Ref<InstanceItemView> _gachaponTokenView;
    Ref<Node> _freeRollView, _normalRollView, _normalRollVisual, _autoRollVisual, _freeRollButton, _freeRollAutoButton;
    std::vector<Ref<Node>> _freeRollVisual;
    Ref<Text> _freeRollLabel, _multiplierLabel;

    bool _isAutoMode = false;
    bool _isFreeRollMode = false;
    Ref<InstanceGachapon> _gachapon;
    int _rollMultiplier = 1;
};

}  // namespace Zorvala
