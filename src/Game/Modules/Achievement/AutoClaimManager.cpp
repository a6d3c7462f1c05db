/*
 * Checks the achievement manager for things to claim and either raises an event for the screens or
 * opens the page of finished achievements. Two flags, one for each kind of check, drop a call that
 * arrives while the same check is running.
 */
#include "Game/Modules/Achievement/AutoClaimManager.h"

#include "Game/Core/PageManager.h"
#include "Game/Modules/Achievement/PageAchievementsComplete.h"

namespace Zorvala {

Task<> AutoClaimManager::CheckAllAsync() {
    if (IsChecking) co_return;
    const ScopeGuard checking = RaiseFlag(IsChecking);
    co_await CheckPetAlbumCompletion();
    co_await CheckStarQuestCompletion();
}

Task<> AutoClaimManager::CheckPetAlbumCompletion() {
    if (AchievementManager::Instance().HasUnclaimedPetAlbumCompletion(PetAlbumType::None)) HasPetAlbumCompletionEvt();
    co_return;
}

Task<> AutoClaimManager::CheckStarQuestCompletion() {
    if (AchievementManager::Instance().HasUnclaimedStarQuestCompletion()) HasStarQuestCompletionEvt();
    co_return;
}

Task<> AutoClaimManager::CheckAchievementAutoClaimAsync() {
    if (IsCheckingAchievement) co_return;
    // Stays raised until the page below is gone, so repeated checks cannot stack a second page on
    // it.
    const ScopeGuard checking = RaiseFlag(IsCheckingAchievement);

    const AchievementList finished = AchievementManager::Instance().GetClaimableAllTimeAchievements();
    if (finished.empty()) co_return;
    co_await PageManager::WaitUntilPageIsRemoved(
        PageManager::Instance().OpenSimpleZorvalaPage<PageAchievementsComplete>(finished, PageLayer::Overlay));
}

}  // namespace Zorvala
