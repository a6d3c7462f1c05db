/*
 * Runs the boss tutorial as one chain of coroutines: lobby, announcement, battle scene, pet
 * selection, then a scripted fight. The fight is not simulated live; AddFight and
 * AddRewardsAndCatch write its steps into a BattleRecord, and playback starts once the record is
 * complete. EnterBattleAsync sets _battle, which the later steps depend on, so it has to succeed
 * before they run. Input is blocked while scenes and panels move, and released before the player
 * is asked to tap.
 */
#include "Game/Modules/Tutorial/BossBattleTutorialPlayer.h"

#include "Game/Common/Views/PetGridListItemView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Adventure/PageBossMissionDetail.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Pages/PagePetSelection.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DDiscoveryPet.h"

namespace Zorvala {

namespace {

constexpr int kTutorialPetId = 105;
constexpr int kStageId = 1;
constexpr float kScrollSeconds = 0.2f;
constexpr int kBeforeCatchMs = 600;
constexpr int kCatchGroupId = 1;
constexpr int kBallRarity = 2;

// Where the wheels are made to land.
constexpr int kPlayerAttackItem = 10030;
constexpr int kBossAttackItem = 10000;
constexpr int kBlockItem = 20030;
constexpr int kEvadeItem = 30030;
constexpr int kNoItem = 0;
constexpr int kNoSkill = -1;
/// A boss that still stands after the player's blow in this turn falls all the same.
constexpr int kMostTurns = 10;

Ref<BattleAction> AddStep(const Ref<BattleRecord>& record, ActionType type) {
    const auto step = MakeRef<BattleAction>(type);
    record->AddStep(step);
    return step;
}

// Opens the turn: the PhaseTurn step carries the number, and the boss's answer in AddBossAttack
// belongs to the same turn without adding another.
void AddPlayerAttack(const Ref<BattleRecord>& record, int turn) {
    AddStep(record, ActionType::PhaseTurn)->Turn = turn;
    AddStep(record, ActionType::PhasePlayerAttack);
    ServerCombatManager::AddPhaseAction(record, true, turn, kPlayerAttackItem, kNoItem, kNoSkill, kNoSkill);
}

/// The player takes the first blow, and then evades and blocks by turns.
void AddBossAttack(const Ref<BattleRecord>& record, int turn) {
    const bool evades = turn % 2 == 0;
    // Turn 1 gives kNoItem, turn 2 kEvadeItem, turn 3 kBlockItem. The evades flag passed below has
    // to agree with the item chosen here.
    const int defendItem = turn == 1 ? kNoItem : evades ? kEvadeItem : kBlockItem;
    AddStep(record, ActionType::PhasePlayerDefend);
    ServerCombatManager::AddPhaseAction(record, false, turn, kBossAttackItem, defendItem, kNoSkill, kNoSkill, evades);
}

int PetIdOf(const Ref<BattlePet>& fighter) {
    return fighter->InstancePet()->TypeId();
}

}  // namespace

Task<> BossBattleTutorialPlayer::StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet) {
    if (Instance()) co_return MainApp::Log("Boss Battle Tutorial is already in progress.");
    if (!BeginInLobby()) co_return MainApp::LogError("Unable to continue battle tutorial without lobby page");
    // Looked up before the first page opens, so that without a boss nothing is announced.
    const Ref<InstancePet> boss = GachaponInventory::Instance().GetUpcomingBoss();
    if (!boss) co_return;

    co_await TutorialManager::CloseAllPageUntilLobby();
    co_await PageManager::WaitUntilPageTransitedInOut(
        PageManager::Instance().OpenPage<PageFeatureUnlockBossFight>(PageLayer::Overlay));
    co_await TutorialManager::ShowBossAppearAnimation(showBossAppearAnimationPet);
    co_await PointToBossAsync();
    if (!co_await EnterBattleAsync(boss)) co_return;

    co_await TutorialManager::ShowFullScreenDialogueAsync(
        "This Drovalin has lost its way! <color=#fa620f>Defeat</color> it and bring it back to the light!",
        "12_This Drovalin has lost its way! Defeat it and back it back to the light!");
    // EnterBattleAsync hid the battle menu, so it is shown again when the script cannot go on.
    if (!co_await SelectPetAsync()) co_return _battle->PageBattle()->ShowMenu(true);
    co_await PlayBattleAsync();
}

Task<> BossBattleTutorialPlayer::PointToBossAsync() {
    co_await TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainLeftMenuView->BossIconHolder);
    const auto detail = co_await PageManager::WaitUntilPageTransitedIn<PageBossMissionDetail>(
        PageManager::Instance().OpenPage<PageBossMissionDetail>(PageLayer::Overlay));
    // A missing page skips just this pointer; StartTutorialAsync enters the battle in either case.
    if (detail) co_await TutorialManager::ShowSimpleMaskedPointerTap(detail->BattleButtonRect);
}

Task<bool> BossBattleTutorialPlayer::EnterBattleAsync(Ref<InstancePet> boss) {
    const ScopeGuard blocker = BlockInput();
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(kStageId, InstanceMonster::FromPet(boss)));
    // Both conditions matter: the scene must have finished changing and the pages must be at rest
    // before the battle's controller and pages are looked up.
    co_await WaitUntil([] { return !MainApp::Instance().IsSceneInTransit() && PageManager::Instance().IsIdle(); });

    _battle = BattleController::Instance();
    // The later steps use these pages without testing them again, so all three are checked here.
    if (!_battle || !_battle->PageBattle() || !_battle->PagePetSelection()) co_return false;
    _battle->PageBattle()->ShowMenu(false);
    co_return true;
}

Task<bool> BossBattleTutorialPlayer::SelectPetAsync() {
    const Ref<PagePetSelection> selection = _battle->PagePetSelection();
    co_await TutorialManager::ShowSimpleMaskedPointerTap(_battle->PageBattle()->SelectPetButtonRect);

    // Held while the panel opens and scrolls, so that a touch cannot move the list away from the
    // cell about to be pointed at.
    ScopeGuard blocker = BlockInput();
    co_await _battle->ShowPetSelectionPanelAsync();
    if (!selection->GetBattleTutorialPetRect(kTutorialPetId))
        co_await selection->ScrollTo(kTutorialPetId, kScrollSeconds);
    // Asked for again because scrolling may have brought the cell into view. If it is still
    // absent, the guard lets go of the input on return.
    const Ref<PetGridListItemView> cell = selection->GetBattleTutorialPetRect(kTutorialPetId);
    if (!cell) co_return false;
    blocker.Release();

    co_await TutorialManager::ShowSimpleMaskedPointerTap(cell->SelectionRect, {.Opacity = _overlayOpacity});
    _battle->OnPetSelected(PetInventory::Instance().GetPet(kTutorialPetId));

    // Blocked once more until the panel has closed, now that the choice is made.
    blocker = BlockInput();
    // Subscribed before ClosePanel, so that the event is not missed even if it fires during that
    // call.
    selection->OnPanelClosedEvt.Add(this, [this] { _isPanelClosed = true; });
    selection->ClosePanel();
    co_await WaitUntil([this] { return _isPanelClosed; }, selection->Lifetime());
    co_return true;
}

Task<> BossBattleTutorialPlayer::PlayBattleAsync() {
    co_await TutorialManager::ShowSimpleMaskedPointerTap(_battle->PageBattle()->StartBattleRect);
    // Order matters here: the record comes from StartCustomBattle, is filled to its end, and only
    // then is played.
    const Ref<BattleRecord> record = _battle->StartCustomBattle();
    AddFight(record);
    AddRewardsAndCatch(record);
    _battle->StartRecordPlayback();

    // The change of scene keeps the touches away from the moment the battle is left.
    co_await WaitUntil([this] { return _battle->IsDestroyed() && !MainApp::Instance().IsSceneInTransit(); });
}

void BossBattleTutorialPlayer::AddFight(const Ref<BattleRecord>& record) {
    record->PlayerStartFirst = true;
    AddStep(record, ActionType::PhaseBattleStart);
    record->BattlePetPlayer->SetCanMove(true);
    record->BattlePetOpponent->SetCanMove(true);

    int turn = 1;
    AddPlayerAttack(record, turn);
    // IsDead is read while the steps are being written, not during playback. If the boss falls to
    // the third blow, the player has attacked in turns 1, 2 and 3, the boss in turns 1 and 2, and
    // TurnCount is 3. At the cap there are ten player attacks and nine boss attacks.
    while (!record->BattlePetOpponent->IsDead() && turn < kMostTurns) {
        AddBossAttack(record, turn);
        AddPlayerAttack(record, ++turn);
    }
    AddStep(record, ActionType::OpponentDead);
    record->TurnCount = turn;
    record->PlayerWon = true;
}

void BossBattleTutorialPlayer::AddRewardsAndCatch(const Ref<BattleRecord>& record) {
    std::vector<SRewardDisplay> rewards;
    // A boss without a row in the table yields an empty reward list, and the success step is still
    // added.
    if (const DDiscoveryPet* row = DDiscoveryPet::GetEntityByKeyPetId(PetIdOf(record->BattlePetOpponent))) {
        for (const std::string& reward : row->RRewards()) rewards.push_back({.Reward = reward});
    }
    ServerCombatManager::AddBattleSuccessRewardAction(record, std::move(rewards));
    // The spin step carries a callback instead of running it here, so the dialogue and the pointer
    // wait until that step is reached.
    ServerCombatManager::AddPreCatchAction(record, false)->CustomSpinAction =
        Callback<Task<>()>(this, &BossBattleTutorialPlayer::PreCatchSpinAction);
}

Task<> BossBattleTutorialPlayer::PreCatchSpinAction() {
    const SCatchRequest request{.UsedPetId = PetIdOf(_battle->Record()->BattlePetPlayer),
                                .PetId = PetIdOf(_battle->Record()->BattlePetOpponent)};
    ScopeGuard blocker = BlockInput();
    // A boss already among the player's defeated ones is not sent to the server again; the staged
    // catch below is set up regardless.
    if (!InstancePlayer::Current()->DefeatedBosses().contains(request.PetId)) {
        co_await APIManager::Instance().DoServerCall([request](APIManager& api) { return api.CatchPet(request); },
                                                     "PreCatchSpinAction");
    }
    _battle->SetFakeCatch(true, false, kCatchGroupId, kBallRarity);
    co_await Delay(kBeforeCatchMs);
    // The full-screen dialogue and the catch pointer need the player's touch, so the block ends
    // before them.
    blocker.Release();

    co_await TutorialManager::ShowFullScreenDialogueAsync(
        "Let's <color=#fa620f>Catch</color> this lost Drovalin and restore its true spirit!",
        "13_Let’s Catch this lost Drovalin and restore its true spirit!");
    co_await TutorialManager::ShowSimpleMaskedPointerTap(_battle->PageBattle()->CatchButtonRect,
                                                         {.Opacity = _overlayOpacity});
}

}  // namespace Zorvala
