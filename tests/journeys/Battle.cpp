/*
 * Plays two boss fights from the lobby to the end, one won with the boss caught and one lost, and
 * checks the outcome on the client and on the server. Both start from a fresh guest account that
 * is edited on the server before it logs in. Both play the first wheel by hand, to compare it with
 * the recorded battle, and leave the rest to AUTO. The helpers must run in that order, since each
 * waits for what the one before has brought up.
 */
#include "Backend/Call.h"
#include "Backend/Staging.h"
#include "Dev/Scripts.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Pages/PageBattle.h"
#include "Game/Modules/Battle/Roulette/BattleRouletteView.h"

namespace Zorvala {

namespace {

constexpr int kFirstBoss = 106;
// Fought at level 1 by a player who has only just finished the first machine, in the fight that is
// meant to be lost.
constexpr int kLastBoss = 1006;

/// A player whose first machine is finished, but for its boss.
void EnterLobbyBeforeTheBoss(Driver& game, const std::function<void(Backend::Play&)>& prepare) {
    const UserLoginResponse account = game.Server().CreateGuest("Challenger");
    // The account is edited before EnterLobby, so the client loads the finished state at login.
    // prepare runs last and can build on the skipped tutorial and the machine already reached.
    game.Server().Edit(*account.UserUid, [&](Backend::Play& play) {
        Backend::Staging::SkipTutorial(play);
        Backend::Staging::ReachMachine(play, 1, 6);
        prepare(play);
    });
    game.EnterLobby(account);
}

void StartFight(Driver& game) {
    game.Tap("SELECT PET");
    game.Seconds(0.5f);
    game.Shot("selection");
    game.Tap("pet");
    game.Seconds(0.6f);
    game.Shot("ready");
    game.Tap("START");
    game.Seconds(0.6f);
    game.Shot("start");
}

/// The wheel's picture, rim and all, ends above the button that the page shows under it, so that a strip of the
/// floor parts the two on every screen.
void ExpectClearOfTheRim(Driver& game, const std::string& button, Driver::Place place = Driver::Place::current()) {
    // The page must be at rest before its rectangles are compared. place is handed on so that a
    // failure points to the calling line and not to this helper.
    game.Settle(place);
    const Ref<Node> page = BattleController::Instance()->PageBattle()->GetNode();
    // World Y grows upwards, so the wheel's lower edge is its Min.Y and the button's upper edge
    // its Max.Y. With the rim at 300 and the button's top at 320, the check fails and reports 20
    // into it.
    const float rim = page->Find("wheel")->Find("base")->WorldRect().Min.Y;
    const float top = page->Find(button)->WorldRect().Max.Y;
    game.Expect(rim > top, button + " clear of the wheel, not " + std::to_string(RoundToInt(top - rim)) + " into it",
                place);
}

/// Spins the first wheel by hand, and checks that it lands on what the record says.
void PlayFirstWheel(Driver& game) {
    // The record already holds the whole fight, so the first step with roulette items tells in
    // advance which wheel comes up and where it must land. The fight needs at least one such step,
    // as the search result is dereferenced directly.
    const auto& steps = BattleController::Instance()->Record()->Steps;
    const Ref<BattleAction> step =
        *std::ranges::find_if(steps, [](const auto& each) { return !each->RouletteItems.empty(); });
    const bool isAttack = step->ActionType == ActionType::RouletteAttack;
    bool hasStopped = false;
    // Set before the button is tapped, so the end of the spin cannot be missed. The hook refers to
    // a local variable, which is still alive when it runs because the function waits for it below.
    step->AfterSpinAction = [&] {
        hasStopped = true;
        return Task<>();
    };

    game.Until("the wheel's button", [&] { return game.FindButton(isAttack ? "ATTACK" : "DEFEND") != nullptr; });
    // A second without a tap gives the wheel the chance to start by itself, which the check on
    // hasStopped would then catch.
    game.Seconds(1);
    ExpectClearOfTheRim(game, isAttack ? "attack" : "defend");
    game.Expect(!hasStopped, "the wheel to wait for the tap");
    game.Tap(isAttack ? "ATTACK" : "DEFEND");
    game.Until("the wheel to stop", [&] { return hasStopped; });
    game.Shot("landed");

    const auto wheel = BattleController::Instance()->PageBattle()->BattleRouletteView();
    const auto result = isAttack ? step->AttackInstanceRouletteItem : step->DefendInstanceRouletteItem;
    // The item under the pointer must be the very one the record names for this step, not just one
    // that looks the same.
    game.Expect(wheel->Data().at(wheel->GetCurrentIndex())->InstanceRouletteItem == result, "the recorded result");
    game.Seconds(0.5f);
    game.Shot("result");
    // An attack takes longer to play out than a defence: its last two shots come 0.8 and 1.25
    // seconds after the result, against 0.6 and 0.85.
    game.Seconds(isAttack ? 0.8f : 0.6f);
    game.Shot("attack");
    game.Seconds(isAttack ? 0.45f : 0.25f);
    game.Shot("blow");
}

void WaitForLobby(Driver& game) {
    // The lobby can be the active scene while the transition still covers it, so both waits are
    // needed before anything is checked or tapped.
    game.Until("the lobby", [] { return World::Get<Scenes>().ActiveScene() == "LobbyScene"; });
    game.Until("the cover to lift", [] { return !MainApp::Instance().IsSceneInTransit(); });
}

}  // namespace

ZORVALA_JOURNEY(BossBattle, "boss-battle") {
    // The pet's level and the forced catch are set on the server, so that the journey does not
    // hang on luck.
    EnterLobbyBeforeTheBoss(game, [](Backend::Play& play) {
        Backend::Staging::SetPetLevel(play, 505, 1);
        Backend::Staging::ForceCatch(play, true);
    });
    game.Tap("boss");
    game.Tap("BATTLE");
    StartFight(game);
    PlayFirstWheel(game);
    // Switched on only after the first wheel, which had to be spun by hand.
    game.Tap("AUTO");
    game.Tap("COLLECT");

    game.Until("the catch", [&] { return game.FindButton("CATCH") != nullptr; });
    game.Seconds(1);
    game.Shot("aim");
    ExpectClearOfTheRim(game, "catch");
    // AUTO is still on from the fight, yet the throw must wait for the player, so this has to be
    // checked before the swipe.
    game.Expect(!BattleController::Instance()->Record()->SCatch, "no automatic throw");
    // An upward swipe of 600 with a drift of 20 to the side.
    game.Swipe({540, 500}, {560, 1100});
    // Five shots 0.85 seconds apart follow the throw for a little over four seconds. The names go
    // with that pace, so a change in the animation's timing can put them on the wrong moments.
    for (const char* moment : {"throw", "ball", "beam", "drop", "wobble"}) {
        game.Seconds(0.85f);
        game.Shot(moment);
    }
    game.WaitForPage("PageBattleSuccess");
    game.Shot("caught");
    game.Tap("Home");
    WaitForLobby(game);

    game.Expect(GachaponInventory::Instance().ActiveGachaponId() == 2, "the next machine to be the active one");
    game.Expect(ZorvalaResourceManager::Instance().PetInventory().GetResourceByTypeId(kFirstBoss) != nullptr,
                "the boss among the pets");
    // The edit changes nothing: it is used to read the server's own copy of the player, which must
    // match what the client shows.
    game.Server().Edit(game.PlayerUid(), [&](Backend::Play& play) {
        game.Expect(play.Me.DefeatedBosses.contains(kFirstBoss) && play.Me.Machines.contains(2), "the server to agree");
    });
}

ZORVALA_JOURNEY(Defeat, "defeat") {
    EnterLobbyBeforeTheBoss(game, [](Backend::Play&) {});
    // Goes straight into the battle instead of through the lobby's boss button, as this opponent
    // is not the one that the first machine leads to.
    MainApp::Instance().GoToBattle(
        MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(kLastBoss, 1, 1))));
    StartFight(game);
    PlayFirstWheel(game);
    game.Tap("AUTO");
    game.WaitForPage("PageBattleDefeated");
    game.Shot("defeated");
    game.Tap("Home");
    WaitForLobby(game);

    // A defeat must leave no trace: the first machine is still the highest on the client, and the
    // server lists no beaten boss.
    game.Expect(GachaponInventory::Instance().HighestUnlockGachapon()->GachaponId() == 1, "no new machine");
    game.Server().Edit(game.PlayerUid(), [&](Backend::Play& play) {
        game.Expect(play.Me.DefeatedBosses.empty(), "no boss beaten on the server");
    });
}

}  // namespace Zorvala
