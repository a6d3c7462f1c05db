#pragma once

#include "Game/Modules/Tutorial/TutorialPlayer.h"

namespace Zorvala {

class GachaponController;

/// Teaches the press and hold on the roll button that starts automatic rolling.
class AutoRollTutorialPlayer : public TutorialPlayer<AutoRollTutorialPlayer> {
public:
    Task<> StartTutorialAsync();

private:
    Task<> HoldRollButtonAsync(Ref<GachaponController> machine);
};

/// Points at the multiplier button, and presses it once for the player.
class RollMultiplierTutorialPlayer : public TutorialPlayer<RollMultiplierTutorialPlayer> {
public:
    Task<> StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet);
};

}  // namespace Zorvala
