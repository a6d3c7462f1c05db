#pragma once

#include "Game/Modules/Tutorial/TutorialPlayer.h"

namespace Zorvala {

class InstanceResource;
class PageRollTutorialV2;
class PetViewUi;

/// The first-run tutorial: the intro, a few scripted rolls, a level-up and an attack. Only the level-up is real, and it
/// is what keeps the tutorial from starting again.
class InitialTutorialPlayer : public TutorialPlayer<InitialTutorialPlayer> {
public:
    Task<> StartInitialTutorial();
    /// The gold that the script's own top bar shows. The player holds what its acted rolls end on, and so more until
    /// then.
    int ShownGold() const;

private:
    static Task<> SetDefaultEmblems();
    static Task<> SetDefaultShowcases();

    Task<> PlayScriptAsync();
    Task<> RollSinglePetAsync(Ref<InstancePet> pet);
    Task<> RollResourceAsync(ItemType item, int quantity, int InitialTutorialPlayer::* counter);
    Task<> UpgradeDrovalinFlowAsync();
    Task<> RollMiniGameAttackAsync();
    /// Points at the roll button and, on the tap, presses it for the player.
    Task<> TapRollButtonAsync();
    Task<> PressRollButtonAsync();
    void ShowCounters(bool syncHud);
    Ref<PetViewUi> StarterPetView() const;

    Ref<PageRollTutorialV2> _page;
    /// The roll button has been pressed and let go of.
    bool _rolled = false;
    // What the page's own top bar shows. They never touch the player's holdings.
    int _gold = 0;
    int _star = 0;
    int _shield = 0;
};

}  // namespace Zorvala
