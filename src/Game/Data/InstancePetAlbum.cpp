/*
 * Fetches an album's pets once, at construction, and answers star, reward and claim questions from
 * that list. The list is not rebuilt later, while the claim and lock checks ask the current player
 * and the machine inventory anew on each call. An unknown album keeps a null row, and its counts,
 * ids and rewards then come out as 0 or empty.
 */
#include "Game/Data/InstancePetAlbum.h"

#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Schema/Tables/DGachapon.h"
#include "Schema/Tables/DPetAlbum.h"

namespace Zorvala {

InstancePetAlbum::InstancePetAlbum(int albumId) : InstancePetAlbum(DPetAlbum::GetEntityByKeyPetAlbumId(albumId)) {}

void InstancePetAlbum::SetPets() {
    if (!_row) return;
    for (const int petId : _row->SPetIds()) _pets.push_back(PetInventory::Instance().GetPet(petId));
}

int InstancePetAlbum::OwnedCount() const {
    return static_cast<int>(std::ranges::count_if(_pets, [](const auto& pet) { return pet->Owned(); }));
}

int InstancePetAlbum::CurrentStarCount() const {
    int stars = 0;
    for (const auto& pet : _pets) stars += pet->CurrentStarCount();
    return stars;
}

int InstancePetAlbum::MaxStar() const {
    int stars = 0;
    for (const auto& pet : _pets) stars += pet->MaxStar();
    return stars;
}

ResourceList InstancePetAlbum::Rewards() const {
    return _row ? InstanceResourceFactory::ParseResources(_row->RRewards()) : ResourceList();
}

// The row test matters: an album without pets counts as completed, because 0 owned equals 0
// listed.
bool InstancePetAlbum::CanClaim() const {
    return _row && InstancePlayer::Current() && Completed() && !Claimed() && !Locked();
}

// The id in the player's set is not enough; while a listed pet is not owned, the album reads as
// unclaimed.
bool InstancePetAlbum::Claimed() const {
    const auto player = InstancePlayer::Current();
    return _row && player && Completed() && player->UnlockedAlbums().contains(_row->IAlbumId());
}

// Machine id 0 means that nothing locks the album.
bool InstancePetAlbum::Locked() const {
    return GachaponId() != 0 && !GachaponInventory::Instance().HasSufficientResource(GachaponId(), 1);
}

int InstancePetAlbum::GachaponId() const {
    return _row ? _row->IUnlockGachaponId() : 0;
}

int InstancePetAlbum::PreviousGachaponId() const {
    const auto* machine = GachaponId() != 0 ? DGachapon::GetEntityByKeyGachaponId(GachaponId()) : nullptr;
    return machine ? machine->IUnlockGachaponIdRequirement() : 0;
}

}  // namespace Zorvala
