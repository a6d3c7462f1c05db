/*
 * Rolls the machine by single taps, with a multiplier and by auto roll, and checks on the back end
 * what each way costs. Tokens are set to exact numbers and drops are forced to be gold, so the
 * expected balance can be stated outright. Lost requests are simulated at the network and must
 * cost nothing. SeeRollThrough brings the machine to rest before a balance is read, since a roll
 * still under way could change it.
 */
#include "Backend/Staging.h"
#include "Dev/Holdings.h"
#include "Dev/Scripts.h"
#include "Engine/Audio/Audio.h"
#include "Game/Core/PageManager.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Platform/Http/InProcessHttp.h"

namespace Zorvala {
namespace {

constexpr const char* kSomeGold = "1:1:500";

/// With the ticket event finished, no prize of its own interrupts the rolls or changes the tokens.
void EnterQuietLobby(Driver& game) {
    const UserLoginResponse account = game.CreateSeasonedAccount();
    game.Server().Edit(*account.UserUid, [](Backend::Play& play) { Backend::Staging::Give(play, "17:1:1000000"); });
    game.EnterLobby(account);
}

// Sets the tokens to the given number instead of adding to them, and queues one forced drop of
// gold for each of the coming goldRolls rolls.
void Prepare(Driver& game, int tokens, int goldRolls) {
    Stage(game, [=](Backend::Play& play) {
        Backend::Staging::SetItem(play, ItemType::GachaponToken, tokens);
        for (int i = 0; i < goldRolls; ++i) Backend::Staging::ForceDrop(play, kSomeGold);
    });
}

int64_t Tokens(Driver& game) {
    return ServerCount(game, ItemType::GachaponToken);
}

/// Takes whatever the roll brings up, until the machine stands still.
void SeeRollThrough(Driver& game) {
    // Each poll takes a reward if there is one and runs a few frames, without which nothing would
    // move. Both the machine and the pages must be idle: a reward page can still be open or on its
    // way when the machine has stopped.
    game.Until(
        "the roll to end",
        [&] {
            if (const Ref<Node> collect = game.FindButton("collect")) game.Tap(collect);
            game.Frames(5);
            return !GachaponController::Instance()->IsBusy() && PageManager::Instance().IsIdle();
        },
        10);
}

// Fails the requests whose address contains the roll's path and lets the others through. It stays
// in force until Faults is reset, so the caller has to clear it.
void FailRolls(Driver& game) {
    game.Network().Faults = [](const HttpRequest& request) {
        return HttpFault{request.Url.find("/roll/") != std::string::npos};
    };
}

}  // namespace

ZORVALA_JOURNEY(Roll, "roll") {
    EnterQuietLobby(game);
    game.Until("the lobby's music", [] { return World::Get<Audio>().CurrentMusic() == "bgm_lobby"; });
    Prepare(game, 60, 3);

    game.Tap("roll");
    game.Seconds(0.3f);
    game.Shot("shot");
    game.Seconds(0.7f);
    game.Shot("reward");
    SeeRollThrough(game);
    ExpectHudInStep(game);
    game.Expect(Tokens(game) == 59, "one token spent for one tap");

    // Read after the tap, as the tap is what raises it. With a multiplier of 2, the 59 tokens left
    // must become 57.
    game.Tap("multiplier");
    const int multiplier = GachaponController::Instance()->CurrentRollMultiplier();
    // Half a second still counts as a single press; the auto roll below is started by holding for
    // 1.5 seconds.
    game.Hold("roll", 0.5f);
    SeeRollThrough(game);
    ExpectHudInStep(game);
    game.Expect(multiplier > 1 && Tokens(game) == 59 - multiplier, "a multiplied roll to cost its multiplier");

    // A roll that never arrives costs nothing and leaves the machine alive.
    FailRolls(game);
    game.Tap("roll");
    SeeRollThrough(game);
    // Takes the error out of the log as well as counting it; exactly one shows that the roll was
    // not sent again.
    game.Expect(game.TakeErrors().size() == 1, "the lost request in the log");
    game.Network().Faults = nullptr;
    // Exactly enough for one more multiplied roll. It leaves 0 tokens, and the multiplier has to
    // return to 1.
    Prepare(game, multiplier, 0);
    game.Tap("roll");
    SeeRollThrough(game);
    ExpectHudInStep(game);
    game.Expect(Tokens(game) == 0 && GachaponController::Instance()->CurrentRollMultiplier() == 1,
                "the multiplier to fall back once it cannot be paid");
}

ZORVALA_JOURNEY(AutoRoll, "auto-roll") {
    EnterQuietLobby(game);
    Prepare(game, 60, 12);
    // Asks for the controller at each use instead of keeping one.
    const auto machine = [] { return GachaponController::Instance(); };

    game.Hold("roll", 1.5f);
    game.WaitForPage("PageAutoRollBlocker");
    // At most 57 of the 60 tokens, not exactly: another roll may already be paid for when the
    // condition is next looked at.
    game.Until("three rolls", [&] { return Tokens(game) <= 57; });
    game.Shot("rolling");

    // Stopped during the squeeze before the next roll, it lets that roll run and starts no other.
    game.Until("the next squeeze",
               [&] { return !machine()->IsRolling() && game.PageStack().size() == 2 && machine()->IsBusy(); });
    game.Frames(5);
    // Read before the touch, so that the squeezed roll is the only thing that may still lower it.
    const int64_t left = Tokens(game);
    game.TapAt({540, 900});
    game.WaitUntilGone("PageAutoRollBlocker");
    game.Expect(!machine()->IsAutoRoll(), "auto roll off at the touch");
    // Has to begin within a short limit; waiting longer could take a wrongly started later roll
    // for this one.
    game.Until("the squeezed roll", [&] { return machine()->IsRolling(); }, 2);
    SeeRollThrough(game);
    // Time enough for an unwanted further roll to show itself before the machine is expected to be
    // at rest.
    game.Seconds(3);
    game.Expect(!machine()->IsBusy() && Tokens(game) == left - machine()->CurrentRollMultiplier(),
                "the squeezed roll and none after it");
    ExpectHudInStep(game);

    // A failed roll does not end it; running out of tokens does.
    Prepare(game, 2, 0);
    FailRolls(game);
    game.Hold("roll", 1.5f);
    // Waits for the first failure and only then restores the network. The auto roll must still be
    // running, as nothing presses the button again and both tokens have to be spent.
    game.Until("the failure", [&] { return !game.TakeErrors().empty(); });
    game.Network().Faults = nullptr;
    game.Until("the last token", [&] { return !machine()->IsAutoRoll() && !machine()->IsBusy(); });
    game.Expect(Tokens(game) == 0, "every token spent");
    game.WaitUntilGone("PageAutoRollBlocker");
    ExpectHudInStep(game);
}

}  // namespace Zorvala
