/*
 * Opens pages and a battle in a running game, then reads the audio's own record to check what was
 * heard. The first test walks a table of page, sound and opener, and looks for the sound only in
 * the part of the history that grew since the opener ran. The second starts a battle and asks
 * which music is current. Both wait for the page and then let some game time pass before they
 * judge, since a sound that starts late would otherwise be missed.
 */
#include <functional>

#include "Base/Text.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Core/PageManager.h"
#include "Game/Core/PageOpening.h"
#include "Game/Core/PageShortcuts.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Achievement/PageAchievementsComplete.h"
#include "Game/Modules/Battle/Pages/PageBattleDefeated.h"
#include "Game/Modules/Battle/Pages/PageBattleTrialSuccess.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Game/Modules/Collection/PageBossAppearAnimation.h"
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"
#include "Game/Modules/MiniGame/PageMiniGameCoinResult.h"
#include "Game/Modules/MiniGame/PageMiniGameFreeRoll.h"
#include "Game/Modules/MiniGame/PageMiniGameIntro.h"
#include "Schema/Tables/DTrialMission.h"
#include "Support/GameTest.h"

namespace Zorvala {

namespace {

using OpeningSounds = GameTest;

// The opponent is the trial's own monster, so the record and the trial that go to the success page
// belong together. The player's side is a pet made on the spot, which need not be in the
// inventory.
Ref<BattleRecord> AWonTrial(Ref<InstanceMonsterTrial> trial) {
    return ServerCombatManager::InitBattle(MakeRef<BattlePet>(MakeRef<InstancePet>(101, 1, 1), BattlePet::kPlayerIndex),
                                           MakeRef<BattlePet>(trial->Monster(), BattlePet::kOpponentIndex));
}

// These pages show what they show in silence: a sound of their own on opening is not theirs to play. The
// announcements of a new feature follow the teaser's own unlock sound, which is the one the unlock makes.
TEST_F(OpeningSounds, PagesThatOnlyShowPlayNoSoundOfTheirOwnWhenTheyOpen) {
    // Page must be the name of the page that Open brings up, since the loop waits for it by that
    // name. A row rules out its one Sound only; other sounds may play while the page opens.
    const struct {
        const char* Page;
        const char* Sound;
        std::function<void()> Open;
    } cases[] = {
        {"PageBossAppearAnimation", "sfx_boss_appear",
         [] {
             PageOpening::OpenSimpleZorvalaPage<PageBossAppearAnimation>(PetInventory::Instance().GetPet(106),
                                                                         PageLayer::Overlay);
         }},
        {"PageMiniGameIntro", "sfx_minigame_intro",
         [] { PageManager::Instance().OpenPage<PageMiniGameIntro>(PageMiniGameIntroParam{}, PageLayer::Overlay); }},
        {"PageMiniGameCoinResult", "sfx_coins",
         [] {
             PageManager::Instance().OpenPage<PageMiniGameCoinResult>({.TotalCoin = 500, .HideAds = true},
                                                                      PageLayer::Overlay);
         }},
        {"PageBattleDefeated", "sfx_defeat",
         [] { PageOpening::OpenSimpleZorvalaPage<PageBattleDefeated>(Callback<>(), PageLayer::Overlay); }},
        {"PageBattleTrialSuccess", "sfx_victory",
         [] {
             // front() needs the trial table to hold at least one row.
             const auto trial = MakeRef<InstanceMonsterTrial>(DTrialMission::All().front()->IMonsterId());
             PageOpening::OpenSimpleZorvalaPage<PageBattleTrialSuccess>({trial, AWonTrial(trial)}, PageLayer::Overlay);
         }},
        {"PageFeatureUnlock", "sfx_unlock",
         [] { PageOpening::OpenSimpleZorvalaPage<PageFeatureUnlock>(FeatureUnlockType::Lottery, PageLayer::Overlay); }},
        {"PageFeatureUnlockBossFight", "sfx_unlock",
         [] { PageOpening::OpenPage<PageFeatureUnlockBossFight>(PageLayer::Overlay); }},
        {"PageFeatureUnlockDailyDungeon", "sfx_unlock",
         [] { PageOpening::OpenPage<PageFeatureUnlockDailyDungeon>(PageLayer::Overlay); }},
        {"PageStarMilestoneAnimation", "sfx_unlock", [] { PageShortcuts::TestStarMilestoneAnimation(); }},
        {"PageStarQuestAnimation", "sfx_reward", PageShortcuts::TestStarQuestAnimation},
        {"PageAchievementsComplete", "sfx_cheer",
         [] {
             PageOpening::OpenSimpleZorvalaPage<PageAchievementsComplete>(
                 AchievementManager::Instance().GetClaimableAllTimeAchievements(), PageLayer::Overlay);
         }},
        {"PageCollectResource", "sfx_reward", PageShortcuts::TestCollectResource},
        {"PageCollectResourceQuick", "sfx_capsule_open", PageShortcuts::TestCollectResourceQuick},
        {"PageMiniGameFreeRoll", "sfx_free_roll",
         [] { PageOpening::OpenPage<PageMiniGameFreeRoll>({}, PageLayer::Overlay); }},
    };
    // Bound by reference, because the slice below counts on this list growing as sounds play.
    const auto& sounds = World::Get<Audio>().History();
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Page);
        // Marked before the opener runs, so that a sound played within the opening call counts and
        // those of earlier rows do not. With 7 entries here and 9 later, the slice holds entries 7
        // and 8.
        const size_t before = sounds.size();
        each.Open();
        game.WaitForPage(each.Page);
        // The page can be found before its animation has run, so a sound set off up to a second
        // and a half later is caught too.
        game.Seconds(1.5f);
        const std::vector<std::string> played(sounds.begin() + static_cast<std::ptrdiff_t>(before), sounds.end());
        EXPECT_EQ(std::ranges::count(played, each.Sound), 0) << Join(played, ", ");
        // Each row starts again from the lobby; otherwise the pages would pile up and a page left
        // open could still play into the next row's slice.
        PageManager::Instance().CloseAllPagesUntilLobby();
        game.Settle();
    }
}

// The scene is waited for first, then its page, then two more seconds, so that music started by
// any of these steps would be current by the time of the check.
TEST_F(OpeningSounds, ABattleBringsNoMusicOfItsOwn) {
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(106, 1, 1))));
    game.Until("the battle", [] { return World::Get<Scenes>().ActiveScene() == "BattleScene"; });
    game.WaitForPage("PageBattle");
    game.Seconds(2);
    EXPECT_EQ(World::Get<Audio>().CurrentMusic(), "");
}

}  // namespace

}  // namespace Zorvala
