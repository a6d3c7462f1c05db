/*
 * Sets a battle up, from the hand-over of the pages to the first step of the playback. InitBattle
 * makes the opponent's pet and starts a state machine, which OnLogic drives through the choice of
 * a pet to the start button, or straight into a catch. StartBattleClickedAsync then fills a
 * BattleRecord, by simulation or with a single catch step, and hands over to StartRecordPlayback.
 * The pets made here are shared with the playback, which changes them, and their events keep icons
 * and status effects in step.
 */
#include "Game/Modules/Battle/BattleController.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Game/AppConfig/AppConfig.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Battle/Catch/BattleCatchBallView.h"
#include "Game/Modules/Battle/Catch/BattleCatchPetBallAnimation.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Pages/PagePetSelection.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Battle/Scene/BattleCamera.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Platform/Prefs/Prefs.h"

namespace Zorvala {

namespace {

constexpr const char* kAutoBattleKey = "AutoBattle";

// Kept in World so that code without a reference to the scene can find the controller. The
// reference is weak and does not keep the controller alive, so OnDestroy has no entry to clear.
struct LoadedBattle {
    Weak<BattleController> Controller;
};

}  // namespace

ZORVALA_COMPONENT(BattleController);

Ref<BattleController> BattleController::Instance() {
    const auto& controller = World::Get<LoadedBattle>().Controller;
    return controller ? controller.Lock() : nullptr;
}

void BattleController::Log(const std::string& message) {
    MainAppLog::Log("BattleController", message);
}

void BattleController::OnCreate() {
    World::Get<LoadedBattle>().Controller = this;
}

void BattleController::OnDestroy() {
    // Cancelled first, so that the playback's waits end before the record is dropped.
    _playback.Cancel();
    // A script's hooks may hold this controller.
    _battleRecord = nullptr;
}

// The battle must not be null, as its Monster is read at once. The pages are stored before the
// listeners and SetAuto are set up, because both pass their results on to _pageBattle.
void BattleController::InitBattle(Ref<Zorvala::PageBattle> pageBattle, Ref<Zorvala::PagePetSelection> pagePetSelection,
                                  Ref<SBattle> battle) {
    _battle = std::move(battle);
    _pageBattle = std::move(pageBattle);
    _pagePetSelection = std::move(pagePetSelection);
    _opponentPet = MakeRef<BattlePet>(_battle->Monster, BattlePet::kOpponentIndex);
    FollowOpponentPet();

    _pagePetSelection->OnPetSelectedEvt.Add(this, &BattleController::OnPetSelected);
    _pagePetSelection->OnPanelClosedEvt.Add(this, &BattleController::ShowOverUiLayer);
    // Going through SetAuto brings the member and the button on the page to the remembered value;
    // the same value is also written back to the preferences.
    SetAuto(World::Get<SealedPrefs>().GetBool(kAutoBattleKey));
    _pageBattle->SetAutoClick({this, &BattleController::ToggleAuto});
    _opponentPetView->SetPet(_opponentPet);
    InitBattleStateMachine(IsCatchOnly());
}

void BattleController::InitBattleStateMachine(bool catchOnly) {
    using enum BattleStateType;
    // Starting from an empty machine keeps a repeated call from adding its states and transitions
    // to the earlier ones.
    _battleStateMachine = {};
    _battleStateMachine.AddState(Init, {this, &BattleController::InitUi});
    _battleStateMachine.AddState(SelectPet, {this, &BattleController::EnterSelectPet});
    _battleStateMachine.AddState(BattleReady, {this, &BattleController::EnterBattleReady});
    _battleStateMachine.AddState(CatchOnly, {this, &BattleController::EnterCatchOnly});
    // The route is fixed here for the whole battle. With catchOnly, Init leads to CatchOnly and
    // the two selection states are not reached; otherwise it leads to SelectPet, which is left for
    // BattleReady when OnPetSelected is triggered.
    _battleStateMachine.AddTransition(Init, catchOnly ? CatchOnly : SelectPet);
    _battleStateMachine.AddTransition(SelectPet, BattleReady, BattleEventType::OnPetSelected);
    _battleStateMachine.Init();
    // Set last: until then OnLogic leaves the machine alone, so a frame that comes before
    // InitBattle does no harm to the set-up.
    _processBattleState = true;
}

void BattleController::OnLogic() {
    if (_processBattleState) _battleStateMachine.OnLogic();
}

void BattleController::InitUi() {
    _pageBattle->SetOpponentPetUi(_opponentPet);
}

void BattleController::EnterSelectPet() {
    _pageBattle->ShowSelectPetButton({this, &BattleController::ShowPetSelectionPanel});
}

void BattleController::EnterBattleReady() {
    _pageBattle->HideSelectPetButton();
    _pageBattle->ShowStartButton({this, &BattleController::StartBattleClicked},
                                 {this, &BattleController::ShowPetSelectionPanel});
}

// Takes the place of both the choice of a pet and the start button, so it starts the battle itself
// once the page is arranged. No pet has been chosen on this route, and the code that follows has
// to cope with _playerPet being null.
void BattleController::EnterCatchOnly() {
    _pageBattle->HideElementChart();
    _pageBattle->HideAutoButton();
    _pageBattle->ShowMultiplier(GachaponInventory::Instance().RollMultiplier());
    _pageBattle->ShowMenu(false);
    _pageBattle->HideSelectPetButton();
    StartBattleClicked();
}

// Either the battle's own data or the scene's doCatchOnly field is enough to skip the fight.
bool BattleController::IsCatchOnly() const {
    return _battle->CatchOnly || _doCatchOnly;
}

// Can be called before InitBattle: the choice is then stored, and the page gets it when InitBattle
// reads it back.
void BattleController::SetAuto(bool value) {
    _auto = value;
    World::Get<SealedPrefs>().SetBool(kAutoBattleKey, value);
    if (_pageBattle) _pageBattle->SetAuto(value);
}

// The layer over the UI is hidden before the panel opens and comes back through OnPanelClosedEvt,
// which InitBattle ties to ShowOverUiLayer. Without a panel the task is an empty one.
Task<> BattleController::ShowPetSelectionPanelAsync() {
    HideOverUiLayer();
    return _pagePetSelection ? _pagePetSelection->ShowPanel() : Task<>();
}

// Can run more than once, since the button shown in BattleReady opens the panel again. Each choice
// makes a new BattlePet, so FollowPlayerPet does not add its listeners twice to the same pet.
void BattleController::OnPetSelected(Ref<InstancePet> pet) {
    Log("OnPetSelected " + pet->Name());
    _playerPet = MakeRef<BattlePet>(pet, BattlePet::kPlayerIndex);
    _pageBattle->SetPlayerPetUi(_playerPet);
    _pageBattle->ShowPlayerHpBar();
    _playerPetView->SetPet(_playerPet);
    _battleStateMachine.Trigger(BattleEventType::OnPetSelected);
    FollowPlayerPet();
}

Task<> BattleController::StartBattleClickedAsync() {
    const Ref<BattleRecord> record = StartCustomBattle();
    // Has to come before the simulation, which then starts from an opponent that is already dead.
    if (_doAlwaysWin || AppConfig::BattleAlwaysWin()) record->BattlePetOpponent->Kill();

    if (IsCatchOnly()) {
        // No fight is simulated on this route. The pre-catch action is added by hand, because the
        // playback does nothing with a record that has no steps.
        ServerCombatManager::AddPreCatchAction(record, false);
    } else {
        _battleRecord = co_await ServerCombatManager::SimulateBattle(record);
    }
    StartRecordPlayback();
}

// The new record replaces the old one at once, so Record() already gives it while the simulation
// is running. CatchGroupId is copied from the battle because the catch later builds its wheel from
// the record.
Ref<BattleRecord> BattleController::StartCustomBattle() {
    _battleRecord = ServerCombatManager::InitBattle(_playerPet, _opponentPet);
    _battleRecord->Uid = _battle->Uid;
    _battleRecord->TrialMonsterId = _battle->TrialMonsterId;
    _battleRecord->CatchGroupId = _battle->CatchGroupId;
    return _battleRecord;
}

void BattleController::ChangeOpponentPet(int petId) {
    // The listeners come off the old pet before it is replaced. They act on the current opponent's
    // view and icons, so a late event of the old pet would otherwise show up on the new one.
    _opponentPet->StatusEffectAddedEvt.RemoveAll(this);
    _opponentPet->StatusEffectRemovedEvt.RemoveAll(this);
    _opponentPet->BuffsUpdatedEvt.RemoveAll(this);
    _opponentPet = MakeRef<BattlePet>(InstanceResourceFactory::CreatePet(petId, 1, 1), BattlePet::kOpponentIndex);
    FollowOpponentPet();
    _opponentPetView->SetPet(_opponentPet);
}

void BattleController::FollowOpponentPet() {
    _opponentPet->StatusEffectAddedEvt.Add(this, [this](StatusEffectType type) { SetStatusVfx(type, true); });
    _opponentPet->StatusEffectRemovedEvt.Add(this, [this](StatusEffectType type) { SetStatusVfx(type, false); });

    // Captures the controller and not the pet, so the icons are drawn from whichever pet is the
    // opponent when the event comes.
    const auto showIcons = [this] { _pageBattle->SetOpponentBattleIcon(_opponentPet); };
    _opponentPet->StatusEffectAddedEvt.Add(this, showIcons);
    _opponentPet->StatusEffectRemovedEvt.Add(this, showIcons);
    _opponentPet->BuffsUpdatedEvt.Add(this, showIcons);
}

void BattleController::FollowPlayerPet() {
    const auto showIcons = [this] { _pageBattle->SetPlayerBattleIcon(_playerPet); };
    _playerPet->StatusEffectAddedEvt.Add(this, showIcons);
    _playerPet->StatusEffectRemovedEvt.Add(this, showIcons);
    _playerPet->BuffsUpdatedEvt.Add(this, showIcons);
}

// Poison and Frozen have a state of their own on the view besides the effect, so both must be
// switched together. The other types have the effect alone.
void BattleController::SetStatusVfx(StatusEffectType type, bool show) {
    BattlePetView& view = *_opponentPetView;
    show ? view.ShowStatusVfx(type) : view.HideStatusVfx(type);
    if (type == StatusEffectType::Poison) show ? view.SetPoison() : view.UnsetPoison();
    if (type == StatusEffectType::Frozen) show ? view.SetFrozen() : view.UnsetFrozen();
}

// Clearing the effects is not enough: the frozen and poisoned states are set apart from them in
// SetStatusVfx and are undone apart here.
void BattleController::ClearAllStatusEffectVfx() {
    _opponentPetView->ClearAllStatusVfx();
    _opponentPetView->UnsetFrozen();
    _opponentPetView->UnsetPoison();
}

void BattleController::DeclareFields(Fields& fields) {
    fields.Required("opponentPetView", _opponentPetView);
    fields.Required("playerPetView", _playerPetView);
    fields.Required("battleCamera", _battleCamera);
    fields.Required("damageText", _damageText);
    fields.Required("opponentDamageText", _opponentDamageText);
    fields.Required("evadeText", _evadeText);
    fields.Required("healText", _healText);
    fields.Required("defaultText", _defaultText);
    fields.Required("overUiWorld", _overUiWorld);
    fields.Required("catchBall", _catchBall);
    fields.Required("catchPetBallAnimation", _catchPetBallAnimation);
    fields.Required("attackVFX", _attackVFX);
    fields.Required("attackProjectileVFX", _attackProjectileVFX);
    fields.Required("getHitVFX", _getHitVFX);
    fields.Required("rouletteOptionSfx", _rouletteOptionSfx);
    fields.Required("attackSfx", _attackSfx);
    fields.Required("getHitSfx", _getHitSfx);
    fields.Required("victorySfx", _victorySfx);
    fields.Required("shineSfx", _shineSfx);
    fields.Required("throwSfx", _throwSfx);
    fields.Required("beamSfx", _beamSfx);
    // The optional fields keep the defaults from the header when the scene leaves them out, such
    // as 0.75 seconds for SpinDuration.
    fields.Optional("doAlwaysWin", _doAlwaysWin);
    fields.Optional("doCatchOnly", _doCatchOnly);
    fields.Optional("spinDuration", SpinDuration);
    fields.Optional("additionalSpin", AdditionalSpin);
}

void BattleController::FloatingTextStyle::DeclareFields(Fields& fields) {
    fields.Required("gradient", Gradient);
    fields.Optional("outline", Outline);
    fields.Required("size", Size);
}

}  // namespace Zorvala
