#pragma once

#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// Tells the screens when something waits to be claimed. It claims nothing itself.
class AutoClaimManager : public BaseManager<AutoClaimManager> {
public:
    void CheckAutoClaim() { CheckAllAsync().Forget(); }
    Task<> CheckAllAsync();
    Task<> CheckPetAlbumCompletion();
    Task<> CheckStarQuestCompletion();

    void CheckAchievementAutoClaim() { CheckAchievementAutoClaimAsync().Forget(); }
    /// Shows the finished all-time achievements, if any, and ends when the player has left their page.
    Task<> CheckAchievementAutoClaimAsync();

    void DispatchPetAlbumCompletionClaim() { PetAlbumCompletionClaimEvt(); }

    bool IsChecking = false;
    bool IsCheckingAchievement = false;
    Event<> HasPetAlbumCompletionEvt;
    Event<> HasStarQuestCompletionEvt;
    Event<> PetAlbumCompletionClaimEvt;
};

}  // namespace Zorvala
