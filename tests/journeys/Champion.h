#pragma once

#include <functional>

#include "Backend/Staging.h"
#include "Dev/Driver.h"

namespace Zorvala {

/// Enters the lobby as a player with every machine and a pet that wins, once the account has had its own edits.
inline void EnterLobbyAsChampion(Driver& game, const std::function<void(Backend::Play&)>& edit) {
    constexpr int kLastMachine = 10;
    constexpr int kStrongPet = 1005;
    const UserLoginResponse account = game.Server().CreateGuest("Champion");
    game.Server().Edit(*account.UserUid, [&](Backend::Play& play) {
        Backend::Staging::SkipTutorial(play);
        Backend::Staging::ReachMachine(play, kLastMachine);
        Backend::Staging::SetPetLevel(play, kStrongPet, 1);
        edit(play);
    });
    game.EnterLobby(account);
}

}  // namespace Zorvala
