#pragma once

#include "Game/Modules/Tutorial/TutorialPlayer.h"

namespace Zorvala {

class GachaponController;

/// Teaches the press and hold on the roll button that starts automatic rolling.
class AutoRollTutorialPlayer : public TutorialPlayer<AutoRollTutorialPlayer> {
public:
    /// Takes a pet like the other scripts that a milestone starts, and shows none.
    Task<> StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet);

private:
    Task<> HoldRollButtonAsync(Ref<GachaponController> machine);
};

/// Points at the multiplier button, and presses it once for the player.
class RollMultiplierTutorialPlayer : public TutorialPlayer<RollMultiplierTutorialPlayer> {
public:
    Task<> StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet);
};

}  // namespace Zorvala
