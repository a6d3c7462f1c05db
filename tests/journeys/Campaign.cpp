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

constexpr int kGoalMachine = 3;
constexpr double kLongestMinutes = 90, kLongestMinutesAway = 6;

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

private:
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

    void ActInLobby() {
        if (GachaponController::Instance()->IsBusy() || !PageManager::Instance().IsIdle()) return;
        if (!_game.FindButton("roll")) return;
        // Only a lobby that stays quiet is compared: a page that is about to open may still hold the HUD.
        if (++_quietSteps < 3) return;
        _quietSteps = 0;
        _inLobbyAt = Time::Now();
        ExpectHudInStep(_game);
        Press(_game.FindButton(LobbyButton()));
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
                                 "CATCH", "SPIN", "fire", "ball", "close"}) {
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
};

}  // namespace

ZORVALA_JOURNEY(Campaign, "campaign") {
    game.Launch();
    game.Tap("Play as Guest");
    game.Tap("START");
    game.WaitForPage("PageIntroVideo");

    Newcomer newcomer(game);
    for (int machine = 2; machine <= kGoalMachine; ++machine) {
        while (GachaponInventory::Instance().ActiveGachaponId() < machine || !game.FindButton("roll")) {
            game.Expect(Time::Now() < kLongestMinutes * 60, Format("machine {0} in time", machine));
            newcomer.Act();
        }
        Log::Info(Format("Reached machine {0} after {1:0.#} minutes", machine, Time::Now() / 60));
        game.Shot(Format("machine-{0}", machine));
    }
    game.Expect(InstancePlayer::Current()->DefeatedBosses().size() >= 2, "two bosses beaten");
    ExpectHudInStep(game);
}

}  // namespace Zorvala
