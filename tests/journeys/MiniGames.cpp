/*
 * Plays seven kinds of mini game by hand and five of them a second time on their own. The back end
 * is told which type the next roll must bring, the roll is made, and the page is played with
 * button presses or left alone. Each game has to end in a lobby with no other page open, since the
 * next roll is pressed or opened from there.
 */
#include "Backend/Staging.h"
#include "Base/Format.h"
#include "Dev/Catching.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Audio/Audio.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/MiniGame/MiniGamePages.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"
#include "Game/Server/APIManager.h"
#include "Platform/Ads/SandboxAds.h"

namespace Zorvala {
namespace {

Task<SandboxOutcome> WatchAd() {
    co_return SandboxOutcome::Succeed;
}

// Has to come before the roll, because the back end picks the type while it answers that roll.
void Force(Driver& game, MiniGameType type) {
    Stage(game, [=](Backend::Play& play) { Backend::Staging::ForceMiniGame(play, type); });
}

Ref<Node> RollInto(Driver& game, MiniGameType type, const std::string& page) {
    Force(game, type);
    game.Tap("roll");
    return game.WaitForPage(page)->PageObject();
}

/// Presses that button whenever it can be reached, until the lobby is back and agrees with the back end.
void PressUntilOver(Driver& game, const std::string& button) {
    // Each round presses the first of these buttons that is found and then waits half a second, so
    // the game's own button goes before those of the reward pages. An empty lobby alone is not the
    // end: the machine may still be busy with the roll, and the HUD would be compared too early.
    game.Until("the mini game to end", [&] {
        for (const std::string& name :
             {button, std::string("collect"), std::string("skip"), std::string("home"), std::string("continue")}) {
            if (!game.FindButton(name)) continue;
            game.Tap(name);
            break;
        }
        game.Seconds(0.5f);
        return game.PageStack().size() == 1 && !GachaponController::Instance()->IsBusy();
    });
    ExpectHudInStep(game);
}

void AttackAndDouble(Driver& game) {
    // The ad answers at once with success, without a dialogue to press. It must be in place before
    // the "ads" button is tapped below.
    dynamic_cast<SandboxAds&>(World::Get<Ads>()).SetPresenter([](std::string) { return WatchAd(); });
    RollInto(game, MiniGameType::Attack, "PageMiniGameAttack");
    // Read after the roll and before the first shot, so that gold paid by the roll itself does not
    // count as won.
    const int64_t before = ServerCount(game, ItemType::Gold);
    game.Tap("START");
    game.Seconds(0.6f);
    game.Shot("attack-start");
    while (!game.Sees("100%")) game.Tap("fire");
    game.Seconds(1);
    game.Shot("attack-end");

    game.WaitForPage("PageMiniGameCoinResult");
    const int64_t won = ServerCount(game, ItemType::Gold) - before;
    game.Expect(won > 0 && game.Sees(Format("{0:N0}", won)) && game.Sees("Tap Bonus"), "the gold that was paid");
    const auto coins = [] { return std::ranges::count(World::Get<Audio>().History(), "sfx_coins"); };
    // Counted before the ad, so that only coin sounds played while the total doubles would raise
    // the number.
    const auto jingled = coins();
    game.Tap("ads");
    game.WaitForText(Format("{0:N0}", 2 * won));
    game.Seconds(1);
    game.Expect(coins() <= jingled, "the total to count up alone");
    // Doubling adds the winnings once more: with 1,000 before and 500 won, the back end must hold
    // 2,000, and the button that offers it must be gone.
    game.Expect(ServerCount(game, ItemType::Gold) == before + 2 * won && !game.Sees("Double"), "the gold doubled once");
    PressUntilOver(game, "home");
}

void CatchEveryBall(Driver& game) {
    RollInto(game, MiniGameType::PetFrenzy, "PageMiniGamePetFrenzy");
    game.Tap("START");
    game.Seconds(3);
    game.Shot("frenzy");
    while (game.FindButton("ball")) game.Tap("ball");
    game.WaitForPage("PageCollectMultiplePet");
    game.Seconds(1.5f);
    game.Shot("frenzy-caught");
    PressUntilOver(game, "collect");
}

/// A roll of the machine leaves the playing to the player, so this rolls past it.
void PlayAutomatically(Driver& game, MiniGameType type) {
    // The roll goes straight to the API and not through the lobby's button, so no page opens by
    // itself and this one can be opened with AutoClose set. The result is used without a check, so
    // the forced roll must succeed and carry a mini game.
    Force(game, type);
    const int machineId = GachaponInventory::Instance().CurrentActive()->TypeId();
    const auto roll = game.Await(
        APIManager::Instance().DoServerCall([=](APIManager& api) { return api.RollGachaAsync(machineId, 1); }));
    const PageHandle page =
        OpenMiniGamePage({.Data = MakeRef<InstanceMiniGame>(*roll.Value->MiniGame), .AutoClose = true});
    // The attack game waits for START even when it plays itself; the others need no press.
    if (type == MiniGameType::Attack) game.Tap("START");
    game.Until("the game to play itself", [&] { return page->IsPageRemoved(); });
    ExpectHudInStep(game);
}

}  // namespace

ZORVALA_JOURNEY(MiniGames, "mini-games") {
    using enum MiniGameType;
    game.EnterLobby();
    AttackAndDouble(game);
    RollInto(game, Steal, "PageMiniGameSteal");
    PressUntilOver(game, "PULL");
    RollInto(game, Spin, "PageMiniGameSpinWheel");
    game.Tap("SPIN");
    game.Seconds(3.1f);
    game.Shot("wheel-stopped");
    game.Expect(std::ranges::count(World::Get<Audio>().History(), "sfx_wheel_tick") > 5, "the pin to tick");
    game.WaitForPage("PageCollectPet");
    game.Shot("wheel-prize");
    game.Expect(!game.FindButton("SPIN"), "no spin while the prize is shown");
    PressUntilOver(game, "SPIN");

    const Ref<Node> cards = RollInto(game, Match, "PageMiniGameMatchThree")->Find("cards");
    for (const Ref<Node>& card : cards->Children()) {
        // The game can end before each card has been turned. Its page is then no longer on top,
        // and a tap on a remaining card would find nothing to press.
        if (game.PageStack().back() != "PageMiniGameMatchThree") break;
        game.Tap(card->Find("card"));
        game.Seconds(0.8f);
    }
    PressUntilOver(game, "collect");
    CatchEveryBall(game);

    // By now each of these types has been played by hand, so a failure here points to the
    // automatic play.
    for (const MiniGameType type : {Attack, Steal, Spin, Match, PetFrenzy}) PlayAutomatically(game, type);

    RollInto(game, FreeRoll, "PageMiniGameFreeRoll");
    PressUntilOver(game, "collect");
    game.Expect(GachaponInventory::IsFreeRoll(), "free rolls");

    // The catch is staged before the roll, so that the throw at the end holds and the success page
    // is certain to come.
    Stage(game, [](Backend::Play& play) { Backend::Staging::ForceCatch(play, true); });
    RollInto(game, Discovery, "PageMiniGameDiscovery");
    game.Tap("start");
    game.WaitUntilGone("PageMiniGameDiscovery");
    TapCatch(game);
    game.WaitForPage("PageBattleSuccess");
    game.Tap("Home");
    game.WaitForPage("PageLobby");
    PressUntilOver(game, "collect");
}

}  // namespace Zorvala
