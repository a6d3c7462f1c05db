/*
 * Chooses which tutorial follows an unlock. A machine level-up looks up the feature in the growth
 * row of the highest unlocked machine, and a star milestone goes by its type. The first route
 * starts its script and returns at once, while the second hands the task back so that the caller
 * can wait for it. Features without a script of their own share one lock-break animation.
 */
#include "Game/Modules/Tutorial/TutorialManager.h"

#include "Base/Format.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceStarMilestone.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/MainMenu/MainLeftMenuView.h"
#include "Game/Modules/Tutorial/BossBattleTutorialPlayer.h"
#include "Game/Modules/Tutorial/DailyDungeonTutorialPlayer.h"
#include "Game/Modules/Tutorial/RollModeTutorialPlayers.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {

namespace {
constexpr int kAfterBreakMs = 500;
}

FeatureUnlockType TutorialManager::HasGachaponUnlock(const Ref<InstanceGachapon>& gachapon) const {
    // A missing machine or a missing growth row both give None, which the switch below sends to
    // its default case.
    const DGachaponGrowth* growth = gachapon ? gachapon->DGachaponGrowth() : nullptr;
    return growth ? growth->IFeatureUnlock() : FeatureUnlockType::None;
}

void TutorialManager::TriggerTutorialViaGachaponLevelUp(Ref<InstancePet> showBossAppearAnimationPet) {
    // The machine is looked up here and not passed in, so the inventory must already include the
    // new level when this is called.
    const FeatureUnlockType unlock = HasGachaponUnlock(GachaponInventory::Instance().HighestUnlockGachapon());
    MainAppLog::Log(Format("TriggerTutorialViaGachaponLevelUp {0}", unlock));

    switch (unlock) {
        case FeatureUnlockType::BossBattle:
            return MakeRef<BossBattleTutorialPlayer>()->StartTutorialAsync(showBossAppearAnimationPet).Forget();
        case FeatureUnlockType::DailyDungeonGold:
            return MakeRef<DailyDungeonTutorialPlayer>()->StartTutorialAsync(showBossAppearAnimationPet).Forget();
        case FeatureUnlockType::EventLeaderboard:
            // The leaderboard needs its button locks refreshed first, and then falls through to
            // the same lock-break animation as the cases below.
            MainCanvas()->MainLeftMenuView->UpdateButtonLocks();
            [[fallthrough]];
        case FeatureUnlockType::DailyDungeonRoll:
        case FeatureUnlockType::DailyDungeonClover:
        case FeatureUnlockType::FreeRoll:
        case FeatureUnlockType::MiniGameDiscovery:
        case FeatureUnlockType::MiniGameMatch:
        case FeatureUnlockType::MiniGameSpin:
        case FeatureUnlockType::MiniGamePetFrenzy:
            return StartSimpleLockBreakAnimation(unlock).Forget();
        default:
            // None ends up here too: nothing is played, and only the left menu's unlock state is
            // brought up to date.
            return MainCanvas()->MainLeftMenuView->UpdateUnlockState();
    }
}

Task<> TutorialManager::StartSimpleLockBreakAnimation(FeatureUnlockType unlockType) {
    // The lock breaks first, then comes a pause of half a second, and only then the announcement,
    // which is given the function that restores the button.
    co_await PlayStageUnlockBreakButton(unlockType);
    co_await Delay(kAfterBreakMs);
    co_await ShowFeatureUnlockAnimation(unlockType, &RestoreStageUnlockButton);
}

Task<> TutorialManager::StartMilestoneTutorialAsync(const Ref<InstanceStarMilestone>& instanceStarMilestone) {
    return StartMilestoneTutorialAsync(instanceStarMilestone->StarMilestoneType());
}

Task<> TutorialManager::StartMilestoneTutorialAsync(StarMilestoneType starMilestoneType) {
    // Outside the lobby no script starts, and the milestone is not kept for later here.
    if (!IsLobbyOpen()) return {};
    switch (starMilestoneType) {
        case StarMilestoneType::UnlockDailyLogin:
            return DoDailyLoginTutorial();
        case StarMilestoneType::UnlockDailyQuest:
            return DoDailyQuestTutorial();
        case StarMilestoneType::UnlockPetAlbum:
            return DoPetAlbumTutorial();
        case StarMilestoneType::UnlockEvent:
            return DoEventTutorial();
        case StarMilestoneType::UnlockExchangeShop:
            return DoExchangeShopTutorial();
        case StarMilestoneType::UnlockShop:
            return DoShopTutorial();
        case StarMilestoneType::UnlockSocial:
            return DoSocialTutorial();
        case StarMilestoneType::UnlockLottery:
            return DoLotteryTutorial();
        case StarMilestoneType::UnlockAuto:
            // A milestone has no pet to show. This script ignores the argument, while the
            // multiplier's passes it on to its boss animation.
            return MakeRef<AutoRollTutorialPlayer>()->StartTutorialAsync(nullptr);
        case StarMilestoneType::UnlockRollMultiplier:
            return MakeRef<RollMultiplierTutorialPlayer>()->StartTutorialAsync(nullptr);
        // Milestones that have no tutorial give an empty task, so callers need not tell them
        // apart.
        default:
            return {};
    }
}

}  // namespace Zorvala
