/*
 * Plays a battle record one step at a time and runs the roulette wheels of its turns.
 * DoNextRecordStep starts DoBattleAction, which runs the step's hooks around ShowStep and then,
 * for most types, calls DoNextRecordStep again. The results are already in the steps, so a wheel
 * only turns to the slice that shows its result. Waits and hooks share the playback token; once
 * that is cancelled, they throw or end and no further step begins.
 */
#include "Base/Format.h"
#include "Engine/Core/Wait.h"
#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Data/Skill.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Hud/BattleTitleAnimationView.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Battle/Scene/BattleCamera.h"

namespace Zorvala {

// The playback of a battle record, step by step, and the wheels of its turns.

namespace {

// Half a second, used before a wheel can be spun and again after the disabled notice.
constexpr int kWheelPauseMilliseconds = 500;

/// The others end the playback, or go on with it themselves.
bool LeadsToNextStep(ActionType type) {
    // OpponentDead is not in this list, so the playback goes on after a win and reaches any steps
    // that follow.
    return type != ActionType::PlayerDead && type != ActionType::DoNormalAttack &&
           type != ActionType::CustomAsyncAction;
}

}  // namespace

void BattleController::StartRecordPlayback() {
    Log(Format("StartRecordPlayback {0}", _currentRecordIndex));
    // One before the first step, since DoNextRecordStep raises the index before it reads: -1
    // becomes 0.
    _currentRecordIndex = -1;
    DoNextRecordStep();
}

void BattleController::DoNextRecordStep() {
    // With three steps, index 2 is the last: 2 + 1 >= 3 ends the playback quietly. The count is
    // not cached, so steps added while the playback runs are included.
    if (_playback.IsCancelled() || _currentRecordIndex + 1 >= _battleRecord->StepCount()) return;

    const Step step = _battleRecord->GetAction(++_currentRecordIndex);
    Log(Format("RecordStep {0} {1}", _currentRecordIndex, step->ActionType));
    // Not awaited, so steps do not nest inside each other. The step is passed by value, because
    // the coroutine goes on after this function has returned.
    DoBattleAction(step).Forget();
}

Task<> BattleController::Pause(int milliseconds) const {
    return Delay(milliseconds, _playback.Token());
}

Task<> BattleController::PauseUntil(std::function<bool()> condition) const {
    return WaitUntil(std::move(condition), _playback.Token());
}

Task<> BattleController::RunHook(BattleAction::Hook hook) {
    // The token is checked on both sides of the hook: before, so that no hook starts in a battle
    // already left, and after, because the battle can be left while the hook runs. The throw also
    // keeps DoBattleAction from reaching the next step. An empty hook is allowed.
    _playback.Token().ThrowIfCancelled();
    if (hook) co_await hook();
    _playback.Token().ThrowIfCancelled();
}

Task<> BattleController::DoBattleAction(Step step) {
    co_await RunHook(step->PreAction);
    // A step of type None consists of its PreAction alone: no PostAction follows and nothing here
    // moves on to the next step.
    if (step->ActionType == ActionType::None) co_return;

    co_await ShowStep(step);
    co_await RunHook(step->PostAction);
    if (LeadsToNextStep(step->ActionType)) DoNextRecordStep();
}

Task<> BattleController::ShowStep(Step step) {
    // Fetched for every type of step, so the battle page has to exist before the playback starts.
    BattleTitleAnimationView& titles = *_pageBattle->TitleAnimationView();
    switch (step->ActionType) {
        case ActionType::PhaseBattleStart:
            Log("DoStartBattle");
            _pageBattle->HideStartButton();
            return titles.PlayBattleStartAnimationAsync();
        case ActionType::PhaseTurn:
            SetTurnCount(step->Turn);
            return {};
        case ActionType::PhasePlayerAttack:
            return titles.PlayAttackAnimationAsync();
        case ActionType::PhasePlayerDefend:
            return titles.PlayDefendAnimationAsync();
        case ActionType::PhaseBattleEnd:
            RecordEndBattle();
            return {};
        case ActionType::RouletteAttack:
            return RecordDoRoulette(step, true);
        case ActionType::RouletteDefend:
            return RecordDoRoulette(step, false);
        case ActionType::RoulettePreCatch:
            return RecordDoPreCatchRoulette(step);
        case ActionType::RouletteCatch:
            return RecordDoCatchRoulette(step);
        case ActionType::PlayerDead:
            RecordShowBattleFail();
            return {};
        case ActionType::OpponentDead:
            return RecordBattleSuccess();
        case ActionType::DoNormalAttack:
            // Not awaited, so PostAction runs while the attack may still be going on.
            // LeadsToNextStep leaves this type out, and the attack has to continue the playback
            // itself.
            RecordNormalAttack(step).Forget();
            return {};
        case ActionType::DoSkill: {
            const auto skill = MakeRef<Skill>(step->SkillId);
            return step->IsPlayer ? titles.PlayPlayerSkillAnimation(skill) : titles.PlayOpponentSkillAnimation(skill);
        }
        case ActionType::ShowBattleSuccessRewards:
            return ShowSuccessRewards(step);
        case ActionType::CustomAsyncAction:
            return step->CustomAsyncAction(step);
        default:
            return RecordDoSimpleAction(step);
    }
}

// Repeats the items in order until the wheel is full. If kWheelSlices were 8, three items would
// fill it as 0 1 2 0 1 2 0 1. One Uid can therefore own several slices, which is why
// _currentOptions keeps a list for each. An empty item list gives an empty wheel, and the check in
// the loop also avoids a modulo by zero.
BattleController::OptionList BattleController::CreateRouletteOptionsForView(const RouletteItemList& items) {
    _currentOptions.clear();
    OptionList options;
    for (size_t i = 0; i < kWheelSlices && !items.empty(); ++i) {
        const auto option = options.emplace_back(MakeRef<RouletteOption>());
        option->InstanceRouletteItem = items[i % items.size()];
        option->Chance = static_cast<float>(option->InstanceRouletteItem->Weight());
        _currentOptions[option->InstanceRouletteItem->Uid()].push_back(option);
    }
    return options;
}

BattleController::OptionList BattleController::FillWheel(const RouletteItemList& items) {
    const OptionList options = CreateRouletteOptionsForView(items);
    BattleRouletteView& wheel = *_pageBattle->BattleRouletteView();
    wheel.SetEvenlySpacedModels(options);
    // SpinWheelTo counts from the current index, so each newly filled wheel starts from slice 0.
    wheel.SetToIndex(0);
    wheel.ResetSfxCounter();
    return options;
}

Task<> BattleController::RecordDoRoulette(Step step, bool isAttack) {
    Log(isAttack ? "DoRouletteAttack" : "DoRouletteDefend");
    // The camera slides while the wheel is being filled; nothing waits for it.
    _battleCamera->SlideToBattleMode(0.75f).Forget();
    FillWheel(step->RouletteItems);
    co_await Pause(kWheelPauseMilliseconds);

    // The player's result is the attack item when attacking and the defend item when defending;
    // the opponent's is the other one.
    const auto result = isAttack ? step->AttackInstanceRouletteItem : step->DefendInstanceRouletteItem;
    const auto opponentResult = isAttack ? step->DefendInstanceRouletteItem : step->AttackInstanceRouletteItem;
    // A disabled result skips the controls, the spin and AfterSpinAction. A missing result still
    // takes the normal way, with the wheel staying where it is.
    if (result && result->IsDisabled()) {
        _pageBattle->BattleRouletteView()->UseSpinSpeed = false;
        co_await _pageBattle->ShowDisabledUi();
        co_await Pause(kWheelPauseMilliseconds);
    } else {
        co_await WaitForSpinOrder(step, isAttack);
        co_await SpinWheelTo(result);
        co_await RunHook(step->AfterSpinAction);
        _rouletteOptionSfx->Play();
    }

    isAttack ? _pageBattle->HideAttackUi() : _pageBattle->HideDefendUi();
    co_await _pageBattle->TitleAnimationView()->PlayRouletteResultAnimationAsync(result, opponentResult);
}

Task<> BattleController::WaitForSpinOrder(Step step, bool isAttack) {
    const auto showControls = [&](Callback<> onClick) {
        return isAttack ? _pageBattle->ShowAttackUi(onClick) : _pageBattle->ShowDefendUi(onClick);
    };
    // With a custom spin action the controls are shown with an empty callback, and the spin starts
    // when the hook ends, not on a tap.
    if (step->CustomSpinAction) {
        showControls({}).Forget();
        co_await RunHook(step->CustomSpinAction);
    } else {
        // The callback and the condition below hold copies that share one state, so a tap that
        // comes while the controls are still appearing is remembered.
        const Completion<> clicked;
        co_await showControls([clicked] { clicked.Complete(); });
        // Auto battle spins the wheels that come after it is switched on; one already waiting waits for its tap.
        if (_auto) clicked.Complete();
        co_await PauseUntil([clicked] { return clicked.IsDone(); });
    }

    isAttack ? _pageBattle->HideAttackButton() : _pageBattle->HideDefendButton();
    Log(isAttack ? "DoRouletteAttack Attack Clicked" : "DoRouletteDefend Defend Clicked");
}

// Looks for the nearest slice with the result's Uid, going forward from the current one. If
// AdditionalSpin were 1, with 8 slices, the wheel at 2 and the result on 1 and 5, the search tries
// 3, 4 and 5 and stops at count 3, for a spin of 3 * SpinDuration. Each slice is tried once at
// most. With no result or an empty wheel, slices is 0 and the loop, with its modulo, never runs.
Task<> BattleController::SpinWheelTo(Ref<InstanceRouletteItem> result) {
    BattleRouletteView& wheel = *_pageBattle->BattleRouletteView();
    wheel.UseSpinSpeed = false;

    // A result that is on no slice leaves the wheel where it stands.
    const int slices = result ? static_cast<int>(wheel.Data().size()) : 0;
    const int first = wheel.GetCurrentIndex() + AdditionalSpin;
    for (int count = 1; count <= slices; ++count) {
        const int index = (first + count - 1) % slices;
        if (wheel.Data()[index]->InstanceRouletteItem->Uid() != result->Uid()) continue;

        // Captured by value, because this function returns its task before the wheel has stopped.
        const Completion<> stopped;
        wheel.SpinToIndex(index, {.Duration = SpinDuration * count, .AdditionalSpin = 0, .Callback = [stopped] {
                                      stopped.Complete();
                                  }});
        return PauseUntil([stopped] { return stopped.IsDone(); });
    }
    return {};
}

void BattleController::SetTurnCount(int turn) {
    _pageBattle->SetTurnCount(turn, ServerCombatManager::MaxTurnCount);
}

void BattleController::HideTurnCount() {
    _pageBattle->SetTurnCountEmpty();
}

// Writes the wheel's position to the log and returns nothing. Without a page it does nothing.
void BattleController::CurrentIndex() const {
    if (!_pageBattle) return;
    Log(Format("CurrentIndex: {0}", _pageBattle->BattleRouletteView()->GetCurrentIndex()));
}

void BattleController::RollToNext() {
    if (!_pageBattle) return;
    BattleRouletteView& wheel = *_pageBattle->BattleRouletteView();
    const int slices = static_cast<int>(wheel.Data().size());
    if (slices == 0) return;

    wheel.UseSpinSpeed = false;
    // The modulo leads from the last slice back to the first: with 8 slices, 7 goes to 0.
    wheel.SpinToIndex((wheel.GetCurrentIndex() + 1) % slices, {.Duration = SpinDuration, .AdditionalSpin = 0});
}

}  // namespace Zorvala
