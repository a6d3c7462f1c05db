#pragma once

#include "Base/ScopeGuard.h"
#include "Game/Data/Manager/NewPetCheck.h"
#include "Game/Modules/Gachapon/GachaponBaseController.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

class BaseAnimation;
class InstancePet;
class MainMenuView;
class ProgressBar;
class Text;

/// The lobby's machine: the server roll and its presentation, auto roll, multipliers, pity, free rolls and the pets.
class GachaponController : public GachaponBaseController {
public:
    /// None outside the lobby.
    static Ref<GachaponController> Instance();

    /// Makes the machine current. With `hideOnStart` its pets wait for ShowPets.
    Task<> SetGachapon(Ref<InstanceGachapon> gachapon, bool hideOnStart, bool loadMachineVisual);
    /// Rolls a mini game by the client's own rules.
    Task<> DoFakeSummonMiniGame(int multiplier);
    void CheckAutoClaim();
    void CheckNotification() { CheckPetLevelUpNotification(); }
    /// A roll, what follows it, or the squeeze before an automatic one is under way.
    bool IsBusy() const { return IsRolling() || _isFinishingRoll || _autoSqueeze.IsActive(); }
    /// The roll has ended and what follows it is being shown.
    bool IsFinishingRoll() const { return _isFinishingRoll; }

    // Auto roll.
    bool IsAutoRoll() const { return _autoRoll; }
    void SetAutoRoll(bool value, bool forceCloseAutoRollBlocker);
    void ToggleAuto();
    /// Starts the next automatic roll, if one is due.
    void CheckAutoRoll();
    Task<> ShowAutoRollBlocker();
    void CloseAutoRollBlocker(bool ignoreRollingFlag);

    // Multipliers.
    const std::vector<int>& RollMultipliers();
    void SetRollMultiplier(int rollMultiplier);
    void SetRollMultiplierIndex(int index);
    void MultiplierClicked();
    /// Lowers the multiplier to one that the player can pay.
    void CheckRollMultiplier();
    int GetHighestPossibleMultiplierIndex();

    // Free rolls, music and the pets.
    void CheckFreeRollMode();
    void PauseFreeRollCheck() { ++_freeRollCheckCounter; }
    void ResumeFreeRollCheck();
    void PlayBGM();
    void ShowPets();
    void DoEmote(int numberTick);
    void DisableEmoteCheck(bool value) { _disableEmoteCheck = value; }

    void DeclareFields(Fields& fields) override;

    int SleepMinStart = 5;

private:
    static constexpr int kRollEmoteTicks = 10;
    static Ref<MainMenuView> Menu();

    void OnCreate() override;
    void OnDestroy() override;
    bool InvalidHold(bool holdOnly, bool& canRoll) override;
    void OnHoldStarted() override;
    void OnHoldDurationElapsed() override;
    void OnReleaseStarted() override;
    Task<> OnBeforeSummonAsync() override;
    Task<> DoApiSummon(int multiplier, int topMenuUpdatePauseId) override;
    Task<> OnSummonResponseAsync(SGachaPullResponse data, int topMenuUpdatePauseId, NewPetCheck newPets);
    Task<> OnOpenMiniGamePageAsync(Ref<InstanceMiniGame> instanceMiniGame, Ref<GachaponBall> pickedBall,
                                   int topMenuUpdatePauseId) override;
    Task<> OnAfterSummonAsync(int topMenuUpdatePauseId) override;
    void OnEnvironmentLoaded() override { PlayBGM(); }

    void Subscribe();
    Task<> LiftRollButtonAsync();
    Task<> ShowProgressAsync();
    bool IsOutOfRolls() const;
    void OnResourceAdded(const Ref<InstanceResource>& resource, int64_t quantity);
    void OnHoldingsChanged();
    void OnPetRevived(const Ref<InstancePet>& pet);
    bool Shows(const Ref<InstanceGachapon>& machine) const;

    void UpdateAutoRollUi(bool forceCloseAutoRollBlocker);
    int MultiplierIndex();
    void SetPity();
    void UpdateGachaponLevel();
    void CheckPetLevelUpNotification();
    void PlayFreeRollMode();
    void StopFreeRollMode();
    void EmoteCheck();

    Ref<ZorvalaButton> _autoButton;
    Ref<ProgressBar> _autoSlider;
    Ref<Node> _stageChangeNotification, _levelUpNotification;
    Ref<Text> _levelUpNotificationLabel;
    Ref<ProgressBar> _pityBar, _levelBar;
    Ref<FeedbackPlayer> _freeRollBGM, _sfxCheer;
    Ref<BaseAnimation> _freeRollAnimation;
    Ref<ParticleEmitter> _freeRollVfx;
    bool _fakeMiniGameRoll = false;

    std::vector<int> _rollMultipliers;
    bool _isFinishingRoll = false;
    bool _autoRoll = false;
    bool _setAutoRoll = false;
    Tween _autoSqueeze;
    PageHandle _autoRollBlockerModel;
    bool _isFreeRollMode = false;
    int _freeRollCheckCounter = 0;
    /// Keeps the free-roll look from switching while the roll is on screen.
    ScopeGuard _freeRollHold;
    int _currentSleepTimer = 0;
    int _emoteCounter = 0;
    bool _isIdle = false;
    bool _disableEmoteCheck = false;
};

}  // namespace Zorvala
