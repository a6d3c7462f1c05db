/*
 * Changes the pets that a player holds. The actions check everything they can before they take
 * payment or remove a pet, so a refused request leaves the player as it was. Transmute and Evolve
 * share CheckCanBeUsedUp and then UseUp, which takes the pet away but keeps its stars. Adopt puts
 * a new pet in, and SpeciesCollected remembers each species even after its pet is gone.
 */
#include "Backend/Rules/Pets.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Quests.h"
#include "Schema/PetRules.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetAlbum.h"
#include "Schema/Tables/DPetFusionBase.h"
#include "Schema/Tables/DPetGrowth.h"
#include "Schema/Tables/DPetRecipe.h"
#include "Schema/Tables/DPetStar.h"

namespace Zorvala::Backend::Pets {
namespace {

SUserPet& Held(Player& player, int petId) {
    return Found(FindAt(player.Pets, petId), "You do not own that pet.");
}

void CheckCanBeUsedUp(Player& player, int petId) {
    // Called only for its refusal when the pet is not held.
    Held(player, petId);
    Require(petId != kStarterId, "Your first Drovalin stays with you.");
    Require(IsAtTopLevel(player, petId), "The pet must be at its top level.");
}

// Moves the stars to RetiredStars before the pet is erased, since they would be lost with it. The
// pet also leaves the showcases, so that the profile does not show one that is gone. The species
// stays collected.
void UseUp(Player& player, int petId) {
    player.RetiredStars += player.Pets[petId].Stars;
    player.Pets.erase(petId);
    std::erase(player.Profile.Showcases, petId);
}

}  // namespace

// The top level is the one with no growth row after it. A pet that is not held gives false.
bool IsAtTopLevel(const Player& player, int petId) {
    const SUserPet* pet = FindAt(player.Pets, petId);
    return pet && !PetRules::LevelRow(petId, pet->Level + 1);
}

void Adopt(Player& player, int petId) {
    const DPet* species = DPet::GetEntityByKeyPetId(petId);
    // This replaces any entry under the same id and would reset its level and stars, so callers
    // make sure that the pet is not held.
    player.Pets[petId] = {1, DPetStar::GetEntityByKeyPetRarity(species->IRarity())->IBaseStar(), true};
    // The insert reports whether the species is new to the player. One that was used up and
    // adopted again brings no second avatar. An avatar id of 0 means there is none to give.
    const bool isFirst = player.SpeciesCollected.insert(petId).second;
    if (isFirst && species->AvatarId() != 0) Holdings::Add(player, {ResourceType::Avatar, species->AvatarId(), 1});
}

std::vector<Fighter> Fighters(const Player& player, int petId) {
    std::vector<Fighter> fighters;
    if (player.Pets.contains(petId)) {
        const DPet* species = DPet::GetEntityByKeyPetId(petId);
        fighters.push_back({species->IElement(), species->IRarity()});
    }
    for (const auto& [uid, fused] : player.FusionPets) {
        const PetFusionData& parts = fused.PetFusionData;
        // An id of 0 does not tell which fused pet fought, so each of them is returned as a
        // candidate, with the element of its texture. Any other id gives at most one fighter.
        if (petId == 0) fighters.push_back({static_cast<Element>(parts.GetTexture().TypeId), parts.Rarity()});
    }
    Require(!fighters.empty(), "You do not own that pet.");
    return fighters;
}

void LevelUp(Play& play, int petId) {
    SUserPet& pet = Held(play.Me, petId);
    Require(pet.IsAlive, "Revive the pet first.");
    // Looked up before payment, so a pet at its top level costs nothing. The cost is in the row of
    // the level to be reached: going from 4 to 5 pays row 5.
    const DPetGrowth& next = Found(PetRules::LevelRow(petId, pet.Level + 1), "The pet is at its top level.");

    Holdings::Pay(play.Me, next.RUpgradeCost());
    ++pet.Level;
    Quests::Count(play.Me, AchievementCategory::PetLevelUp);
}

void Revive(Play& play, int petId) {
    SUserPet& pet = Held(play.Me, petId);
    Require(!pet.IsAlive, "The pet is well.");
    // Revival is priced by the present level, so a pet at level 4 pays by row 4.
    Holdings::Pay(play.Me, PetRules::LevelRow(petId, pet.Level)->RReviveCost());
    pet.IsAlive = true;
}

void Kill(Play& play, int petId) {
    SUserPet& pet = Held(play.Me, petId);
    Require(pet.IsAlive, "The pet has fainted already.");
    pet.IsAlive = false;
}

void Transmute(Play& play, int petId) {
    CheckCanBeUsedUp(play.Me, petId);
    // Checked before UseUp, because the pet is gone after that.
    Require(DPetFusionBase::GetEntityByKeyIBaseId(petId), "This Drovalin has no essence to give.");

    UseUp(play.Me, petId);
    Holdings::Add(play.Me, {ResourceType::PetEssence, petId, 1});
    Quests::Count(play.Me, AchievementCategory::PetTransmute);
}

void Evolve(Play& play, int petId) {
    CheckCanBeUsedUp(play.Me, petId);
    const DPet* species = DPet::GetEntityByKeyPetId(petId);
    Require(species->IEvolvePetId() != 0, "This Drovalin does not evolve.");
    // Without this check Adopt would overwrite the evolved pet that the player already holds. The
    // new form starts at level 1 with its own base stars, while the old one's stars are retired.
    Require(!play.Me.Pets.contains(species->IEvolvePetId()), "You own its evolved form already.");

    Holdings::Pay(play.Me, species->REvolveCost());
    UseUp(play.Me, petId);
    Adopt(play.Me, species->IEvolvePetId());
    Quests::Count(play.Me, AchievementCategory::PetEvolve);
}

void Combine(Play& play, int recipeId) {
    const DPetRecipe& recipe = Found(DPetRecipe::GetEntityByKeyRecipeId(recipeId), "There is no such recipe.");
    Holdings::Pay(play.Me, recipe.RCost());
    Holdings::Grant(play, {ResourceAmount{ResourceType::Pet, recipe.IPetId(), 1}});
    Quests::Count(play.Me, AchievementCategory::PetFuse);
}

// An album with machine id 0 needs no machine. Completeness looks at the pets held now, so a
// species that was collected once and then used up does not count. The claim is recorded before
// the rewards are granted, and a second request is refused.
void ClaimAlbum(Play& play, int albumId) {
    const DPetAlbum& album = Found(DPetAlbum::GetEntityByKeyPetAlbumId(albumId), "There is no such album.");
    Require(!play.Me.Albums.contains(albumId), "That album has been claimed.");
    Require(album.IUnlockGachaponId() == 0 || play.Me.Machines.contains(album.IUnlockGachaponId()),
            "That album is locked.");
    Require(std::ranges::all_of(album.SPetIds(), [&](int petId) { return play.Me.Pets.contains(petId); }),
            "That album is not complete.");

    play.Me.Albums.insert(albumId);
    Holdings::Grant(play, album.RRewards());
}

}  // namespace Zorvala::Backend::Pets
