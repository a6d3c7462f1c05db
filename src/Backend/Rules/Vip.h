#pragma once

#include "Backend/Call.h"

/// VIP levels, their bonuses and their rewards.
namespace Zorvala::Backend::Vip {

int Level(const Player& player);
/// The bonus of that type at the player's level; for a raised cap, that of `item`.
int Bonus(const Player& player, VipBonusType type, ItemType item = ItemType::None);
std::vector<SRewardDisplay> Claim(Play& play, const std::vector<int>& levels);

}  // namespace Zorvala::Backend::Vip
