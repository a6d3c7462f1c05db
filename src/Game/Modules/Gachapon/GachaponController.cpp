/*
 * Runs the lobby machine's rolls against the server and keeps the roll button, auto roll,
 * multiplier and free-roll look in step with them. A press passes through InvalidHold,
 * OnHoldStarted and OnReleaseStarted; a roll passes through OnBeforeSummonAsync, DoApiSummon and
 * OnAfterSummonAsync. The first of these roll hooks locks the button and takes _freeRollHold, and
 * the last undoes both before it looks for the next automatic roll. Inventory events refresh the
 * display as holdings change.
 */
#include "Game/Modules/Gachapon/GachaponController.h"

#include "Engine/Core/Guard.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/TickManager.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Achievement/AutoClaimManager.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/Gachapon/GachaponEnvironment.h"
#include "Game/Modules/Gachapon/Rules/ServerGachaManager.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/SeasonEvent/EventMilestoneNotificationBar.h"
#include "Game/UiAnimation/BaseAnimation.h"
#include "Schema/PoolText.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {
namespace {

struct LobbyMachine {
    // Weak, so this entry does not keep the machine of a closed lobby alive; Instance then returns
    // null.
    Weak<GachaponController> Controller;
};

}  // namespace

ZORVALA_COMPONENT(GachaponController);

Ref<GachaponController> GachaponController::Instance() {
    const auto& controller = World::Get<LobbyMachine>().Controller;
    return controller ? controller.Lock() : nullptr;
}

Ref<MainMenuView> GachaponController::Menu() {
    return MainApp::Instance().MainMenuView();
}

void GachaponController::DeclareFields(Fields& fields) {
    GachaponBaseController::DeclareFields(fields);
    fields.Optional("autoButton", _autoButton);
    fields.Optional("autoSlider", _autoSlider);
    fields.Required("stageChangeNotification", _stageChangeNotification);
    fields.Required("levelUpNotification", _levelUpNotification);
    fields.Required("levelUpNotificationLabel", _levelUpNotificationLabel);
    fields.Required("pityBar", _pityBar);
    fields.Required("levelBar", _levelBar);
    fields.Required("freeRollBGM", _freeRollBGM);
    fields.Optional("sfxCheer", _sfxCheer);
    fields.Required("freeRollAnimation", _freeRollAnimation);
    fields.Required("freeRollVfx", _freeRollVfx);
    fields.Optional("fakeMiniGameRoll", _fakeMiniGameRoll);
    fields.Optional("sleepMinStart", SleepMinStart);
}

void GachaponController::OnCreate() {
    GachaponBaseController::OnCreate();
    World::Get<LobbyMachine>().Controller = this;
    Subscribe();
    if (_autoButton) _autoButton->OnClick(this, &GachaponController::ToggleAuto);
    // The inventory holds the auto mode and the multiplier, so both carry over when the lobby is
    // built again.
    SetAutoRoll(GachaponInventory::Instance().IsAutoMode(), false);
    SetRollMultiplier(GachaponInventory::Instance().RollMultiplier());
}

void GachaponController::OnDestroy() {
    // Dismiss drops the pending resume without running it; otherwise the guard would call into
    // this object while its members are being destroyed.
    _freeRollHold.Dismiss();
    _autoRoll = false;
    if (MainApp::Quitting()) return;
    // The roll button outlives the lobby, and a roll may have been cut short.
    Menu()->SetRollButtonInteractable(true);
    Menu()->StopRollChargeVfx();
}

void GachaponController::Subscribe() {
    ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    TickManager::Instance().SlowTickEvt.Add(this, &GachaponController::EmoteCheck);
    resources.PetInventory().PetRevivedEvt.Add(this, &GachaponController::OnPetRevived);
    resources.PetInventory().PetUpgradedEvt.Add(this, &GachaponController::UpdateGachaponLevel);
    resources.ResourceAddedEvt.Add(this, &GachaponController::OnResourceAdded);
    resources.ResourceRemovedEvt.Add(this, &GachaponController::OnHoldingsChanged);

    GachaponInventory& machines = resources.GachaponInventory();
    machines.FreeRollUpdatedEvt.Add(this, &GachaponController::CheckFreeRollMode);
    machines.GachaponUpgradedEvt.Add(this, [this](const Ref<InstanceGachapon>& machine) {
        // An upgrade keeps the loaded visuals and refreshes only the state that depends on the
        // machine.
        if (Shows(machine)) SetGachapon(machine, false, false).Forget();
    });
    machines.GachaponPityUpdatedEvt.Add(this, [this](const Ref<InstanceGachapon>& machine) {
        if (Shows(machine)) SetPity();
    });
}

bool GachaponController::Shows(const Ref<InstanceGachapon>& machine) const {
    // Compares Uids, so a different object for the same machine still matches. False until a
    // machine has been set.
    return machine && _gachapon && machine->Uid() == _gachapon->Uid();
}

void GachaponController::OnResourceAdded(const Ref<InstanceResource>& resource, int64_t quantity) {
    OnHoldingsChanged();
    const auto pet = resource.As<InstancePet>();
    if (pet && LoadedEnvironment()) LoadedEnvironment()->Enliven(pet->PetId());
}

void GachaponController::OnHoldingsChanged() {
    CheckFreeRollMode();
    CheckPetLevelUpNotification();
}

void GachaponController::OnPetRevived(const Ref<InstancePet>& pet) {
    if (LoadedEnvironment()) LoadedEnvironment()->Enliven(pet->PetId());
}

Task<> GachaponController::SetGachapon(Ref<InstanceGachapon> gachapon, bool hideOnStart, bool loadMachineVisual) {
    // Set before the checks, which read the current machine. The multiplier is lowered before auto
    // roll is considered, so that an automatic roll starts with one the player can pay.
    _gachapon = gachapon;
    SetPity();
    UpdateGachaponLevel();
    CheckFreeRollMode();
    CheckRollMultiplier();
    CheckAutoRoll();
    CheckAutoClaim();
    CheckPetLevelUpNotification();
    if (loadMachineVisual) co_await LoadGachaponMachine(gachapon, hideOnStart);
}

void GachaponController::CheckAutoClaim() {
    AutoClaimManager::Instance().CheckAutoClaim();
}

bool GachaponController::InvalidHold(bool holdOnly, bool& canRoll) {
    if (!_gachapon || IsBusy()) return true;
    canRoll = GachaponInventory::CanRoll(_gachapon, _currentRollMultiplier);
    // A hold-only press never rolls, so it gets no offer and may still bounce. An ordinary press
    // that cannot be paid for is swallowed and opens the bundle offer instead.
    if (holdOnly || !IsOutOfRolls()) return false;
    MainApp::Instance().ShowOutOfRollBundle();
    return true;
}

bool GachaponController::IsOutOfRolls() const {
    // A free roll needs no payment. Otherwise the cost is judged at the current multiplier, so a
    // player may be out of rolls at 10 but not at 1.
    return !GachaponInventory::IsFreeRoll() &&
           !GachaponInventory::HasSufficientCostToRoll(_gachapon, _currentRollMultiplier);
}

void GachaponController::OnHoldStarted() {
    // Drops what an earlier press may have armed, so each hold has to earn auto roll anew.
    _setAutoRoll = false;
    DoEmote(kRollEmoteTicks);
    Menu()->RollButtonInAnimation();
    Menu()->PlayRollChargeVfx();
}

// Only a press held for the whole time arms auto roll: a tap's timer runs out after its roll has begun, and would
// otherwise switch auto roll on at whatever roll comes next.
void GachaponController::OnHoldDurationElapsed() {
    // This only arms auto roll; OnBeforeSummonAsync switches it on. While the feature is locked, a
    // full hold arms nothing.
    if (IsHolding()) _setAutoRoll = IsFeatureOpen(FeatureUnlockType::Auto);
}

void GachaponController::OnReleaseStarted() {
    // During auto roll the charge effect plays on through the release.
    if (!_autoRoll) Menu()->StopRollChargeVfx();
    LiftRollButtonAsync().Forget();
}

Task<> GachaponController::LiftRollButtonAsync() {
    constexpr int kPressedMilliseconds = 200;
    // Callers do not await this, so the roll goes on while the button stays down for 0.2 seconds.
    // Nothing after the delay reads this object's members.
    co_await Delay(kPressedMilliseconds);
    Menu()->RollButtonOutAnimation();
}

Task<> GachaponController::OnBeforeSummonAsync() {
    AchievementManager::Instance().CacheStarTotal();
    Menu()->SetRollButtonInteractable(false);
    LiftRollButtonAsync().Forget();
    // The flag is cleared as it is read, so one long hold switches auto roll on only once.
    if (std::exchange(_setAutoRoll, false)) SetAutoRoll(true, false);
    if (_autoRoll) co_await ShowAutoRollBlocker();
    if (_fakeMiniGameRoll) co_return co_await DoFakeSummonMiniGame(1);

    PauseFreeRollCheck();
    // A member rather than a local, because the pause has to outlast this hook. Pauses are
    // counted, so each needs exactly one resume, and the guard provides it.
    _freeRollHold = ScopeGuard([this] { ResumeFreeRollCheck(); });
    if (!_autoRoll) Menu()->StopRollChargeVfx();
}

Task<> GachaponController::DoApiSummon(int multiplier, int topMenuUpdatePauseId) {
    // Taken before the request goes out, so it predates any change the answer brings. Only the
    // mini game path uses it.
    NewPetCheck newPets = NewPetCheck::Take();
    const auto answer = co_await GachaponInventory::Instance().ApiRollGachapon(_gachapon->Uid(), multiplier);
    // The lobby may close while the request is pending, so no member is touched before this check.
    if (!answer.IsSuccess() || IsDestroyed()) co_return;
    StopAllSummonVfx();
    if (!_fakeMiniGameRoll) co_await OnSummonResponseAsync(answer.Data, topMenuUpdatePauseId, std::move(newPets));
}

Task<> GachaponController::OnSummonResponseAsync(SGachaPullResponse data, int topMenuUpdatePauseId,
                                                 NewPetCheck newPets) {
    // Pets and items end here. What is left must be a mini game with its data; anything else
    // throws instead of ending the roll with nothing shown.
    if (co_await PresentRewardsAsync(data, topMenuUpdatePauseId)) co_return;
    if (data.Type != GachaPullType::MiniGame || !data.MiniGame) {
        throw std::out_of_range(Format("A roll of the type {0} cannot be shown", data.Type));
    }
    if (AppConfig::SkipMiniGame()) co_return;

    const auto miniGame = MakeRef<InstanceMiniGame>(*data.MiniGame);
    miniGame->SetNewPets(std::move(newPets));
    // A free-roll mini game keeps the hold until OnAfterSummonAsync; for the others the free-roll
    // look may update while their page is open.
    if (miniGame->MiniGameType() != MiniGameType::FreeRoll) _freeRollHold.Release();
    co_await DoSummonMiniGameAnimationAsync(miniGame, topMenuUpdatePauseId);
    // The roll does not count as presented until the collect view has finished its burst.
    co_await WaitWhile([] { return MainCanvas()->CollectResourceView->HasBurst(); });
}

Task<> GachaponController::DoFakeSummonMiniGame(int multiplier) {
    const TopMenuPause pause = TopMenuPause::Take();
    const auto pool = PoolText::Parse(_gachapon->DGachaponGrowth()->MiniGamePool());
    const Ref<InstanceMiniGame> miniGame = co_await ServerGachaManager::RollMiniGame(pool.value().PoolId, multiplier);
    Menu()->RollButtonOutAnimation();
    Menu()->StopRollChargeVfx();
    StopAllSummonVfx();
    // Without a mini game nothing is shown, but the button and the effects have already been
    // reset.
    if (miniGame) co_await DoSummonMiniGameAnimationAsync(miniGame, pause.Id());
}

Task<> GachaponController::OnAfterSummonAsync(int topMenuUpdatePauseId) {
    if (IsDestroyed()) co_return;
    // Keeps IsBusy true while the notifications show, so InvalidHold swallows a press in the
    // meantime. The guard also lowers the flag on an early return.
    ScopeGuard finishing = RaiseFlag(_isFinishingRoll);
    _freeRollHold.Release();
    try {
        co_await ShowProgressAsync();
    } catch (...) {
        // Only reported, because a failed notification must not leave the button locked or stop
        // auto roll.
        ReportError("What follows a roll", std::current_exception());
    }
    if (IsDestroyed()) co_return;
    finishing.Release();

    TopMenuPause::Adopt(topMenuUpdatePauseId).Release();
    // Has to come before CheckAutoRoll: an automatic roll locks the button again, and enabling it
    // afterwards would unlock it in the middle of that roll.
    Menu()->SetRollButtonInteractable(true);
    CheckRollMultiplier();
    CheckAutoClaim();
    CheckAutoRoll();
}

Task<> GachaponController::ShowProgressAsync() {
    // These run one after another; a throw skips the rest and ends in the catch of
    // OnAfterSummonAsync.
    co_await AchievementManager::Instance().ShowCompletedStarMilestone();
    co_await AchievementManager::Instance().ShowCompletedStarQuest();
    co_await MainCanvas()->EventMilestoneNotificationBar->ShowNotificationsAsync();
}

}  // namespace Zorvala
