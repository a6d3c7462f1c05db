#pragma once

#include <map>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Modules/Battle/BattleStateMachine.h"
#include "Game/Modules/Battle/Roulette/RouletteOption.h"
#include "Game/Modules/Battle/Rules/BattleRecord.h"

namespace Zorvala {

class BattleCamera;
class BattleCatchBallView;
class BattleCatchPetBallAnimation;
class BattlePetView;
class FeedbackPlayer;
class PageBattle;
class PagePetSelection;
class ParticleEmitter;
class SBattle;
struct PageBattleCatchRetryParam;
template <class T>
class PageModel;

/// Runs one battle: the choice of a pet, the playback of the simulated fight, the catch, the results and the way out.
/// The fight is decided before it is shown. The playback applies each step to pets of its own, which the page shows.
class BattleController : public Component {
public:
    static constexpr int kWheelSlices = 32;

    /// The one in the loaded scene, or none.
    static Ref<BattleController> Instance();

    void InitBattle(Ref<Zorvala::PageBattle> pageBattle, Ref<Zorvala::PagePetSelection> pagePetSelection,
                    Ref<SBattle> battle);
    /// Once a frame.
    void OnLogic();

    const Ref<Zorvala::PageBattle>& PageBattle() const { return _pageBattle; }
    const Ref<Zorvala::PagePetSelection>& PagePetSelection() const { return _pagePetSelection; }
    /// What is fought, as the way into the battle described it.
    const Ref<SBattle>& Battle() const { return _battle; }
    /// None before the start.
    const Ref<BattleRecord>& Record() const { return _battleRecord; }

    /// The turns go on without a tap; the catch never does. The device remembers the choice.
    bool Auto() const { return _auto; }
    void SetAuto(bool value);
    void ToggleAuto() { SetAuto(!_auto); }

    void ShowPetSelectionPanel() { ShowPetSelectionPanelAsync().Forget(); }
    Task<> ShowPetSelectionPanelAsync();
    void OnPetSelected(Ref<InstancePet> pet);
    void StartBattleClicked() { StartBattleClickedAsync().Forget(); }
    Task<> StartBattleClickedAsync();

    /// A record without steps, for a script to fill before it starts the playback.
    Ref<BattleRecord> StartCustomBattle();
    /// For the developer's tuning of a species: the opponent becomes that pet at level 1, on the stage and in the
    /// fight.
    void ChangeOpponentPet(int petId);
    /// Decides the following catches on the device.
    void SetFakeCatch(bool fakeCatch, bool fakeCatchSuccess, int fakeCatchGroupId, int fakeCatchPickedBallRarity);
    void StartRecordPlayback();
    /// Does nothing when no step follows, or once the battle has been left.
    void DoNextRecordStep();

    /// The round text, out of the most turns that a battle lasts.
    void SetTurnCount(int turn);
    void HideTurnCount();

    // For developers: the wheel's slice under the pointer, and a turn of one slice.
    void CurrentIndex() const;
    void RollToNext();

    void ShowOverUiLayer() { _overUiWorld->SetActive(true); }
    void HideOverUiLayer() { _overUiWorld->SetActive(false); }

    /// Ends the playback and starts the change to the screen that the battle came from.
    void Exit(bool checkNewUnlock);

    void DeclareFields(Fields& fields) override;

    Event<> BattleExitEvt;
    /// Seconds for each slice that a wheel looks at on the way to its result.
    float SpinDuration = 0.75f;
    /// The slices that it passes before it looks.
    int AdditionalSpin = 0;

private:
    using Step = Ref<BattleAction>;
    using OptionList = std::vector<Ref<RouletteOption>>;

    /// The lettering of one kind of floating text.
    struct FloatingTextStyle {
        void DeclareFields(Fields& fields);

        std::vector<Color> Gradient;
        std::optional<Color> Outline;
        /// 5 for the numbers and "EVADE!", 3 for the words of effects.
        float Size = 5;
    };

    static void Log(const std::string& message);

    void OnCreate() override;
    void OnDestroy() override;

    // The set-up.
    void InitBattleStateMachine(bool catchOnly);
    void InitUi();
    void EnterSelectPet();
    void EnterBattleReady();
    void EnterCatchOnly();
    bool IsCatchOnly() const;
    void FollowOpponentPet();
    void FollowPlayerPet();
    void SetStatusVfx(StatusEffectType type, bool show);
    void ClearAllStatusEffectVfx();

    // The playback. Its waits are cancelled when the battle is left.
    Task<> Pause(int milliseconds) const;
    Task<> PauseUntil(std::function<bool()> condition) const;
    Task<> RunHook(BattleAction::Hook hook);
    Task<> DoBattleAction(Step step);
    Task<> ShowStep(Step step);

    // The wheels.
    OptionList CreateRouletteOptionsForView(const RouletteItemList& items);
    OptionList FillWheel(const RouletteItemList& items);
    Task<> RecordDoRoulette(Step step, bool isAttack);
    Task<> WaitForSpinOrder(Step step, bool isAttack);
    Task<> SpinWheelTo(Ref<InstanceRouletteItem> result);

    // Blows and effects. `isPlayer` names the side that suffers or gains.
    const Ref<BattlePet>& PetOf(bool isPlayer) const { return isPlayer ? _playerPet : _opponentPet; }
    const Ref<BattlePetView>& ViewOf(bool isPlayer) const { return isPlayer ? _playerPetView : _opponentPetView; }
    Task<> RecordNormalAttack(Step step);
    Task<> RecordDoPlayerAttackAnimationAsync(Step step);
    Task<> RecordDoOpponentAttackAnimationAsync(Step step);
    Task<> RecordDoEvadeAnimationAsync(Step step, bool isPlayer);
    Task<> FireProjectilesAsync();
    /// Each gives whether the blow came with a heal. Neither touches the hit-point bars.
    Task<bool> LandBlowAsync(Step step, bool isPlayer);
    Task<bool> HealAfterBlowAsync(Step step, bool isPlayer);
    Task<> RecordDoSimpleAction(Step step);
    void Damage(bool isPlayer, int value);
    void Heal(bool isPlayer, int value);
    void PlayFloatingText(bool isPlayer, const std::string& text, const FloatingTextStyle& style);

    // The catch.
    Task<> RecordDoPreCatchRoulette(Step step);
    void ClearStageForCatch();
    /// Gives the type id of the chosen catcher, or 0.
    Task<int> WaitForThrow(Step step);
    Task<Ref<BattleRecord>> DecideCatch(bool isRetry, int catcherTypeId);
    float CatchPity() const;
    void ShowCatchError(bool isRetry);
    Task<> RecordDoCatchRoulette(Step step);
    Ref<RouletteOption> StopWheelOnBall(int ballRarity);
    Callback<> ExitOfCatch(const Step& step);
    void ShowCatchRetry(Callback<> exit);
    void RecordOnRetryCatchClicked(Ref<PageModel<PageBattleCatchRetryParam>> retryPage);
    void ThrowAgain(bool isRetry);

    // The end.
    void RecordEndBattle();
    Task<> RecordBattleSuccess();
    void RecordShowBattleFail();
    Task<> ShowSuccessRewards(const Step& step);
    void ShowRaidSuccess();
    Task<> ShowTrialSuccess();
    Task<> ShowDungeonSuccess();
    Task<> RetryClickAsync();
    Callback<> PlainExit();
    /// Gives the machine that the opponent guarded, if it is the player's newest.
    std::optional<int> ActivateUnlockedMachine() const;
    void LeaveScene(std::optional<int> unlockedMachineId) const;

    Ref<BattlePetView> _opponentPetView, _playerPetView;
    Ref<BattleCamera> _battleCamera;
    FloatingTextStyle _damageText, _opponentDamageText, _evadeText, _healText, _defaultText;
    Ref<Node> _overUiWorld;
    Ref<BattleCatchBallView> _catchBall;
    Ref<BattleCatchPetBallAnimation> _catchPetBallAnimation;
    Ref<ParticleEmitter> _attackVFX, _getHitVFX;
    std::vector<Ref<ParticleEmitter>> _attackProjectileVFX;
    Ref<FeedbackPlayer> _rouletteOptionSfx, _attackSfx, _getHitSfx, _victorySfx, _shineSfx, _throwSfx, _beamSfx;
    bool _doAlwaysWin = false;
    bool _doCatchOnly = false;

    Ref<SBattle> _battle;
    Ref<Zorvala::PageBattle> _pageBattle;
    Ref<Zorvala::PagePetSelection> _pagePetSelection;
    Ref<BattlePet> _opponentPet, _playerPet;
    Ref<BattleRecord> _battleRecord;
    int _currentRecordIndex = -1;
    BattleStateMachine _battleStateMachine;
    bool _processBattleState = false;
    bool _auto = false;
    bool _fakeCatch = false;
    bool _fakeCatchSuccess = true;
    int _fakeCatchGroupId = 1;
    int _fakeCatchPickedBallRarity = 1;
    /// The slices of the wheel built last, by the uid of the item that each shows.
    std::map<std::string, OptionList> _currentOptions;
    OptionList _currentRouletteCatchOptions;
    CancelSource _playback;
};

}  // namespace Zorvala
