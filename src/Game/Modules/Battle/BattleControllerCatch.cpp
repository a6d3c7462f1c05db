/*
 * Plays the catch that follows a won fight or stands alone. RecordDoPreCatchRoulette clears the
 * stage, fills the wheel, waits for the throw and asks for a verdict, which arrives as new steps
 * on the shared _battleRecord. RecordDoCatchRoulette then reads the verdict from that record,
 * animates the ball and opens the page for success or for another try. A repeated throw comes back
 * through ThrowAgain, which adds a new pre-catch step and plays it.
 */
#include "Base/Format.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/SBattle.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Catch/BattleCatchBallView.h"
#include "Game/Modules/Battle/Catch/BattleCatchPetBallAnimation.h"
#include "Game/Modules/Battle/Hud/BattleTitleAnimationView.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Pages/PageBattleCatchRetry.h"
#include "Game/Modules/Battle/Pages/PageBattleSuccess.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItemGroup.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Battle/Scene/BattleCamera.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Schema/Tables/DRouletteItem.h"

namespace Zorvala {

// The catch: the throw, the server's verdict, and what follows a failure.

namespace {

// Means that no catcher was chosen, as when a script makes the throw. DecideCatch treats only
// greater ids as a choice.
constexpr int kNoCatcher = 0;
constexpr Vec3 kAimAboveCenter{0, 0.1f};

// Creates a catcher resource only to ask it for its icon; nothing is given to the player.
std::string CatcherIconAddress(int rarity) {
    return InstanceResourceFactory::Create(ResourceType::PetCatcher, rarity, 1)->IconAddress340();
}

}  // namespace

void BattleController::SetFakeCatch(bool fakeCatch, bool fakeCatchSuccess, int fakeCatchGroupId,
                                    int fakeCatchPickedBallRarity) {
    _fakeCatch = fakeCatch;
    _fakeCatchSuccess = fakeCatchSuccess;
    _fakeCatchGroupId = fakeCatchGroupId;
    _fakeCatchPickedBallRarity = fakeCatchPickedBallRarity;
}

Task<> BattleController::RecordDoPreCatchRoulette(Step step) {
    ClearStageForCatch();
    co_await _pageBattle->TitleAnimationView()->PlayCatchStartAnimationAsync();
    _battleCamera->SlideToBattleMode(1).Forget();
    co_await Pause(750);
    // Kept for StopWheelOnBall, which looks for the answer among these slices once the verdict is
    // in.
    _currentRouletteCatchOptions =
        FillWheel(InstanceRouletteItemGroup::CreateCatchRouletteItemGroup(_battleRecord->CatchGroupId)->Items());
    co_await Pause(500);

    // Read before the throw, because the catch controls show it and the verdict may change the
    // player's value. The new value is read after the verdict, and the retry page gets both.
    _battleRecord->OldPityChance = CatchPity();
    const int catcherTypeId = co_await WaitForThrow(step);
    _pageBattle->ClearCatchClick();
    Log("OnCatchClicked");

    // A verdict shows itself only as added steps. If the count was 12 and is still 12 afterwards,
    // there is nothing to play and the player is offered the error dialogue; at 13 the playback
    // goes on.
    const int stepsBefore = _battleRecord->StepCount();
    co_await DecideCatch(step->IsCatchRetry, catcherTypeId);
    // DecideCatch is not given the playback's token, so a battle that was left while the answer
    // was on its way is stopped here.
    _playback.Token().ThrowIfCancelled();
    _battleRecord->NewPityChance = CatchPity();
    Log(Format("Pity Chance {0} >> {1}", _battleRecord->OldPityChance, _battleRecord->NewPityChance));
    if (_battleRecord->StepCount() == stepsBefore) co_return ShowCatchError(step->IsCatchRetry);

    DoNextRecordStep();
}

// Runs before every throw, repeated ones included, so the ball is put back here even though the
// rest of the stage may already be clear.
void BattleController::ClearStageForCatch() {
    _pageBattle->HideStartButton();
    HideTurnCount();
    _victorySfx->Play();
    _catchBall->Reset();
    _pageBattle->HidePlayerHpBar();
    _pageBattle->HideOpponentHpBar();
    _opponentPetView->SetCatch(true);
    _playerPetView->SetActive(false);
    _pageBattle->ShowPetSprite(false);
    _pageBattle->HideElementChart();
}

Task<int> BattleController::WaitForThrow(Step step) {
    // Until the controls are cleared, a later report overwrites the catcher of an earlier one.
    const auto thrown = std::make_shared<std::optional<int>>();
    // With a script's hook the controls appear without a throw callback, and the end of the hook
    // counts as the throw. The wait below then finds its value already there.
    if (step->CustomSpinAction) {
        _pageBattle->ShowCatchUi({}, _battleRecord->OldPityChance).Forget();
        co_await RunHook(step->CustomSpinAction);
        *thrown = kNoCatcher;
    } else {
        // The page keeps this callback, so it shares ownership of the value and does not point
        // into the coroutine.
        const auto onThrow = [thrown](float, int catcherTypeId) { *thrown = catcherTypeId; };
        co_await _pageBattle->ShowCatchUi(onThrow, _battleRecord->OldPityChance);
    }
    co_await Pause(250);
    _pageBattle->SetTargetingPosition(_opponentPetView->Center()->WorldPosition() + kAimAboveCenter);
    // A throw can be reported while the controls are still appearing or during the short pause. It
    // is kept in the shared value, so this wait then ends at once.
    co_await PauseUntil([thrown] { return thrown->has_value(); });
    co_return thrown->value();
}

Task<Ref<BattleRecord>> BattleController::DecideCatch(bool isRetry, int catcherTypeId) {
    if (_fakeCatch) {
        // A chosen catcher's id serves as the rarity of the ball: id 3 gives rarity 3, while 0
        // falls back to the rarity set by SetFakeCatch.
        const int ballRarity = catcherTypeId > kNoCatcher ? catcherTypeId : _fakeCatchPickedBallRarity;
        return ServerCombatManager::SimulateFakeCatch(_battleRecord, _fakeCatchSuccess, _fakeCatchGroupId, ballRarity,
                                                      false);
    }
    return isRetry ? ServerCombatManager::SimulateCatchRetry(_battleRecord, catcherTypeId)
                   : ServerCombatManager::SimulateCatch(_battleRecord, catcherTypeId);
}

// The value is kept per rarity, so it follows the opponent that is on the stage at the moment of
// the call.
float BattleController::CatchPity() const {
    return InstancePlayer::Current()->GetPetCatchPity(static_cast<int>(_opponentPet->InstancePet()->Rarity()));
}

// isRetry is carried into the button, so a retry that failed to go through is sent as a retry
// again and not as a first throw.
void BattleController::ShowCatchError(bool isRetry) {
    _pageBattle->BattleRouletteView()->UseSpinSpeed = false;
    _pageBattle->HideCatchUi();
    const DialogueOptions options{
        .Primary = {.Label = "Throw Again", .Callback = {this, [this, isRetry] { ThrowAgain(isRetry); }}},
        .Secondary = {.Label = "Leave", .Callback = {this, [this] { Exit(false); }}},
    };
    MainAppDialogues::ShowGenericDialogue("Error", "The ball could not be thrown.", options);
}

Task<> BattleController::RecordDoCatchRoulette(Step step) {
    // Requires a verdict on the record. The copy keeps the answer unchanged through the
    // animation's wait.
    const SCatch answer = _battleRecord->SCatch.value();
    const Ref<RouletteOption> ball = StopWheelOnBall(answer.BallRarity);
    const auto& slot = ball->InstanceRouletteItem;
    // The slot is empty when StopWheelOnBall found no matching slice; rarity and picture then come
    // from the answer itself.
    const int rarity = slot ? slot->DRouletteItem()->IValue() : answer.BallRarity;
    const std::string sprite = slot ? slot->LargeIconAddress() : CatcherIconAddress(rarity);

    _throwSfx->Play();
    co_await _catchPetBallAnimation->DoCatchAnimationAsync(rarity, _pageBattle, step->CatchSuccess, sprite, _beamSfx,
                                                           _shineSfx, PageBattle::RandomThrowAngle());
    _playback.Token().ThrowIfCancelled();

    if (step->CatchSuccess) {
        PageManager::Instance().OpenSimpleZorvalaPage<PageBattleSuccess>(
            {.Pet = _opponentPet->InstancePet(), .Callback = ExitOfCatch(step), .RouletteOption = ball},
            PageLayer::Overlay);
    } else if (answer.CatchMultiplierLeft > 0) {
        ServerCombatManager::AddPreCatchAction(_battleRecord, false);
    } else {
        ShowCatchRetry(ExitOfCatch(step));
    }
}

// Finds the item for the rarity among the wheel's slices, then the slices that show it by its uid.
// An item can fill several slices, and the first is taken. _currentOptions holds only the wheel
// built last, so this must run before another wheel is filled.
Ref<RouletteOption> BattleController::StopWheelOnBall(int ballRarity) {
    BattleRouletteView& wheel = *_pageBattle->BattleRouletteView();
    wheel.UseSpinSpeed = false;
    RouletteItemList balls;
    for (const Ref<RouletteOption>& option : _currentRouletteCatchOptions)
        balls.push_back(option->InstanceRouletteItem);
    const auto ball = InstanceRouletteItemGroup(balls).GetItemBySkillId(ballRarity);
    if (const auto slices = ball ? _currentOptions.find(ball->Uid()) : _currentOptions.end();
        slices != _currentOptions.end()) {
        const Ref<RouletteOption> option = slices->second.front();
        // A duration of 0 puts the wheel on the slice at once, since the thrown ball is what the
        // player watches.
        wheel.SpinToIndex(wheel.GetIndexOf(option), {.Duration = 0, .AdditionalSpin = 0, .FakeSpin = true});
        return option;
    }

    // A catcher item can be of a rarity that the wheel does not have.
    const Ref<Sprite> icon = World::Get<Assets>().LoadSprite(CatcherIconAddress(ballRarity));
    const auto option = MakeRef<RouletteOption>();
    option->OptionItem = RouletteOptionItem{icon, icon};
    return option;
}

// A script's exit goes before the usual one. Otherwise a battle with a fight before the catch
// leaves with true, to check for a new unlock, and one whose data says CatchOnly leaves with
// false.
Callback<> BattleController::ExitOfCatch(const Step& step) {
    if (step->CustomExitAction) return {this, step->CustomExitAction};
    return {this, [this] { Exit(!_battle->CatchOnly); }};
}

void BattleController::ShowCatchRetry(Callback<> exit) {
    PageBattleCatchRetryParam offer;
    offer.ShowRetry = true;
    offer.OpponentPet = _opponentPet->InstancePet();
    // The page hands this count back when retry is clicked, and the cost is worked out from it.
    offer.RetryCount = _battleRecord->SCatch->CurrentRetry;
    offer.MiniGame = _battle->MiniGame;
    offer.RetryClicked = {this, &BattleController::RecordOnRetryCatchClicked};
    offer.ExitClicked = [exit] { exit(); };
    offer.OldPityValue = _battleRecord->OldPityChance;
    offer.NewPityValue = _battleRecord->NewPityChance;
    PageManager::Instance().OpenPage<PageBattleCatchRetry>(offer, PageLayer::Overlay);
}

// The cost is only checked here, not taken. If it cannot be met, the page stays open and its click
// is reset, so the player can try again or leave.
void BattleController::RecordOnRetryCatchClicked(PageBattleCatchRetryParam::Model retryPage) {
    const auto cost = ServerCombatManager::GetCatchRetryCost(retryPage->Data.RetryCount);
    if (!ZorvalaResourceManager::Instance().HasSufficientResource(cost)) {
        MainAppDialogues::ShowGenericDialogue("Error", "insufficient resource", "Close");
        if (const auto page = retryPage->Page().As<PageBattleCatchRetry>()) page->ResetClicked();
        return;
    }
    PageManager::Instance().ClosePage(retryPage);
    _catchBall->Reset();
    ThrowAgain(true);
}

// The step has to be added first: at the end of the record, DoNextRecordStep would find nothing to
// play.
void BattleController::ThrowAgain(bool isRetry) {
    ServerCombatManager::AddPreCatchAction(_battleRecord, isRetry);
    DoNextRecordStep();
}

}  // namespace Zorvala
