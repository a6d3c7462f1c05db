#include <iostream>

#include "Backend/Call.h"
#include "Backend/Server.h"
#include "Base/Random.h"
#include "Dev/Holdings.h"
#include "Dev/Reach.h"
#include "Dev/Scripts.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Gachapon/GachaponController.h"
#include "Game/Modules/Upgrade/PagePetUpgrade.h"

namespace Zorvala {
namespace {

constexpr double kLongestMinutesAway = 6;
/// A newcomer who is out of tokens leaves the game open in the lobby for a while, long enough for a few tokens to come
/// back, and glances at it every minute.
constexpr int kPauseMinutes = 30;

/// Plays as a newcomer who wants to get on: follows the pointer, raises what can be paid for, fights the boss when it
/// is due, and otherwise rolls.
class Newcomer {
public:
    explicit Newcomer(Driver& game) : _game(game) {}

    void Act() {
        _game.Seconds(0.4f);
        const std::vector<std::string> pages = _game.PageStack();
        _game.Expect(Time::Now() - _inLobbyAt < kLongestMinutesAway * 60, "a way back to the lobby");
        if (const Ref<Node> pointed = _game.FindButton("pointed")) return Press(pointed, 1.2f);
        if (pages == std::vector<std::string>{"PageLobby"}) return ActInLobby();
        if (!pages.empty() && pages.back() == "PagePetUpgrade") return RaiseAPet();
        GoOn();
    }

    static Ref<InstanceGachapon> Machine() { return GachaponInventory::Instance().CurrentActive(); }

    Ref<InstancePet> AffordablePet() {
        const int64_t gold = ServerCount(_game, ItemType::Gold);
        for (const Ref<InstancePet>& pet : Machine()->GetAllPets()) {
            if (pet->Owned() && pet->CanUpgrade() && pet->UpgradeItemCosts().front()->Quantity() <= gold) return pet;
        }
        return nullptr;
    }

    void Press(const Ref<Node>& button, float seconds = 0) {
        if (const auto point = button ? TouchPoint(button) : std::nullopt) _game.TapAt(*point, seconds);
    }

    int HudChecks() const { return _hudChecks; }
    int Pauses() const { return _pauses; }

private:
    void ActInLobby() {
        if (GachaponController::Instance()->IsBusy() || !PageManager::Instance().IsIdle()) return;
        if (!_game.FindButton("roll")) return;
        // Only a lobby that stays quiet is compared: a page that is about to open may still hold the HUD.
        if (++_quietSteps < 3) return;
        _quietSteps = 0;
        ExpectHudInStep(_game);
        ++_hudChecks;
        const char* button = LobbyButton();
        if (std::string_view(button) == "roll" && IsOutOfTokens()) return PutDown();
        _inLobbyAt = Time::Now();
        Press(_game.FindButton(button));
    }

    static bool IsOutOfTokens() {
        const Ref<GachaponController> machine = GachaponController::Instance();
        return !GachaponInventory::IsFreeRoll() &&
               !GachaponInventory::HasSufficientCostToRoll(machine->Gachapon(), machine->CurrentRollMultiplier());
    }

    /// The game goes on meanwhile, beating its heart and saving that in the settings; tokens come back, and neighbours
    /// visit.
    void PutDown() {
        ++_pauses;
        for (int minute = 0; minute < kPauseMinutes; ++minute) {
            _game.SkipTime(60);
            _game.Seconds(0.5f);
            ExpectHudInStep(_game);
            ++_hudChecks;
        }
        _inLobbyAt = Time::Now();
    }

    const char* LobbyButton() {
        if (GachaponInventory::IsFreeRoll()) return "roll";
        if (Machine()->IsMaxLevel() || Machine()->CanLevelUp() == CanLevelUpResult::BossNotDefeated) return "boss";
        return AffordablePet() ? "levelUp" : "roll";
    }

    void RaiseAPet() {
        const Ref<InstancePet> pet = AffordablePet();
        const auto page = PageManager::Find<PagePetUpgrade>();
        Press(pet ? page->GetUpgradeButtonRect(pet->PetId()) : _game.FindButton("close"));
    }

    void GoOn() {
        _quietSteps = 0;
        if (_game.IsOpen("PagePetSelection")) Press(_game.FindButton("pet"));
        for (const char* name : {"collect", "continue", "Home", "BATTLE", "SELECT PET", "START", "ATTACK", "DEFEND",
                                 "CATCH", "SPIN", "fire", "ball", "skip", "close"}) {
            if (const Ref<Node> button = _game.FindButton(name)) return Press(button);
        }
        // Cards and targets have no common name.
        if (_game.IsOpen("PageBattle")) return;
        std::vector<Ref<Node>> buttons = PressableNodes();
        std::erase_if(buttons, [](const Ref<Node>& button) { return !TouchPoint(button); });
        if (!buttons.empty() && !_game.FindButton("roll")) Press(_dice.Pick(buttons));
    }

    Driver& _game;
    Random _dice{1};
    double _inLobbyAt = Time::Now();
    int _quietSteps = 0;
    int _hudChecks = 0;
    int _pauses = 0;
};

/// From the first start to `goalMachine`, by touch alone and without grants, comparing the HUD with the back end at
/// every quiet moment in the lobby.
void PlayCampaign(Driver& game, int goalMachine, double longestHours) {
    game.Launch();
    game.Tap("Play as Guest");
    game.Tap("START");
    game.WaitForPage("PageIntroVideo");

    Newcomer newcomer(game);
    DateTime start;
    for (int machine = 2; machine <= goalMachine; ++machine) {
        while (GachaponInventory::Instance().ActiveGachaponId() < machine || !game.FindButton("roll")) {
            game.Expect(Time::Now() < longestHours * 3600, Format("machine {0} in time", machine));
            newcomer.Act();
        }
        size_t visits = 0;
        DateTime now;
        game.Server().Edit(InstancePlayer::Current()->Uid(), [&](const Backend::Play& play) {
            visits = play.Me.Timeline.size();
            now = play.Now;
        });
        if (machine == 2) start = now - TimeSpan::FromSeconds(Time::Now());
        std::cout << Format(
            "machine {0}: {1:0.0} hours played, {2:0.0} on the clock, {3} stars, {4} pauses, {5} visits "
            "on the timeline, {6} checks of the HUD\n",
            machine, Time::Now() / 3600, (now - start).TotalHours(), InstancePlayer::CurrentStars(), newcomer.Pauses(),
            visits, newcomer.HudChecks());
        game.Shot(Format("machine-{0}", machine));
    }
    game.Expect(std::ssize(InstancePlayer::Current()->DefeatedBosses()) >= goalMachine - 1, "every boss beaten");
    ExpectHudInStep(game);
}

}  // namespace

ZORVALA_JOURNEY(Campaign, "campaign") {
    PlayCampaign(game, 3, 1.5);
}

ZORVALA_LONG_JOURNEY(LongCampaign, "long-campaign") {
    PlayCampaign(game, 10, 30);
}

}  // namespace Zorvala
