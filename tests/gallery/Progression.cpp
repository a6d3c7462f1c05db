/*
 * Shows the pages for tasks, achievements, star milestones, daily logins, mail and events. Most
 * are opened as they are, or with a value read from a manager, so they show the state of the
 * current player. The milestone animation is the exception: it first changes the player's holdings
 * on the back end, then plays the step from the old star total to the new one.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceStarMilestone.h"
#include "Game/Data/InstanceStarMilestoneGroup.h"
#include "Game/Modules/Achievement/PageAchievements.h"
#include "Game/Modules/Achievement/PageAchievementsComplete.h"
#include "Game/Modules/Achievement/PageTasks.h"
#include "Game/Modules/Mailbox/PageMailbox.h"
#include "Game/Modules/Progression/PageDailyLogins.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Modules/StarMilestone/PageStarMilestone.h"
#include "Game/Modules/StarMilestone/PageStarMilestoneAnimation.h"
#include "Game/Modules/StarMilestone/PageStarMilestoneDetail.h"
#include "Game/Modules/StarMilestone/PageStarMilestoneV2.h"
#include "Game/Modules/StarMilestone/PageStarQuest.h"
#include "Game/Modules/StarMilestone/PageStarQuestAnimation.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

ZORVALA_GALLERY(PageTasks) {
    PageOpening::OpenPage<PageTasks>(PageLayer::Dialogue);
}

ZORVALA_GALLERY(PageAchievements) {
    PageOpening::OpenPage<PageAchievements>(PageLayer::Dialogue);
}

ZORVALA_GALLERY(PageAchievementsComplete) {
    // The list is asked for at the moment of opening, so the page shows what this player can claim
    // right now.
    PageOpening::OpenSimpleZorvalaPage<PageAchievementsComplete>(
        AchievementManager::Instance().GetClaimableAllTimeAchievements(), PageLayer::Overlay);
}

ZORVALA_GALLERY(PageStarMilestone) {
    PageOpening::OpenPage<PageStarMilestone>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageStarMilestoneV2) {
    PageOpening::OpenPage<PageStarMilestoneV2>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageStarMilestoneDetail) {
    PageOpening::OpenSimpleZorvalaPage<PageStarMilestoneDetail>(
        MakeRef<InstanceStarMilestoneGroup>(StarMilestoneType::IncreaseGachaponTicketCap), PageLayer::Overlay);
}

// As a roll that takes the player across the next milestone shows it, the top bar at the new total.
ZORVALA_GALLERY(PageStarMilestoneAnimation) {
    const AchievementManager& achievements = AchievementManager::Instance();
    // Read before Stage changes the player, as the animation has to start from the old total.
    const int before = InstancePlayer::Current()->TotalPetStar();
    // The star count of the milestone that the old total leads to, and so the least total that
    // reaches it.
    const int reached = achievements.GetMilestoneByProgress(before)->IStarCount();
    // Runs before the page opens, so that the top bar already has the new total when the animation
    // starts.
    Stage(game, [&](Backend::Play& play) { Backend::Staging::ReachStars(play, reached); });
    // Looks up the milestone that a given star total leads to. If 30 stars lead to the one at 50,
    // reached is 50, after(before) is that same milestone, and after(reached) is whatever 50 stars
    // lead to.
    const auto after = [&](int stars) {
        return MakeRef<InstanceStarMilestone>(achievements.GetMilestoneByProgress(stars));
    };
    PageOpening::OpenPage<PageStarMilestoneAnimation>(
        {.StartStarCount = before, .StarMilestone = after(before), .NextMilestone = after(reached)},
        PageLayer::Overlay);
}

ZORVALA_GALLERY(PageStarQuest) {
    PageOpening::OpenPage<PageStarQuest>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageStarQuestAnimation) {
    // The starting count is a fixed figure for the picture, while the quest comes from the
    // player's own progress. The two are not tied to each other.
    PageOpening::OpenPage<PageStarQuestAnimation>(
        {.StartStarCount = 100, .StarQuest = AchievementManager::Instance().GetLatestUnlockStarQuest()},
        PageLayer::Overlay);
}

ZORVALA_GALLERY(PageDailyLogins) {
    PageOpening::OpenSimpleZorvalaPage<PageDailyLogins>(false, PageLayer::Dialogue);
}

ZORVALA_GALLERY(PageMailbox) {
    PageOpening::OpenSimpleZorvalaPage<PageMailbox>(true, PageLayer::Overlay);
}

ZORVALA_GALLERY(PageEvent) {
    // The page is given only the id, which is read from the running milestone event, so there has
    // to be one when this scene runs.
    PageOpening::OpenSimpleZorvalaPage<PageEvent>(ZorvalaEventManager::Instance().MilestoneEvent()->EventId(),
                                                  PageLayer::Overlay);
}

}  // namespace Zorvala
