/*
 * Plays the modes beside the machine as a seasoned champion: dungeon, trial, raid and discovery,
 * then a catch that fails and is tried again. The battles go through one helper that picks a pet
 * and switches to automatic fighting, after which each journey waits for the page that should
 * follow. Outcomes and item counts are staged on the back end before the action that uses them,
 * and results are read from the game's data or the back end as well as from the screen.
 */
#include "Backend/Call.h"
#include "Backend/Staging.h"
#include "Champion.h"
#include "Dev/Catching.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Wait.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/InstanceStage.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Adventure/DiscoverySceneController.h"
#include "Game/Modules/Adventure/PageDiscovery.h"
#include "Game/Modules/Adventure/StageManager.h"
#include "Game/Modules/Battle/Pages/PageBattleSuccess.h"
#include "Game/Modules/Dungeon/DungeonManager.h"
#include "Game/Modules/Raid/PageRaidSelection.h"
#include "Game/Modules/Raid/RaidListView.h"
#include "Game/Modules/Raid/RaidManager.h"
#include "Game/Modules/Trials/PageGachaponTrialSelection.h"
#include "Platform/Ads/SandboxAds.h"

namespace Zorvala {

namespace {

/// A champion with one raid pass.
void EnterLobbyAsChampion(Driver& game) {
    // The qualified name reaches the function of the enclosing namespace, which takes the staging
    // as its second argument. Both token counts are set outright, so the raid journey knows that a
    // premium entry cannot be paid.
    Zorvala::EnterLobbyAsChampion(game, [](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::RaidStandardToken, 1);
        Backend::Staging::SetItem(play, ItemType::RaidPremiumToken, 0);
    });
}

// Expects the page before a battle to be open, and returns as soon as the fight runs by itself.
// The caller has to wait for the end of the battle. The half second lets the list of pets come in
// before one is tapped.
void FightOnAuto(Driver& game) {
    game.Tap("SELECT PET");
    game.Seconds(0.5f);
    game.Tap("pet");
    game.Tap("startBattle");
    game.Tap("AUTO");
}

void EnterDiscovery(Driver& game) {
    MainApp::Instance().GoToDiscovery();
    game.WaitForPage("PageDiscovery");
    game.Settle();
}

// Only a row that is on the screen has a view, so the index must be one that shows without
// scrolling.
void TapRaid(Driver& game, int index) {
    const auto list = game.WaitForPage<PageRaidSelection>()->GetNode()->Find("list")->GetComponent<RaidListView>();
    game.Tap(list->GetItemViewIfVisible(index)->Button->GetNode());
}

// Waits until the success page is gone, since a second sweep would otherwise take the page left
// from the first for its own.
void Sweep(Driver& game) {
    game.Tap("sweep");
    game.WaitForPage("PageBattleSuccess");
    game.Tap("Home");
    game.WaitUntilGone("PageBattleSuccess");
}

// Takes the presenter's string without using it, so the function can be set as the presenter
// directly.
Task<SandboxOutcome> WatchAd(std::string) {
    co_return SandboxOutcome::Succeed;
}

}  // namespace

ZORVALA_JOURNEY(Dungeon, "dungeon") {
    EnterLobbyAsChampion(game);
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter(&WatchAd);
    const Ref<InstanceDungeon> dungeon = DungeonManager::Instance().GetAllDungeons().front();
    game.Tap("trials");
    game.Tap("dungeon");
    game.WaitForPage("PageDungeonDetail");
    // Sweeping repeats a level already won, so it must be closed here and open after the battle
    // below.
    game.Expect(!dungeon->CanSweep(1), "no sweep before a win");
    game.Tap("play");
    FightOnAuto(game);
    game.WaitForPage("PageBattleSuccess");
    game.Shot("won");
    game.Tap("Home");
    game.WaitForPage("PageDungeonDetail");
    game.Expect(dungeon->CompletedCount() == 1 && dungeon->CurrentKeyCount() == 1, "the level cleared for one key");

    // Read after the battle, so that only what the two sweeps pay can raise it.
    const int64_t gold = ServerCount(game, ItemType::Gold);
    Sweep(game);
    // Keys are used up before ads. The win left one key and two ads; this sweep takes the key and
    // leaves both ads, and the next one, with no key left, brings the ads from two to one.
    game.Expect(!dungeon->HasKey() && dungeon->CurrentAdsCount() == 2, "the last key to pay before any ad");
    game.Shot("ads");
    Sweep(game);
    game.Expect(dungeon->CurrentAdsCount() == 1, "an ad to pay for the next sweep");
    game.Expect(ServerCount(game, ItemType::Gold) > gold, "the sweeps' gold");
}

ZORVALA_JOURNEY(Trial, "trial") {
    EnterLobbyAsChampion(game);
    game.Tap("trials");
    game.Tap("openTrials");
    // The entry comes from the page's list by position, as its button has no name of its own to
    // tap here.
    game.Tap(game.WaitForPage<PageGachaponTrialSelection>()->GetListItemView(0)->Button->GetNode());
    game.Tap("opponent");
    game.Tap("BATTLE");
    FightOnAuto(game);
    game.WaitForPage("PageBattleTrialSuccess");
    game.Tap("next");
    game.Tap("continue");
    // Rewards may or may not come up on the way back, so they are collected when seen and the loop
    // ends only at the mission's page.
    game.Until("the way back", [&] {
        if (game.FindButton("collect")) game.Tap("collect");
        return game.IsOpen("PageTrialMissionDetail");
    });
    game.Settle();
    game.Shot("back");
    // The detail page lies on top of both selection pages. A battle that dropped them would leave
    // the player without the way back through the lists.
    game.Expect(game.IsOpen("PageGachaponTrialSelection") && game.IsOpen("PageMonsterTrialSelection"),
                "both lists below");
    // A new trial object is built for the question, so the answer does not hang on one that a page
    // still holds.
    game.Expect(MakeRef<InstanceMonsterTrial>(1001)->TrialMissions().front()->Completed(), "the win to count");
}

ZORVALA_JOURNEY(Raid, "raid") {
    EnterLobbyAsChampion(game);
    EnterDiscovery(game);
    game.Tap("Raids");
    // The first raid refuses both ways in: the standard token although one is held, and the
    // premium one because none is. Neither attempt may start a battle.
    TapRaid(game, 0);
    game.Tap("standard");
    game.WaitForText("Unable to enter with standard token today");
    game.Tap("Okay");
    game.Tap("premium");
    game.WaitForText("Out of token");
    game.Tap("Okay");
    game.Tap("close");
    game.WaitUntilGone("PageRaidDetail");

    TapRaid(game, 1);
    game.WaitForText("Difficulty 2");
    // The page opens at difficulty 2, and the step down to 1 is what the check after the battle
    // looks for. Had the page forgotten the choice, it would show 2 again.
    game.Tap("previousLevel");
    game.Tap("standard");
    FightOnAuto(game);
    game.Tap("Home");
    game.WaitForPage("PageRaidDetail");
    game.Shot("back");
    game.Expect(game.Sees("Difficulty 1"), "the difficulty last tried");
    // One token was staged and the raid was entered with it, so a count of at least one means that
    // this entry cost nothing.
    game.Expect(ServerCount(game, ItemType::RaidStandardToken) >= 1, "no token spent");
}

ZORVALA_JOURNEY(Discovery, "discovery") {
    EnterLobbyAsChampion(game);
    Stage(game, [](Backend::Play& play) { Backend::Staging::ForceCatch(play, true); });
    EnterDiscovery(game);
    // Taken before the battle, to be compared with the stage as it stands after the catch: with
    // five at first, four must remain.
    const size_t wildPets = StageManager::Instance().GeneratedStage()->Battles().size();
    game.Seconds(5);
    game.Shot("wild");
    // The first occupied spot is used without asking whether there is one, so the wait above must
    // be long enough for a pet to appear. The same number picks the button that belongs to the
    // spot.
    const int spot = World::Get<Scenes>().FindFirst<DiscoverySceneController>()->OccupiedSpots().begin()->first;
    game.Tap(PageManager::Find<PageDiscovery>()->PetButtons[spot]->GetNode());
    FightOnAuto(game);
    // Rewards of the battle can stand before the catch, so they are collected until the catch
    // button is there.
    game.Until("the catch", [&] {
        if (game.FindButton("collect")) game.Tap("collect");
        return game.FindButton("catch") != nullptr;
    });
    TapCatch(game);
    game.WaitForPage("PageBattleSuccess");
    game.Tap("Home");
    game.WaitForPage("PageLobby");
    game.Settle();

    EnterDiscovery(game);
    game.Expect(StageManager::Instance().GeneratedStage()->Battles().size() == wildPets - 1, "one wild pet fewer");
    game.Tap("stage");
    game.WaitForText("Current");
    game.Tap("tap");
    game.WaitUntilGone("PageStageSelection");
    game.Tap("Back");
    game.WaitForPage("PageLobby");
}

ZORVALA_JOURNEY(CatchRetry, "catch-retry") {
    EnterLobbyAsChampion(game);
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter(&WatchAd);
    Stage(game, [](Backend::Play& play) {
        Backend::Staging::ForceMiniGame(play, MiniGameType::Discovery);
        // The first throw must miss. The result is switched to a hold only once the retry page is
        // open, and before "retry" is tapped, so that the same journey sees both outcomes.
        Backend::Staging::ForceCatch(play, false);
        Backend::Staging::SetItem(play, ItemType::CatchPetToken, 9);
    });
    game.Tap("roll");
    game.WaitForPage("PageMiniGameDiscovery");
    game.Seconds(2);
    game.Tap("start");
    TapCatch(game);
    game.WaitForPage("PageBattleCatchRetry");
    Stage(game, [](Backend::Play& play) { Backend::Staging::ForceCatch(play, true); });
    game.Tap("retry");
    TapCatch(game);
    const auto caught = game.WaitForPage<PageBattleSuccess>();
    const std::string name = caught->Data().Data.Pet->Name();
    // Looks for the name inside each label and not for an equal text, so a name set in the middle
    // of a sentence is found too.
    game.Expect(
        std::ranges::none_of(caught->GetNode()->GetComponentsInChildren<Text>(),
                             [&](const Ref<Text>& label) { return label->Value().find(name) != std::string::npos; }),
        "the caught pet shown in its ball, without its name");
    // Asked after both throws, so a sound from the missed one counts as much as one from the
    // catch.
    game.Expect(std::ranges::none_of(
                    World::Get<Audio>().History(),
                    [](const std::string& sound) { return sound == "sfx_ball_bounce" || sound == "sfx_catch_fail"; }),
                "the ball to fall and burst without sounds of its own");
    game.Tap("Home");
    game.WaitForPage("PageLobby");
}

}  // namespace Zorvala
