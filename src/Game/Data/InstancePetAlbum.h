#pragma once

#include "Game/Data/InstancePet.h"

namespace Zorvala {

class DPetAlbum;

/// One album of the codex, with its pets as the player held them when this record was made.
class InstancePetAlbum : public Object {
public:
    explicit InstancePetAlbum(int albumId);
    explicit InstancePetAlbum(const Zorvala::DPetAlbum* row) : _row(row) { SetPets(); }

    /// Null for an unknown album, which has no pets.
    const Zorvala::DPetAlbum* DPetAlbum() const { return _row; }
    /// Held pets, and level-1 placeholders for the rest.
    const std::vector<Ref<InstancePet>>& Pets() const { return _pets; }

    int OwnedCount() const;
    int CurrentStarCount() const;
    int MaxStar() const;
    ResourceList Rewards() const;
    bool Completed() const { return OwnedCount() == std::ssize(_pets); }
    bool CanClaim() const;
    bool Claimed() const;
    /// The album belongs to a machine that the player does not have.
    bool Locked() const;
    int GachaponId() const;
    /// The machine whose final boss unlocks this album's machine.
    int PreviousGachaponId() const;

private:
    void SetPets();

    const Zorvala::DPetAlbum* _row;
    std::vector<Ref<InstancePet>> _pets;
};

}  // namespace Zorvala
