#pragma once

#include "Backend/Call.h"
#include "Schema/ResourceText.h"

/// What a player holds, and the only ways in which it grows and shrinks.
namespace Zorvala::Backend::Holdings {

using Amounts = std::vector<ResourceAmount>;
using Displays = std::vector<SRewardDisplay>;

/// No stack grows beyond what the client can show.
constexpr int64_t kMaxQuantity = 2'000'000'000;

ResourceAmount Item(ItemType item, int64_t quantity);
int64_t Count(const Player& player, ResourceType type, int id);
int64_t Count(const Player& player, ItemType item);
std::map<int, int64_t> Stacks(const Player& player, ResourceType type);
/// The most of an item that refills, or that can be held of shields; 0 for none.
int64_t Cap(const Player& player, ItemType item);

/// Refuses the request, before it takes anything, when the player cannot pay all of it.
void Pay(Player& player, const Amounts& cost);
void Pay(Player& player, const std::vector<std::string>& cost);

/// Returns what to show: one entry for each pet and chest, and apart whatever was turned into something else.
Displays Grant(Play& play, const Amounts& rewards);
Displays Grant(Play& play, const std::vector<std::string>& rewards);
/// Adds to a plain stack, whatever its cap.
void Add(Player& player, const ResourceAmount& amount);

void Append(Displays& displays, const Displays& more);
std::vector<std::string> Texts(const Displays& displays);

}  // namespace Zorvala::Backend::Holdings
