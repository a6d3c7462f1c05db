/*
 * Hands out resources for debugging once a request has passed three gates: the server option, a
 * check that the id exists, and a limit on the quantity. The change itself is left to
 * Holdings::Grant, so a debug gift follows the same rules for shields, pets and chests as an
 * earned reward. Item goes through Resource and then answers with the player's item stacks.
 */
#include "Backend/Rules/Grants.h"

#include "Backend/Rules/Holdings.h"
#include "Schema/Tables/DCatchBallRate.h"
#include "Schema/Tables/DChest.h"
#include "Schema/Tables/DItem.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetFusionBase.h"

namespace Zorvala::Backend::Grants {
namespace {

/// Pets and chests are granted and listed one by one.
constexpr int kMostUnique = 100;

// Pets and other types without a case pass with a positive id; for a pet, Holdings::Grant then
// refuses an unknown one.
bool Exists(ResourceType type, int id) {
    switch (type) {
        case ResourceType::Item:
            return DItem::GetEntityByKeyItemId(id);
        case ResourceType::Chest:
            return DChest::GetEntityByKeyChestPK(id);
        case ResourceType::PetEssence:
            return DPetFusionBase::GetEntityByKeyIBaseId(id);
        case ResourceType::PetShard:
            return DPet::GetEntityByKeyPetId(id);
        case ResourceType::PetCatcher:
            return DCatchBallRate::FindEntity(
                [&](const auto* row) { return static_cast<int>(row->IBallRarity()) == id; });
        case ResourceType::None:
        case ResourceType::Monster:
        case ResourceType::FusionPet:
        case ResourceType::LuckyBall:
            return false;
        default:
            return id > 0;
    }
}

}  // namespace

void RequireAllowed(const Call& call) {
    Require(call.Options.AllowGrants, "This server does not allow debug grants.");
}

OrderedMap<std::string, int64_t> Item(Play& play, ItemType item, int quantity) {
    Resource(play, ResourceType::Item, static_cast<int>(item), quantity);
    return WithTextKeys<int64_t>(Holdings::Stacks(play.Me, ResourceType::Item));
}

std::vector<SRewardDisplay> Resource(Play& play, ResourceType type, int id, int quantity) {
    RequireAllowed(play);
    Require(Exists(type, id), "There is no such resource.");
    const bool isUnique = type == ResourceType::Pet || type == ResourceType::Chest;
    // For plain stacks the limit is 2,000,000,000 / 100 = 20,000,000. Zero and negative quantities
    // are refused, so a gift cannot take anything away.
    Require(quantity > 0 && quantity <= (isUnique ? kMostUnique : Holdings::kMaxQuantity / 100),
            "That quantity cannot be granted.");
    return Holdings::Grant(play, {ResourceAmount{type, id, quantity}});
}

}  // namespace Zorvala::Backend::Grants
