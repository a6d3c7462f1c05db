/*
 * Keeps quantities in a map from resource type to id, and turns costs and rewards into changes to
 * it. Grant hands each reward to GrantOne, which treats shields, pets, chests, machines and
 * cosmetics in their own ways and adds the rest to a stack. Surplus pets and shields are converted
 * into another item on the way. The displays returned tell the client what arrived and what it
 * became.
 */
#include "Backend/Rules/Holdings.h"

#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Backend/Rules/Vip.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DItem.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetStar.h"

namespace Zorvala::Backend::Holdings {
namespace {

// Indexing creates a missing entry at 0, so this is for writing. Count reads without leaving empty
// entries behind.
int64_t& Stack(Player& player, ResourceType type, int id) {
    return player.Stacks[static_cast<int>(type)][id];
}

SRewardDisplay Shown(const ResourceAmount& amount) {
    return {ResourceText::Format(amount)};
}

SRewardDisplay Converted(Player& player, const ResourceAmount& amount, const ResourceAmount& into) {
    Add(player, into);
    return {ResourceText::Format(amount), ResourceText::Format(into)};
}

// The first copy of a pet adopts it, each further copy adds a star, and a copy beyond the last
// star becomes exchange tickets.
SRewardDisplay GrantPet(Play& play, int petId) {
    const DPet& species = Found(DPet::GetEntityByKeyPetId(petId), "There is no such pet.");
    const DPetStar* stars = DPetStar::GetEntityByKeyPetRarity(species.IRarity());
    const ResourceAmount pet{ResourceType::Pet, petId, 1};
    // Counted before the branches, so a copy that ends as tickets counts for quests too.
    Quests::Count(play.Me, AchievementCategory::PetReceived, species.IRarity());

    if (!play.Me.Pets.contains(petId)) {
        Pets::Adopt(play.Me, petId);
    } else if (play.Me.Pets[petId].Stars < stars->IMaxStar()) {
        ++play.Me.Pets[petId].Stars;
    } else {
        return Converted(play.Me, pet, Item(ItemType::ShopExchangeTicket, stars->IExchangeTicketCount()));
    }
    return Shown(pet);
}

Displays GrantShields(Player& player, int64_t count) {
    constexpr ItemType kShield = ItemType::GachaponShield;
    // With a cap of 5, 4 shields held and 3 granted, 1 is kept and 2 are spare; at a rate of 10
    // those become 20 tokens. The lower bound of 0 covers a player who is above the cap already,
    // since Add ignores caps.
    const int64_t kept = std::clamp<int64_t>(Cap(player, kShield) - Count(player, kShield), 0, count);
    const int rate = Standing::Config(GlobalConfigType::ShieldExchangeRate) +
                     Standing::StarBonus(player, StarMilestoneType::IncreaseShieldExchangeRate);

    Add(player, Item(kShield, kept));
    Displays shown;
    if (kept > 0) shown.push_back(Shown(Item(kShield, kept)));
    if (const int64_t spare = count - kept) {
        shown.push_back(Converted(player, Item(kShield, spare), Item(ItemType::GachaponToken, spare * rate)));
    }
    return shown;
}

Displays GrantOne(Play& play, const ResourceAmount& reward) {
    // The reward's own quantity goes into the comparison, so only type and id decide.
    if (reward == Item(ItemType::GachaponShield, reward.Quantity)) return GrantShields(play.Me, reward.Quantity);

    Displays shown;
    switch (reward.Type) {
        // One copy at a time, because each may end differently: the first of two may be adopted
        // and the second add a star.
        case ResourceType::Pet:
            while (std::ssize(shown) < reward.Quantity) shown.push_back(GrantPet(play, reward.TypeId));
            return shown;
        case ResourceType::Chest:
            // The client opens one chest for each entry, whatever its quantity.
            Add(play.Me, reward);
            // Three chests add 3 to the stack but give three entries of one chest each.
            return Displays(reward.Quantity, Shown({reward.Type, reward.TypeId, 1}));
        case ResourceType::Gachapon:
            Machines::Give(play, reward.TypeId);
            break;
        case ResourceType::Avatar:
        case ResourceType::Frame:
        case ResourceType::Emblem:
        case ResourceType::Background:
            // Set, not added, so a duplicate leaves the player with one.
            Stack(play.Me, reward.Type, reward.TypeId) = 1;
            break;
        default:
            Add(play.Me, reward);
    }
    return {Shown(reward)};
}

}  // namespace

ResourceAmount Item(ItemType item, int64_t quantity) {
    return {ResourceType::Item, static_cast<int>(item), quantity};
}

int64_t Count(const Player& player, ResourceType type, int id) {
    const auto* stacks = FindAt(player.Stacks, static_cast<int>(type));
    return stacks ? ValueAt(*stacks, id) : 0;
}

int64_t Count(const Player& player, ItemType item) {
    return Count(player, ResourceType::Item, static_cast<int>(item));
}

std::map<int, int64_t> Stacks(const Player& player, ResourceType type) {
    return ValueAt(player.Stacks, static_cast<int>(type));
}

// Vip raises only the cap of shields and star milestones only that of tokens; other items keep the
// cap of their table row.
int64_t Cap(const Player& player, ItemType item) {
    const int64_t cap = DItem::GetEntityByKeyItemId(item)->IResourceCap();
    if (item == ItemType::GachaponShield) return cap + Vip::Bonus(player, VipBonusType::IncreaseItemCap, item);
    if (item != ItemType::GachaponToken) return cap;
    return cap + Standing::StarBonus(player, StarMilestoneType::IncreaseGachaponTicketCap);
}

void Pay(Player& player, const Amounts& cost) {
    for (const ResourceAmount& part : cost) {
        Require(Count(player, part.Type, part.TypeId) >= part.Quantity, "Does not have enough resource");
    }
    // Runs only after the loop above has passed each part, so a refusal leaves the stacks as they
    // were.
    for (const ResourceAmount& part : cost) Stack(player, part.Type, part.TypeId) -= part.Quantity;
}

void Pay(Player& player, const std::vector<std::string>& cost) {
    Pay(player, ResourceText::ParseList(cost));
}

Displays Grant(Play& play, const Amounts& rewards) {
    Displays shown;
    // Rewards take effect in list order, so a second batch of shields meets the room that the
    // first one left.
    for (const ResourceAmount& reward : rewards) Append(shown, GrantOne(play, reward));
    return shown;
}

Displays Grant(Play& play, const std::vector<std::string>& rewards) {
    return Grant(play, ResourceText::ParseList(rewards));
}

void Add(Player& player, const ResourceAmount& amount) {
    int64_t& stack = Stack(player, amount.Type, amount.TypeId);
    // What goes over the limit is lost: 1,999,999,990 plus 50 gives 2,000,000,000.
    stack = std::min(stack + amount.Quantity, kMaxQuantity);
}

void Append(Displays& displays, const Displays& more) {
    displays.insert(displays.end(), more.begin(), more.end());
}

std::vector<std::string> Texts(const Displays& displays) {
    std::vector<std::string> texts;
    for (const SRewardDisplay& display : displays) texts.push_back(display.Reward);
    return texts;
}

}  // namespace Zorvala::Backend::Holdings
