/*
 * Ends a battle: adds closing steps to the record of a won adventure, opens the result page that
 * fits the mission type and takes the player out of the scene. The record playback calls in here
 * when one side is dead or the battle phase ends. Most result pages get PlainExit as their
 * callback, while the trial page is waited for; both ways arrive at Exit, which cancels the
 * playback and lets LeaveScene choose the destination. A dungeon retry goes straight to a new
 * battle instead.
 */
#include "Game/Common/Rewards/PageCollectResourceParam.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Pages/PageBattleDefeated.h"
#include "Game/Modules/Battle/Pages/PageBattleSuccess.h"
#include "Game/Modules/Battle/Pages/PageBattleTrialSuccess.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Battle/Scene/BattlePetView.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/IAP/ZorvalaAdsManager.h"
#include "Schema/Tables/DDailyDungeon.h"
#include "Schema/Tables/DDiscoveryPet.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DMonster.h"
#include "Schema/Tables/DRaid.h"

namespace Zorvala {

// The end of a battle: its result pages, and the way back to where it started.

void BattleController::RecordEndBattle() {
    // Runs as the PhaseBattleEnd step of the playback. DoNextRecordStep reads the step count
    // afresh each time, so steps added to the record's end here are still played.
    if (!_battleRecord->PlayerWon || _battle->MissionType != MissionType::Adventure) return;

    // A pet without a discovery row brings no reward step, but the pre-catch step below is added
    // either way.
    if (const DDiscoveryPet* row = DDiscoveryPet::GetEntityByKeyPetId(_opponentPet->InstancePet()->PetId())) {
        std::vector<SRewardDisplay> rewards;
        for (const std::string& reward : row->RRewards()) rewards.push_back({.Reward = reward});
        ServerCombatManager::AddBattleSuccessRewardAction(_battleRecord, std::move(rewards));
    }
    ServerCombatManager::AddPreCatchAction(_battleRecord, false);
}

Task<> BattleController::RecordBattleSuccess() {
    Log("BattleSuccess");
    ClearAllStatusEffectVfx();

    // Only the dungeon task is handed back, so the playback waits for its request and page. The
    // raid page opens at once, and the trial task is let go because it lasts until its page is
    // closed. An adventure shows no page here and the playback simply goes on.
    if (_battle->MissionType == MissionType::Dungeon) return ShowDungeonSuccess();
    if (_battle->MissionType == MissionType::Raid) ShowRaidSuccess();
    if (_battle->MissionType == MissionType::Trials) ShowTrialSuccess().Forget();
    return {};
}

void BattleController::RecordShowBattleFail() {
    ClearAllStatusEffectVfx();
    HideOverUiLayer();
    // The call is not awaited, so the defeat page opens without waiting for an answer. PlayerDead
    // does not lead to a next step; the page's callback is the way on from here.
    if (_battle->MissionType == MissionType::Trials) TrialManager::Instance().ApiFailTrial().Forget();
    PageManager::Instance().OpenSimpleZorvalaPage<PageBattleDefeated>(PlainExit(), PageLayer::Overlay);
}

// The playback awaits this task, so the next step starts only after it has finished.
Task<> BattleController::ShowSuccessRewards(const Step& step) {
    HideOverUiLayer();
    return PageManager::Instance().ShowCollectResourcesAsync(
        {.Resources = RewardDisplay::FromRecords(step->Rewards), .TitleType = CollectResourceTitleType::BossClear});
}

void BattleController::ShowRaidSuccess() {
    PageManager::Instance().OpenSimpleZorvalaPage<PageBattleSuccess>(
        {.Callback = PlainExit(), .Resources = _battle->InstanceRaid->GetRewardsForLevel(_battle->Level)},
        PageLayer::Overlay);
}

Task<> BattleController::ShowTrialSuccess() {
    HideOverUiLayer();
    const PageHandle page = PageManager::Instance().OpenSimpleZorvalaPage<PageBattleTrialSuccess>(
        {MakeRef<InstanceMonsterTrial>(_battleRecord->TrialMonsterId), _battleRecord}, PageLayer::Overlay);
    // The wait hangs on the playback token, so leaving the battle by another way ends it.
    co_await PageManager::WaitUntilPageIsRemoved(page, _playback.Token());
    Exit(false);
}

Task<> BattleController::ShowDungeonSuccess() {
    const auto result = co_await DungeonManager::Instance().ApiCompleteDungeon(
        _battle->InstanceDungeon, _battle->Level, _battle->DungeonUsageType, _playerPet->InstancePet()->PetId());
    // The battle may have been left while the request ran; without this check a result page would
    // open over the next scene.
    _playback.Token().ThrowIfCancelled();
    // Without a result there are no rewards to show, so the battle is left without a page.
    if (!result) co_return Exit(false);

    PageBattleSuccessParam victory{.Callback = PlainExit(),
                                   .Dungeon = _battle->InstanceDungeon,
                                   .RetryCallback = {this, &BattleController::RetryClickAsync}};
    for (const auto& reward : RewardDisplay::FromRecords(result->Rewards))
        victory.Resources.push_back(reward->Resource());
    PageManager::Instance().OpenSimpleZorvalaPage<PageBattleSuccess>(victory, PageLayer::Overlay);
}

Task<> BattleController::RetryClickAsync() {
    const Ref<InstanceDungeon> dungeon = _battle->InstanceDungeon;
    // A key skips the ad. Without a key the ad has to succeed first; if it does not, the error
    // gets this same method as its callback, so the player can try again.
    if (!dungeon->HasKey() &&
        !co_await ZorvalaAdsManager::Instance().PlayAds(dungeon->DDailyDungeon()->SRewardedAdPlacement())) {
        MainApp::Instance().ShowAdsLoadError({this, &BattleController::RetryClickAsync});
        co_return;
    }
    // With a key in hand the new battle is entered as Key, and with none, after the ad, as Ad. The
    // level stays the same.
    const auto usage = dungeon->HasKey() ? DailyDungeonUsageType::Key : DailyDungeonUsageType::Ad;
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(dungeon, _battle->Level, usage), true);
}

Callback<> BattleController::PlainExit() {
    return {this, [this] { Exit(false); }};
}

void BattleController::Exit(bool checkNewUnlock) {
    // Exit cancels the playback itself, so a second call, say from another callback, stops here
    // and the scene is left only once.
    if (_playback.IsCancelled()) return;

    const std::optional<int> unlockedMachineId = checkNewUnlock ? ActivateUnlockedMachine() : std::nullopt;
    _processBattleState = false;
    // Cancelled before the scene changes, so that waits and hooks tied to the token do not carry
    // on into the next scene.
    _playback.Cancel();
    HideOverUiLayer();
    LeaveScene(unlockedMachineId);
    BattleExitEvt();
}

// Makes the highest unlocked machine active if this battle's monster is the boss that unlocks it,
// and returns its id. If the boss pet id is 12, a battle against pet 12 returns the machine, while
// one against pet 13 changes nothing and returns empty. Victory is not checked here; the flag
// given to Exit decides whether to ask.
std::optional<int> BattleController::ActivateUnlockedMachine() const {
    GachaponInventory& machines = GachaponInventory::Instance();
    const auto newest = machines.HighestUnlockGachapon();
    if (!newest || newest->IsHidden() || newest->DGachapon()->IUnlockBossPetId() != _battle->Monster->PetId())
        return {};

    machines.SetActive(newest);
    return newest->GachaponId();
}

void BattleController::LeaveScene(std::optional<int> unlockedMachineId) const {
    MainApp& app = MainApp::Instance();
    switch (_battle->MissionType) {
        case MissionType::Adventure:
            // Only an adventure makes use of the unlocked machine; the other missions ignore the
            // id.
            return unlockedMachineId ? app.ExitToLobbyWithGachaponUnlock(*unlockedMachineId) : app.ExitToLobby();
        case MissionType::Raid:
            return app.GoToDiscovery(_battle->InstanceRaid->DRaid()->IRaidId());
        case MissionType::Trials:
            return app.ExitToLobbyFromTrialBattle(_battle->Monster->DMonster()->IMonsterId());
        case MissionType::Dungeon:
            return app.ExitToLobbyFromDungeonBattle(_battle->InstanceDungeon);
        default:
            return;
    }
}

}  // namespace Zorvala
