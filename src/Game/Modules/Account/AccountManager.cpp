/*
 * Keeps the held player in step with incoming snapshots and tells the listeners. A snapshot of the
 * same user changes the existing object, so references to it stay current.
 */
#include "Game/Modules/Account/AccountManager.h"

#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceProfile.h"

namespace Zorvala {

void AccountManager::SetPlayer(const SGameUser& sGameUser) {
    if (!IsUser(sGameUser.Uid)) {
        _player = MakeRef<InstancePlayer>(sGameUser);
        PlayerUpdatedEvt(_player, nullptr);
        return;
    }
    // A copy, because ApplyData changes the original. Listeners get a pointer to this local and
    // must not keep it.
    const SGameUser previous = _player->SGameUser();
    _player->ApplyData(sGameUser);
    PlayerUpdatedEvt(_player, &previous);
}

void AccountManager::SetPlayerProfile(Ref<InstanceProfile> instanceProfile) {
    _playerProfile = instanceProfile;
    PlayerProfileUpdatedEvt(instanceProfile);
}

void AccountManager::SetAuthType(AuthType authType) {
    if (!_player) return;
    _player->SetAuthType(authType);
    PlayerUpdatedEvt(_player, &_player->SGameUser());
}

bool AccountManager::IsUser(const std::string& uid) const {
    return _player && _player->SGameUser().Uid == uid;
}

}  // namespace Zorvala
