#pragma once

#include "Game/Modules/Tutorial/TutorialPlayer.h"

namespace Zorvala {

class BattleController;
class BattleRecord;

/// Leads the player from the lobby into the first boss battle, and through a fight that is always won.
class BossBattleTutorialPlayer : public TutorialPlayer<BossBattleTutorialPlayer> {
public:
    Task<> StartTutorialAsync(Ref<InstancePet> showBossAppearAnimationPet);

    /// Appends the turns of the scripted fight, up to the boss's fall.
    static void AddFight(const Ref<BattleRecord>& record);

private:
    Task<> PointToBossAsync();
    /// False when the battle did not open.
    Task<bool> EnterBattleAsync(Ref<InstancePet> boss);
    /// False when the pet of the script is not on offer.
    Task<bool> SelectPetAsync();
    Task<> PlayBattleAsync();
    void AddRewardsAndCatch(const Ref<BattleRecord>& record);
    Task<> PreCatchSpinAction();

    Ref<BattleController> _battle;
    bool _isPanelClosed = false;
};

}  // namespace Zorvala
