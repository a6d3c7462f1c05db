/*
 * Sets up wild-pet battles for tests: a monster is built from a pet id, taps lead the game through
 * the choice of the player's pet, and the battle's controller comes back for the test to steer.
 * Catch and trial requests can be dropped on the way, and the return to the lobby awaited.
 */
#pragma once

#include "Base/Text.h"
#include "Engine/Core/World.h"
#include "Engine/Scene/Scenes.h"
#include "Game/Data/InstanceMonster.h"
#include "Game/Data/SBattle.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Platform/Http/InProcessHttp.h"
#include "Support/GameTest.h"

namespace Zorvala {

/// Brings the game into a battle against a wild pet and chooses the player's pet.
class BattleFixture : public GameTest {
protected:
    static Ref<SBattle> Against(int petId) {
        return MakeRef<SBattle>(1, InstanceMonster::FromPet(MakeRef<InstancePet>(petId, 1, 1)));
    }

    Ref<BattleController> ChoosePet(const Ref<SBattle>& battle) {
        MainApp::Instance().GoToBattle(battle);
        game.Tap("selectPet");
        game.Seconds(0.5f);
        game.Tap("pet");
        game.Seconds(0.5f);
        return BattleController::Instance();
    }

    void DropRequests(bool drop) {
        // This replaces the filter set before, so passing false lets the requests through again.
        // The lambda copies drop because it outlives this call.
        game.Network().Faults = [drop](const HttpRequest& request) {
            const std::string url = ToLower(request.Url);
            return HttpFault{.DropRequest = drop && (url.find("catch") != url.npos || url.find("trial") != url.npos)};
        };
    }

    void WaitForLobby() {
        game.Until("the lobby", [] { return World::Get<Scenes>().ActiveScene() == "LobbyScene"; });
        game.Settle();
    }
};

}  // namespace Zorvala
