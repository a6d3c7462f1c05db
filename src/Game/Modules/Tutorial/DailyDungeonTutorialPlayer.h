#pragma once

#include "Game/Modules/Tutorial/TutorialPlayer.h"

namespace Zorvala {

/// Announces the daily dungeons, and leads the player to the first one's page.
class DailyDungeonTutorialPlayer : public TutorialPlayer<DailyDungeonTutorialPlayer> {
public:
    Task<> StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet);

private:
    Task<> AnnounceAsync();
    Task<> OpenFirstDungeonAsync();
};

/// Announces the trials.
class TrialTutorialPlayer : public TutorialPlayer<TrialTutorialPlayer> {
public:
    Task<> StartTutorialAsync();
};

}  // namespace Zorvala
