/*
 * Plays the tutorials as a player would: the first run up to the lobby, the features that star
 * milestones and machine levels unlock, and the boss fight. FollowPointer, HearRobot and
 * DismissAnnouncement carry out single steps, and the Play functions chain them in the order in
 * which the game shows its pages. They wait for a page to come and mostly for it to go, so a step
 * that is missing or out of order stops the journey. Several journeys stage the account on the
 * server before the lobby loads it. The driver's AroundFrame and network faults are shared state,
 * and whoever sets them clears them again.
 */
#include <set>

#include "Backend/Call.h"
#include "Backend/Staging.h"
#include "Base/Text.h"
#include "Dev/Holdings.h"
#include "Dev/Reach.h"
#include "Dev/Scripts.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Hud/TopMenuView.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/FeatureUnlock/FeatureName.h"
#include "Game/Modules/FeatureUnlock/PageFeatureUnlock.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MainMenu/MainMenuView.h"
#include "Game/Modules/Tutorial/BossBattleTutorialPlayer.h"
#include "Game/Modules/Tutorial/DailyDungeonTutorialPlayer.h"
#include "Game/Modules/Tutorial/InitialTutorialPlayer.h"
#include "Game/Modules/Tutorial/Pages/PageMaskedPointer.h"
#include "Game/Modules/Tutorial/Pages/PageRollTutorialV2.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"
#include "Platform/Http/InProcessHttp.h"

namespace Zorvala {

namespace {

// The pet that the first run's upgrade brings to level 2.
constexpr int kStarterPet = 101;
constexpr int kFirstBoss = 106;
/// Of the 25 that fill the cannon's bar.
constexpr int kFirstAttackTaps = 20;

/// Taps where the pointer shows.
void FollowPointer(Driver& game, const std::string& shot, Driver::Place place = Driver::Place::current()) {
    // The reference is held so that the last wait is about this very pointer. Looking the page up
    // again could find the pointer of the next step.
    const auto pointer = game.WaitForPage<PageMaskedPointer>(place);
    game.Settle(place);
    // While the small robot is still talking, a tap just completes its words. The half second
    // gives a pointer that wrongly took this tap time to go, before the second tap does the real
    // work.
    if (!TutorialManager::CompactRobotClosed()) {
        game.Tap("pointed", place);
        game.Seconds(0.5f);
        game.Expect(!pointer->IsDestroyed(), "the first tap only to complete the robot's words", place);
    }
    game.Shot(shot);
    game.Tap("pointed", place);
    game.Until("the pointer to go", [&] { return pointer->IsDestroyed(); }, 5, place);
}

/// Follows the pointer and expects `seen` while that pointer is still going: what the tap brings does not wait for
/// the pointer to fade.
void FollowPointerSeeing(Driver& game, const std::string& shot, const std::function<bool()>& seen,
                         const std::string& what, Driver::Place place = Driver::Place::current()) {
    Ref<PageMaskedPointer> pointer;
    bool seenWhileGoing = false;
    // Looks at the game after each frame and remembers whether `seen` held while the pointer was
    // still there. `seen` must be false before the tap, since frames from before it count too.
    game.AroundFrame = [&](const std::function<void()>& frame) {
        // The frame has to be run from here, or the game would stand still.
        frame();
        if (!pointer) pointer = PageManager::Find<PageMaskedPointer>();
        seenWhileGoing |= pointer && !pointer->IsDestroyed() && seen();
    };
    FollowPointer(game, shot, place);
    // Cleared before returning, because the function above refers to local variables.
    game.AroundFrame = nullptr;
    game.Expect(seenWhileGoing, what, place);
}

/// The balls resting in the tutorial's machine; a shot ball leaves them.
size_t RestingBalls() {
    // Counts the rigid bodies beneath the machine, so it can be used just while the roll
    // tutorial's page is open.
    return PageManager::Find<PageRollTutorialV2>()
        ->GachaponController->GetNode()
        ->GetComponentsInChildren<RigidBody>()
        .size();
}

/// One tap completes the words, and the next closes the page.
void HearRobot(Driver& game, const std::string& words, Driver::Place place = Driver::Place::current()) {
    const Ref<IPage> dialogue = game.WaitForPage("PageFullscreenRobotDialogue", place);
    // Taken while the page is open, because it is still asked for the end after the page has gone.
    const PageHandle model = dialogue->PageModel();
    game.Expect(game.Sees(words), "the robot to say: " + words, place);
    game.Tap("continue", place);
    game.Tap("continue", place);
    game.Until("the robot to go", [&] { return model->HasEnded(); }, 5, place);
}

void DismissAnnouncement(Driver& game, const std::string& pageClass = "PageFeatureUnlock") {
    game.WaitForPage(pageClass);
    game.Tap("continue");
    // Waits for the page to go, so that a following wait for the same page class does not find the
    // one just closed.
    game.WaitUntilGone(pageClass);
}

void StartMilestone(Driver& game, StarMilestoneType type) {
    // Started directly, so the account needs neither the stars nor a roll for it.
    TutorialManager::Instance().StartMilestoneTutorial(type);
    DismissAnnouncement(game);
}

void EnterLobbyAt(Driver& game, int machineId, int level) {
    const UserLoginResponse account = game.Server().CreateGuest("Learner");
    // Edited before the lobby is entered, so that the game loads the staged account. Skipping the
    // tutorial keeps the first run from getting in the way.
    game.Server().Edit(*account.UserUid, [&](Backend::Play& play) {
        Backend::Staging::SkipTutorial(play);
        Backend::Staging::ReachMachine(play, machineId, level);
    });
    game.EnterLobby(account);
}

void ExpectCounters(Driver& game, int gold, int shield) {
    // The next pointer marks the point at which the script has finished changing its counters.
    game.WaitForPage("PageMaskedPointer");
    const auto bar = PageManager::Find<PageRollTutorialV2>()->TopMenuView;
    game.Expect(bar->GoldAmount == gold && bar->ShieldAmount == shield, "the script's counters");
}

void PlayFirstRolls(Driver& game) {
    HearRobot(game, "to save the Drovalins!");
    // Counted after the robot has gone and before the pointer is tapped, so that a smaller count
    // means the ball has been shot.
    const size_t balls = RestingBalls();
    FollowPointerSeeing(game, "roll", [&] { return RestingBalls() < balls; }, "the ball to fly as the pointer goes");
    FollowPointer(game, "collect");
    // The pet's stars fly to this page's own HUD; the lobby's star button beneath it stays there.
    const Ref<Node> lifted = MainCanvas()->CollectResourceView->GetNode()->Find("lifted");
    for (int frame = 0; frame < 120; ++frame) {
        // Checked on each of the 120 frames, because a button lifted for a moment would be missed
        // by a single look at the end.
        game.Expect(lifted->Children().empty(), "the lobby's star button to stay beneath the page");
        game.Frames(1);
    }
    FollowPointer(game, "gold");
    HearRobot(game, "our Drovalins!");
    ExpectCounters(game, 1000, 0);
    // The level-up page's gold is the script's, as its HUD shows it, before the upgrade and after it.
    std::set<std::string> goldShown;
    // Collects each different text of the gold label over the whole visit to the page, so that a
    // wrong amount shown for one frame is caught too.
    game.AroundFrame = [&](const std::function<void()>& frame) {
        frame();
        const auto upgrade = PageManager::Find<PagePetUpgrade>();
        // The function also runs before the page opens and after it has closed, when there is no
        // label to read.
        if (!upgrade || upgrade->IsDestroyed()) return;
        // Empty until the page starts to come in.
        const std::string& gold = upgrade->GetNode()->Find("gold")->Find("label")->GetComponent<Text>()->Value();
        if (!gold.empty()) goldShown.insert(gold);
    };
    FollowPointer(game, "level-up");
    FollowPointer(game, "upgrade");
    // The watch goes on until the page has gone, since a wrong amount could also show while it
    // closes.
    game.WaitUntilGone("PagePetUpgrade");
    game.AroundFrame = nullptr;
    // Exactly these two values: had the label shown "2,500" for one frame, the set would hold
    // three and the check would fail.
    game.Expect(goldShown == std::set<std::string>{"1,000", "0"},
                "the level-up page to show the script's gold, not " +
                    Join(std::vector<std::string>(goldShown.begin(), goldShown.end()), ", "));
    // The upgrade has used up the script's 1,000 gold; the two pointers that follow bring 1,000
    // again and one shield.
    ExpectCounters(game, 0, 0);
    FollowPointer(game, "more-gold");
    FollowPointer(game, "shield");
    HearRobot(game, "prevents Drovalin");
    ExpectCounters(game, 1000, 1);
}

/// Before the start the cannon's disc waits under the start button: none of it shows around the button.
void ExpectTheStartToCoverTheCannon(Driver& game) {
    const Ref<Node> page = game.WaitForPage("PageMiniGameAttack").As<Component>()->GetNode();
    const Rect start = page->Find("start")->WorldRect();
    // The disc's ring, as the cannon's picture draws it: a radius of 150 and its centre 112 below the middle, of a
    // picture 420 by 520.
    const Rect cannon = page->Find("cannon")->WorldRect();
    // The picture is measured at 420 wide. Drawn 210 wide, the scale is 0.5, which puts the disc's
    // centre 56 below the middle and gives it a radius of 75.
    const float scale = cannon.Width() / 420;
    // Y grows upwards here, so "below the middle" is subtracted.
    const Vec2 centre = cannon.Center() - Vec2{0, 112 * scale};
    const Vec2 reach{150 * scale, 150 * scale};
    const Rect disc{centre - reach, centre + reach};
    // Two opposite corners inside the button mean that the square around the disc is inside, and
    // with it the whole disc.
    game.Expect(start.Contains(disc.Min) && start.Contains(disc.Max),
                "the start button over the whole disc, which shows " +
                    std::to_string(RoundToInt(std::max(disc.Max.Y - start.Max.Y, start.Min.Y - disc.Min.Y))) +
                    " above or below it");
}

void PlayFirstAttack(Driver& game) {
    FollowPointer(game, "attack");
    HearRobot(game, "cleanse corrupted energy");
    game.Settle();
    // Must come before the tap on "START", while the button still lies over the cannon.
    ExpectTheStartToCoverTheCannon(game);
    game.Shot("start");
    game.Tap("START");
    // 20 taps of the 25 that fill the bar are 20 / 25 = 0.8, the "x0.8" expected on the result
    // page.
    for (int tap = 0; tap < kFirstAttackTaps; ++tap) game.Tap("fire");
    game.Shot("fire");
    // The tutorial's made-up result has a tap multiplier of 1, so its tap line is the bar's fill as a factor, at most
    // x1, while the gold is the fixed sum.
    game.WaitForPage("PageMiniGameCoinResult");
    game.Settle();
    game.Expect(game.Sees("5,000") && game.Sees("x0.8"), "the fixed gold beside a tap line of 80%");
    game.Shot("gold-won");
    game.Tap("home");
    HearRobot(game, "Let's continue");
}

void PlayDailyQuest(Driver& game) {
    StartMilestone(game, StarMilestoneType::UnlockDailyQuest);
    FollowPointer(game, "tasks");
    FollowPointer(game, "login-task");
    // The text ends at the slash, so the check does not depend on how many tasks a day has.
    game.WaitForText("completed for today 1/");
    game.Settle();
}

void PlayDailyLogin(Driver& game) {
    StartMilestone(game, StarMilestoneType::UnlockDailyLogin);
    // This page opens by itself after the announcement, with no pointer to follow.
    game.WaitForPage("PageDailyLogins");
}

void PlayEvent(Driver& game) {
    StartMilestone(game, StarMilestoneType::UnlockEvent);
    FollowPointer(game, "event");
    game.WaitForPage("PageEvent");
}

void PlayExchangeShop(Driver& game) {
    StartMilestone(game, StarMilestoneType::UnlockExchangeShop);
    FollowPointer(game, "exchange");
    game.WaitForPage("PageShopExchange");
}

void PlayPetAlbum(Driver& game) {
    StartMilestone(game, StarMilestoneType::UnlockPetAlbum);
    FollowPointer(game, "collection");
    HearRobot(game, "Look inside!");
    FollowPointer(game, "album");
    HearRobot(game, "get Rewarded!");
    // Closing the robot's page must not take the page beneath it along.
    game.Expect(game.IsOpen("PagePetAlbum"), "the album to stay open");
}

void PlaySocial(Driver& game) {
    StartMilestone(game, StarMilestoneType::UnlockSocial);
    FollowPointer(game, "social");
    HearRobot(game, "fellow Trainers");
    game.Expect(game.IsOpen("PageCommunity"), "the community to stay open");
}

void PlayMultiplier(Driver& game) {
    // Noted before the tutorial starts; the check is that the pointer's tap changed it, whatever
    // the next value is.
    const int multiplier = GachaponController::Instance()->CurrentRollMultiplier();
    StartMilestone(game, StarMilestoneType::UnlockRollMultiplier);
    FollowPointer(game, "multiplier");
    game.Settle();
    game.Expect(GachaponController::Instance()->CurrentRollMultiplier() != multiplier, "the next multiplier");
}

void HoldForAutoRoll(Driver& game) {
    // The server's count shows whether a roll has really been made, whatever the lobby displays at
    // the moment.
    const int64_t tokens = ServerCount(game, ItemType::GachaponToken);
    HearRobot(game, "for auto rolling");
    // Half a second is too short and 1.1 seconds is enough, so the limit lies somewhere between
    // the two.
    game.Hold("pointed", 0.5f);
    game.Seconds(1);
    game.Expect(game.IsOpen("PageMaskedPointer"), "a short press not to count");
    game.Hold("pointed", 1.1f);
    // The same stars finish a quest, which is shown first and, like every star quest, switches auto roll off. The
    // taught roll follows once the roll that earned the tutorial has ended.
    game.WaitForPage("PageStarQuestAnimation");
    game.Expect(ServerCount(game, ItemType::GachaponToken) == tokens, "no roll beside the one still being shown");
    game.Tap("continue");
    // A smaller count is enough, so the check does not depend on what the roll costs.
    game.Until("the taught roll", [&] { return ServerCount(game, ItemType::GachaponToken) < tokens; });
    game.Expect(!GachaponController::Instance()->IsAutoRoll(), "auto roll to stay as the star quest left it");
}

}  // namespace

ZORVALA_JOURNEY(FirstRun, "first-run") {
    game.Launch();
    game.Tap("Play as Guest");
    game.Tap("START");
    game.WaitForPage("PageIntroVideo");
    PlayFirstRolls(game);
    PlayFirstAttack(game);

    game.WaitForPage("PageLobby");
    game.Settle();
    game.Shot("lobby");
    game.Expect(!InitialTutorialPlayer::Instance(), "the tutorial to have ended");
    // The tabs of features still locked look like the others; a tap on one tells what opens it.
    for (const char* tab : {"tasks", "social", "collection", "trials"}) {
        const Ref<Node> lock = MainCanvas()->MainMenuView->GetNode()->Find(tab)->Find("lock");
        // A tab may have no lock node at all or one that is switched off; both count as showing no
        // lock.
        game.Expect(!lock || !lock->IsActiveInHierarchy(), std::string("no lock on the tab ") + tab);
    }
    game.Stop();

    game.Launch();
    game.Tap("START");
    game.WaitForPage("PageLobby");
    game.Expect(!game.IsOpen("PageIntroVideo"), "the tutorial not to come back");
    // Read after a restart, so it is the level that was kept and not one that the tutorial's
    // script merely displayed.
    game.Expect(PetInventory::Instance().GetPet(kStarterPet)->CurrentLevel() == 2, "the level-up to have been real");
}

ZORVALA_JOURNEY(BrokenFirstRun, "broken-first-run") {
    game.Launch();
    game.Tap("Play as Guest");
    game.Tap("START");
    game.WaitForPage("PageIntroVideo");
    game.Network().Faults = [](const HttpRequest& request) {
        // Other requests go through untouched, so the upgrade is the one step whose answer is
        // damaged.
        if (request.Url.find("/level") == std::string::npos) return HttpFault{};
        return HttpFault{.Garble = [](HttpResponse& response) { response.Body.resize(response.Body.size() / 2); }};
    };
    // The steps of PlayFirstRolls up to the upgrade, without its checks. The unreadable answer
    // then ends the tutorial, so the lobby follows at once and no further pointer is waited for.
    HearRobot(game, "to save the Drovalins!");
    FollowPointer(game, "roll");
    FollowPointer(game, "collect");
    FollowPointer(game, "gold");
    HearRobot(game, "our Drovalins!");
    FollowPointer(game, "level-up");
    FollowPointer(game, "upgrade");

    game.WaitForPage("PageLobby");
    game.Settle();
    // Comparing the whole stack shows that no page of the broken-off tutorial is left over the
    // lobby.
    game.Expect(game.PageStack() == std::vector<std::string>{"PageLobby"}, "the lobby alone");
    game.Expect(!game.TakeErrors().empty(), "the unreadable answer to be logged");
    game.Network().Faults = {};
    // The level-up took place although its answer could not be read: the game reads the player again by itself, and
    // the HUD must not be left paused for it.
    ExpectHudInStep(game);
}

ZORVALA_JOURNEY(Tutorials, "tutorials") {
    game.EnterLobby();
    // The lottery and the shop have an announcement and no steps after it.
    StartMilestone(game, StarMilestoneType::UnlockLottery);
    StartMilestone(game, StarMilestoneType::UnlockShop);
    PlayDailyQuest(game);
    PlayDailyLogin(game);
    PlayEvent(game);
    PlayExchangeShop(game);
    PlayPetAlbum(game);
    // The album is still open when this starts, so a tutorial also has to find its way from a page
    // that the one before left behind.
    PlaySocial(game);
    PlayMultiplier(game);
}

ZORVALA_JOURNEY(MilestoneTutorial, "milestone-tutorial") {
    const UserLoginResponse account = game.Server().CreateGuest("Learner");
    game.Server().Edit(*account.UserUid, [](Backend::Play& play) {
        Backend::Staging::SkipTutorial(play);
        // Few enough stars that the milestone is still ahead, and near enough that one roll passes
        // it.
        Backend::Staging::ReachStars(play, 24);
        // Claims what those stars have already earned, so that the quest shown later is the one
        // that the roll finishes.
        Backend::Staging::ClaimStarQuests(play);
        // Forced drops make the journey run the same way each time, where chance could leave the
        // stars short of the milestone. The journey rolls twice: here with a tap and later through
        // the long press.
        Backend::Staging::ForceDrop(play, "2:206:1");
        Backend::Staging::ForceDrop(play, "1:1:100");
    });
    game.EnterLobby(account);

    // The pet's stars pass the milestone of the auto roll.
    game.Tap("roll");
    game.Tap("collect");
    game.WaitForPage("PageStarMilestoneAnimation");
    game.Tap("continue");
    DismissAnnouncement(game);
    HoldForAutoRoll(game);
}

// The roll that unlocks the tasks also finishes a star quest, which is claimed while the tutorial's claim of the login
// task is still on its way.
ZORVALA_JOURNEY(TasksTutorialAfterARoll, "tasks-tutorial-after-a-roll") {
    const UserLoginResponse account = game.Server().CreateGuest("Learner");
    game.Server().Edit(*account.UserUid, [](Backend::Play& play) {
        Backend::Staging::SkipTutorial(play);
        Backend::Staging::ReachStars(play, 8);
        Backend::Staging::ClaimStarQuests(play);
        Backend::Staging::ForceDrop(play, "2:206:1");
    });
    game.EnterLobby(account);
    // The day's list has to hold a login task, as its id is taken straight from the search.
    const AchievementList tasks = AchievementManager::Instance().GetDailyAchievements();
    const auto loginTask =
        std::ranges::find(tasks, AchievementCategory::LoginDay, &InstanceAchievement::AchievementCategory);
    const std::string taskClaim = "/achievement/" + std::to_string((*loginTask)->AchievementId());
    game.Network().Faults = [taskClaim](const HttpRequest& request) {
        // Compares the end of the address, because a plain search for "/achievement/1" would also
        // match "/achievement/12". The second of delay keeps the login claim under way while the
        // star quest is claimed.
        return HttpFault{.DelaySeconds = request.Url.ends_with(taskClaim) ? 1.0f : 0};
    };

    game.Tap("roll");
    game.Tap("collect");
    game.WaitForPage("PageStarMilestoneAnimation");
    game.Tap("continue");
    DismissAnnouncement(game);
    FollowPointer(game, "tasks");
    FollowPointer(game, "login-task");
    game.WaitForPage("PageStarQuestAnimation");
    game.Tap("continue");
    game.WaitUntilGone("PageStarQuestAnimation");
    // The delayed answer has arrived by now. If it carried an older state of the quests, the star
    // quest would be claimable again, which the next check rules out.
    game.WaitForText("completed for today 1/");
    game.Expect(AchievementManager::Instance().GetAllClaimableStarQuestAchievements().empty(),
                "the star quest to stay claimed");
    game.Network().Faults = {};
    ExpectHudInStep(game);
}

ZORVALA_JOURNEY(StageTutorials, "stage-tutorials") {
    EnterLobbyAt(game, 6, 1);
    // No boss is passed, so it is the machine's level that decides what is announced.
    TutorialManager::Instance().TriggerTutorialViaGachaponLevelUp(nullptr);
    const auto frenzy = game.WaitForPage<PageFeatureUnlock>();
    // Looked at before the page is dismissed, as the check reads the open page's own data.
    game.Expect(frenzy->Data().Data == FeatureUnlockType::MiniGamePetFrenzy, "the pet frenzy announced");
    DismissAnnouncement(game);

    // Moves the same player on while the lobby is open; the same trigger must then bring the daily
    // dungeon instead of the pet frenzy.
    Stage(game, [](Backend::Play& play) { Backend::Staging::ReachMachine(play, 7); });
    TutorialManager::Instance().TriggerTutorialViaGachaponLevelUp(nullptr);
    DismissAnnouncement(game, "PageFeatureUnlockDailyDungeon");
    FollowPointer(game, "trials");
    FollowPointer(game, "dungeon");
    game.WaitForPage("PageDungeonDetail");
    game.Until("the tutorial to end", [] { return !DailyDungeonTutorialPlayer::Instance(); });
}

ZORVALA_JOURNEY(AnnouncementDuringStep, "announcement-during-step") {
    game.EnterLobby();
    // Kept without being awaited, because the step does not end until its pointer is tapped at the
    // bottom of the journey.
    const Task<> step = TutorialManager::ShowSimpleMaskedPointerTap(MainCanvas()->MainMenuView->RollButtonRect);
    const auto pointer = game.WaitForPage<PageMaskedPointer>();
    game.Settle();
    // Noted while the pointer can still be tapped, because the button can no longer be found once
    // the announcement is open.
    const std::optional<Vec2> pointed = TouchPoint(game.FindButton("pointed"));
    game.Expect(pointed.has_value(), "the pointer to take the tap");

    // A feature comes free in the middle of the step: its page goes first, with nothing of the pointer over it.
    TutorialManager::ShowFeatureUnlockAnimation(FeatureUnlockType::FreeRoll).Forget();
    const Ref<Node> announcement = game.WaitForPage("PageFeatureUnlock")->PageObject();
    game.Settle();
    game.Shot("announcement");
    game.Expect(std::ranges::none_of(announcement->GetComponentsInChildren<Text>(),
                                     [](const Ref<Text>& label) {
                                         return label->Value().find(FeatureName(FeatureUnlockType::FreeRoll)) !=
                                                std::string::npos;
                                     }),
                "the feature's picture without its name");
    game.Expect(!game.FindButton("pointed"), "the pointer to step aside");
    // The same spot now belongs to the announcement. A tap that went through to the pointer would
    // end the step too early.
    game.TapAt(*pointed);
    game.WaitUntilGone("PageFeatureUnlock");
    game.Expect(!pointer->IsDestroyed(), "the tap to have closed the announcement alone");

    // The pointer comes back for the interrupted step, and following it lets the task finish.
    FollowPointer(game, "step");
    game.Await(step);
}

ZORVALA_JOURNEY(BossTutorial, "boss-tutorial") {
    EnterLobbyAt(game, 1, 6);
    // Passing the upcoming boss is what makes this trigger start the boss tutorial.
    TutorialManager::Instance().TriggerTutorialViaGachaponLevelUp(GachaponInventory::Instance().GetUpcomingBoss());
    DismissAnnouncement(game, "PageFeatureUnlockBossFight");
    FollowPointer(game, "boss");
    FollowPointer(game, "mission");
    HearRobot(game, "has lost its way");
    FollowPointer(game, "select");
    FollowPointer(game, "pet");
    // Set before "start" is followed, so that the fight plays itself and the journey needs no taps
    // in it.
    BattleController::Instance()->SetAuto(true);
    FollowPointer(game, "start");

    // The wait is long because a whole fight lies in it. It ends on either page, since spoils to
    // collect may come before the robot speaks.
    game.Until(
        "the spoils", [&] { return game.FindButton("collect") || game.IsOpen("PageFullscreenRobotDialogue"); }, 120);
    if (game.FindButton("collect")) game.Tap("collect");
    HearRobot(game, "restore its true spirit");
    FollowPointer(game, "catch");
    game.Expect(InstancePlayer::Current()->DefeatedBosses().contains(kFirstBoss), "the boss to count as beaten");

    game.Tap("home");
    game.WaitForPage("PageLobby");
    // The lobby may show before the tutorial has cleaned up after itself, so its end is waited for
    // separately.
    game.Until("the tutorial to end", [] { return !BossBattleTutorialPlayer::Instance(); });
}

}  // namespace Zorvala
