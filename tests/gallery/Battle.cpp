/*
 * Brings the battle pages into a state worth showing, one gallery entry for each page. Some
 * entries play their way there through taps and waits, while others build the page's data by hand
 * and open it directly. Waits stand between steps because a tap needs its button to be on the
 * screen.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Pages/PageBattleCatchRetry.h"
#include "Game/Modules/Battle/Pages/PageBattleDefeated.h"
#include "Game/Modules/Battle/Pages/PageBattleSimulator.h"
#include "Game/Modules/Battle/Pages/PageBattleSuccess.h"
#include "Game/Modules/Battle/Pages/PageBattleTrialSuccess.h"
#include "Game/Modules/Battle/Pages/PageElementalChart.h"
#include "Game/Modules/Battle/Rules/ServerCombatManager.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala {

namespace {

// Starts a battle against a pet turned into a monster and opens the pet panel, the common first
// steps of two entries.
void EnterBattle(Driver& game) {
    MainApp::Instance().GoToBattle(MakeRef<SBattle>(4, InstanceMonster::FromPet(MakeRef<InstancePet>(806, 1, 1))));
    game.Tap("selectPet");
}

}  // namespace

ZORVALA_GALLERY(PagePetSelection) {
    EnterBattle(game);
    game.Seconds(0.5f);
    // Back in the panel after choosing, where the chosen pet's cell is marked.
    game.Tap("pet");
    game.Tap("Change Pet");
    game.Seconds(1);
}

ZORVALA_GALLERY(PageBattle) {
    EnterBattle(game);
    game.Seconds(0.5f);
    game.Tap("pet");
    game.Tap("startBattle");
    // Either button shows that the wheel is up, so the entry works whether the player attacks or
    // defends first.
    game.Until("the wheel", [&] { return game.FindButton("attack") || game.FindButton("defend"); });
}

ZORVALA_GALLERY(PageElementalChart) {
    PageOpening::OpenPage<PageElementalChart>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageBattleDefeated) {
    PageOpening::OpenSimpleZorvalaPage<PageBattleDefeated>({}, PageLayer::Overlay);
}

ZORVALA_GALLERY(PageBattleSuccess) {
    PageOpening::OpenSimpleZorvalaPage<PageBattleSuccess>(
        {.Resources = MakeRef<InstanceRaid>(1, 1, 1)->GetRewardsForLevel(1)}, PageLayer::Overlay);
}

ZORVALA_GALLERY(PageBattleCatchRetry) {
    PageBattleCatchRetryParam escape;
    escape.OpponentPet = MakeRef<InstancePet>(106, 1, 1);
    // Shows the pity value rising by 2.5, from 12.5 to 15.
    escape.OldPityValue = 12.5f;
    escape.NewPityValue = 15;
    PageOpening::OpenPage<PageBattleCatchRetry>(escape, PageLayer::Overlay);
}

ZORVALA_GALLERY(PageBattleTrialSuccess) {
    const auto trial = MakeRef<InstanceMonsterTrial>(DTrialMission::All().front()->IMonsterId());
    // Sets up the record of a fight without fighting it. The opponent is the trial's own monster,
    // so the record and the trial shown beside it agree.
    const auto record =
        ServerCombatManager::InitBattle(MakeRef<BattlePet>(MakeRef<InstancePet>(101, 1, 1), BattlePet::kPlayerIndex),
                                        MakeRef<BattlePet>(trial->Monster(), BattlePet::kOpponentIndex));
    // The result is filled in by hand, as a win in one turn.
    record->PlayerWon = true;
    record->TurnCount = 1;
    PageOpening::OpenSimpleZorvalaPage<PageBattleTrialSuccess>({trial, record}, PageLayer::Overlay);
    game.WaitForPage<PageBattleTrialSuccess>();
    game.Tap("next");
    // The continue button marks the end of the reveal that the tap on next began.
    game.Until("the reveal to end", [&] { return game.FindButton("continue") != nullptr; });
}

ZORVALA_GALLERY(PageBattleSimulator) {
    PageOpening::OpenPage<PageBattleSimulator>(PageLayer::Overlay);
    game.WaitForPage<PageBattleSimulator>();
    game.Tap("simulate");
    // The simulation's results are there once this label appears.
    game.WaitForText("Draw:");
}

}  // namespace Zorvala
