/*
 * Joins a mini game record with its table row, and creates the new-pet check and the attacker's
 * profile on first use.
 */
#include "Game/Data/InstanceMiniGame.h"

#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DMiniGame.h"

namespace Zorvala {

const DMiniGame* InstanceMiniGame::DMiniGame() const {
    return DMiniGame::GetEntityByKeyMiniGameId(_record.MiniGameId);
}

MiniGameType InstanceMiniGame::MiniGameType() const {
    return DMiniGame() ? DMiniGame()->IMiniGameType() : MiniGameType::None;
}

int InstanceMiniGame::IMiniGameData() const {
    return RequireRow(DMiniGame(), "MiniGame", _record.MiniGameId)->IMiniGameData();
}

// The check is kept, so later calls use the same one.
NewPetCheck& InstanceMiniGame::NewPets() {
    if (!_newPets) _newPets = NewPetCheck::Take();
    return *_newPets;
}

// Built once from the record's profile; changing that profile afterwards does not replace the
// cached object.
Ref<InstanceProfile> InstanceMiniGame::Attacker() const {
    if (!_attacker && _record.Profile) _attacker = MakeRef<InstanceProfile>(*_record.Profile);
    return _attacker;
}

}  // namespace Zorvala
