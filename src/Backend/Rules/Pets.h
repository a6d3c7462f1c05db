#pragma once

#include "Backend/Call.h"

/// Raising, reviving and using up pets, and their albums.
namespace Zorvala::Backend::Pets {

/// The client replays its first tutorial whenever this pet is missing or at level 1.
constexpr int kStarterId = 101;

bool IsAtTopLevel(const Player& player, int petId);
/// Adds a species that the player does not hold, with its avatar.
void Adopt(Player& player, int petId);

/// What counts about a pet that the player sent into a battle.
struct Fighter {
    Zorvala::Element Element = Zorvala::Element::None;
    Zorvala::Rarity Rarity = Zorvala::Rarity::None;
};
/// The pets that an id can stand for: any fused pet is reported as 0. Refuses the request when there is none.
std::vector<Fighter> Fighters(const Player& player, int petId);

void LevelUp(Play& play, int petId);
void Revive(Play& play, int petId);
void Kill(Play& play, int petId);
void Transmute(Play& play, int petId);
void Evolve(Play& play, int petId);
void Combine(Play& play, int recipeId);
void ClaimAlbum(Play& play, int albumId);

}  // namespace Zorvala::Backend::Pets
