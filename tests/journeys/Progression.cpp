/*
 * Follows what a player gains over days and stars: daily calendars, tasks, achievements, star
 * milestones and a star quest. The first journey claims everything that is due, stops the game,
 * moves the clock by a day and logs the same account in again, to see that the day's tasks and
 * gifts return. The second stages an account one star short of a quest and watches the gold
 * counter while the reward flies in. Both compare the HUD with the back end after payments, so
 * nothing may be shown too early or stay missing.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Game/Common/Rewards/CollectResourceView.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstanceCalendar.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/MainApp.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/Progression/CalendarManager.h"

namespace Zorvala {

namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

// Counts from the manager's list and not from the screen, so it works with the tasks page closed.
int ClaimedTasks() {
    const AchievementList tasks = AchievementManager::Instance().GetDailyAchievements();
    return static_cast<int>(std::ranges::count_if(tasks, [](const auto& task) { return task->Claimed(); }));
}

/// Presses all the time, so a press during the flights must not skip a calendar.
void ClaimCalendars(Driver& game) {
    game.Tap("menu");
    game.Tap("daily");
    game.WaitForPage("PageDailyLogins");
    // The button keeps its look while today's gift flies in.
    const Ref<ZorvalaButton> collect = game.FindButton("collect")->GetComponent<ZorvalaButton>();
    // The button is looked up once and kept, so the check during the flight asks the very button
    // that was tapped.
    game.Tap(collect->GetNode());
    game.Until("the gift to fly", [] { return MainCanvas()->CollectResourceView->HasBurst(); }, 5);
    // Has to be asked while the gift is still in the air, hence right after the burst has begun
    // and before any further press.
    game.Expect(!collect->IsDisabled(), "the button to keep its look while the gift flies");
    game.Shot("daily-claimed");
    game.Until("the calendars to end", [&] {
        // The click goes straight to the button and is not waited for, so presses keep coming
        // while gifts fly. Between two calendars the button can be missing, and that round then
        // does nothing.
        if (const Ref<Node> button = game.FindButton("collect")) button->GetComponent<ZorvalaButton>()->ClickAsync();
        return !game.IsOpen("PageDailyLogins");
    });
    // The page could also close with a calendar passed over, so its end alone does not prove that
    // each gift was taken.
    game.Expect(!CalendarManager::Instance().HasClaimableCalendar(), "every calendar to be claimed");
    game.Tap("close");
    ExpectHudInStep(game);
}

void ClaimFirstTask(Driver& game) {
    const int64_t tokens = ServerCount(game, ItemType::CatchPetToken);
    game.Tap("tasks");
    // The text stops at the slash, so the journey does not depend on how many tasks a day has. It
    // does need a day on which none is claimed yet.
    game.WaitForText("Tasks completed for today 0/");
    game.Tap("task");
    game.WaitForText("Tasks completed for today 1/");
    // Compared with the count from before the page was opened: 10 tokens must become 11, and a
    // payment made twice would give 12.
    game.Expect(ServerCount(game, ItemType::CatchPetToken) == tokens + 1, "the log-in task to pay once");
    game.Shot("tasks");
    game.Tap("Achievements");
    game.WaitForPage("PageAchievements");
    game.Tap("task");
    game.WaitForText("Achievement completed 1/");
    ExpectHudInStep(game);
    // Tasks and achievements are both open at this point, and the next step needs the bare lobby.
    PageManager::Instance().CloseAllPagesUntilLobby();
    game.Settle();
}

void PassTwoMilestones(Driver& game) {
    AchievementManager& achievements = AchievementManager::Instance();
    // Sets the remembered total below the real one, so the stars between the two look newly won.
    // Two milestones lie in that gap: the page for the first names 360 as the next, the page for
    // the second 395.
    achievements.CacheStarTotal(320);
    // The task is held and not awaited yet. It ends only after both pages have been continued, and
    // the presses for that come from the loop below, so waiting here would never end.
    const Task<> shown = achievements.ShowCompletedStarMilestone();
    for (const char* next : {"Next rewards at 360", "Next rewards at 395"}) {
        game.WaitForText(next);
        game.Expect(MainApp::Instance().IsGachaponPaused(), "the machine to wait");
        game.Settle();
        game.Tap("Continue");
    }
    game.Await(shown);

    // The remembered total is now twice the real one, as if stars had been lost. No page may open,
    // for nobody here would press Continue and the await would hang; the machine must be free
    // again as well.
    achievements.CacheStarTotal(InstancePlayer::CurrentStars() * 2);
    game.Await(achievements.ShowCompletedStarMilestone());
    game.Expect(!MainApp::Instance().IsGachaponPaused(), "the machine to be free, also after the stars fell");
}

}  // namespace

ZORVALA_JOURNEY(Progression, "progression") {
    const UserLoginResponse account = game.CreateSeasonedAccount();
    game.EnterLobby(account);
    ClaimCalendars(game);
    ClaimFirstTask(game);
    PassTwoMilestones(game);
    game.Tap("stars");
    game.Tap("milestone");
    game.WaitForPage("PageStarMilestoneDetail");
    // Kept across the restart. The game must be stopped before the clock moves, so the new day is
    // met by a fresh log-in.
    const int day = CalendarManager::Instance().GetCalendars().front()->CurrentDay();
    game.Stop();

    game.SkipTime(kSecondsPerDay);
    game.EnterLobby(account);
    game.Expect(ClaimedTasks() == 0, "fresh tasks on the next day");
    game.Expect(CalendarManager::Instance().GetCalendars().front()->CurrentDay() != day, "the calendar's next day");
    // The same claims must go through again, which shows that the new day brought new gifts.
    ClaimCalendars(game);
}

// The claim credits the quest's gold before its page flies it into the counters.
ZORVALA_JOURNEY(StarQuestGold, "star-quest-gold") {
    const UserLoginResponse account = game.Server().CreateGuest("Learner");
    // The order matters: the stars come first, then the claims, so that each quest within reach of
    // six stars is already settled and the next star can finish only the one that pays gold.
    game.Server().Edit(*account.UserUid, [](Backend::Play& play) {
        Backend::Staging::SkipTutorial(play);
        Backend::Staging::ReachStars(play, 6);
        Backend::Staging::ClaimStarQuests(play);
        // A second starter is the seventh star, which finishes the quest that pays gold.
        Backend::Staging::ForceDrop(play, "2:101:1");
    });
    game.EnterLobby(account);
    // Read before the roll, since the back end pays the quest as part of it. This old total is
    // also where the shown gold has to start from.
    const int64_t before = ServerCount(game, ItemType::Gold);

    game.Tap("roll");
    game.WaitForPage("PageStarQuestAnimation");
    game.Expect(ServerCount(game, ItemType::Gold) > before, "the quest to pay gold");
    // The reward has landed well within these four seconds.
    for (int frame = 0; frame < 240; ++frame) {
        // Asked in each of the 240 frames, because a counter that jumps ahead or falls back for a
        // moment would be right again by the end.
        ExpectShownGoldWithin(game, before);
        game.Frames(1);
    }
    // Behind the page, which stays until it is closed, the HUD has taken the new total.
    game.Expect(game.IsOpen("PageStarQuestAnimation"), "the quest's page to wait for the player");
    ExpectHudInStep(game);
    game.Tap("continue");
    game.WaitUntilGone("PageStarQuestAnimation");
    // Asked a second time, since closing the page could still set the counters back or pay them
    // the reward twice.
    ExpectHudInStep(game);
    ExpectShownGoldWithin(game, ServerCount(game, ItemType::Gold));
}

}  // namespace Zorvala
