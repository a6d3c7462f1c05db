#pragma once

#include <optional>

#include "Game/Data/InstanceProfile.h"
#include "Game/Data/Manager/NewPetCheck.h"
#include "Schema/Wire/Gacha.h"

namespace Zorvala {

class DMiniGame;

/// One mini game, as the server or the local generator described it.
class InstanceMiniGame : public Object {
public:
    explicit InstanceMiniGame(Zorvala::SMiniGame record) : _record(std::move(record)) {}

    const Zorvala::SMiniGame& SMiniGame() const { return _record; }
    Zorvala::SMiniGame& SMiniGame() { return _record; }
    const Zorvala::DMiniGame* DMiniGame() const;
    /// None for a game without a row.
    Zorvala::MiniGameType MiniGameType() const;
    int IMiniGameData() const;
    /// The other player, or none.
    Ref<InstanceProfile> Attacker() const;

    /// A game made up on the client: it never reaches the server, and an attack ends in the prepared response.
    bool FakeMiniGame() const { return _fakeMiniGame; }
    void SetFakeMiniGame(bool fake) { _fakeMiniGame = fake; }
    const SAttackResponse& FakeAttackMiniGameResponse() const { return _fakeAttackResponse; }
    void SetFakeAttackMiniGameResponse(const SAttackResponse& response) { _fakeAttackResponse = response; }

    /// Which of the pets it reveals are new. The roll that granted them sets it from the holdings before its call;
    /// a game that was not granted takes the holdings when first asked.
    NewPetCheck& NewPets();
    void SetNewPets(NewPetCheck newPets) { _newPets = std::move(newPets); }

private:
    Zorvala::SMiniGame _record;
    mutable Ref<InstanceProfile> _attacker;
    bool _fakeMiniGame = false;
    SAttackResponse _fakeAttackResponse;
    std::optional<NewPetCheck> _newPets;
};

}  // namespace Zorvala
