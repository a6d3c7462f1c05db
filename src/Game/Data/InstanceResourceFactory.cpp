/*
 * Builds resource objects from a type with an id and a quantity, from server records, or from
 * resource text. Text is first parsed into amounts, which then go through the same type switch as
 * a direct call, so both routes apply the same checks. What the switch refuses comes back as null
 * with a warning, and the list forms leave those nulls out.
 */
#include "Game/Data/InstanceResourceFactory.h"

#include "Base/Format.h"
#include "Game/Data/InstanceChest.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/InstanceItem.h"
#include "Game/Data/InstanceLuckyBall.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/PlainResources.h"
#include "Game/MainAppLog.h"
#include "Schema/PetRules.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {

namespace {

// Lets a case of the switch log its reason and return null in one statement.
Ref<InstanceResource> Refuse(const std::string& reason) {
    MainAppLog::LogWarning("InstanceResourceFactory", reason);
    return nullptr;
}

// Amounts that Create refuses are skipped and the rest keep their order. The result can therefore
// be shorter than the input, and a position in one list need not match the same position in the
// other.
ResourceList CreateAll(const std::vector<ResourceAmount>& amounts) {
    ResourceList resources;
    for (const auto& [type, typeId, quantity] : amounts) {
        if (auto resource = InstanceResourceFactory::Create(type, typeId, quantity)) resources.push_back(resource);
    }
    return resources;
}

}  // namespace

// Picks the class for a type known only at run time. The stackable types share the template, which
// makes the object and then sets its id and quantity; the last three types have their own creators
// because they do not take a quantity here.
Ref<InstanceResource> InstanceResourceFactory::Create(ResourceType resourceType, int typeId, int64_t quantity) {
    switch (resourceType) {
        case ResourceType::Item:
            return Create<InstanceItem>(typeId, quantity);
        case ResourceType::PetShard:
            return Create<InstancePetShard>(typeId, quantity);
        case ResourceType::PetEvolveMaterial:
            return Create<InstancePetEvolveMaterial>(typeId, quantity);
        case ResourceType::PetEssence:
            return Create<InstancePetEssence>(typeId, quantity);
        case ResourceType::GachaponTicket:
            return Create<InstanceGachaponTicket>(typeId, quantity);
        case ResourceType::Chest:
            return Create<InstanceChest>(typeId, quantity);
        case ResourceType::Avatar:
            return Create<InstanceAvatar>(typeId, quantity);
        case ResourceType::Frame:
            return Create<InstanceFrame>(typeId, quantity);
        case ResourceType::Emblem:
            return Create<InstanceEmblem>(typeId, quantity);
        case ResourceType::Background:
            return Create<InstanceBackground>(typeId, quantity);
        case ResourceType::PetFusionTierToken:
            return Create<InstancePetFusionTierToken>(typeId, quantity);
        case ResourceType::PetCatcher:
            return Create<InstancePetCatcher>(typeId, quantity);
        case ResourceType::EventMilestonePoints:
            return Create<InstanceEventMilestonePoint>(typeId, quantity);
        case ResourceType::DailyDungeonKey:
            return Create<InstanceDailyDungeonKey>(typeId, quantity);
        case ResourceType::Pet:
            // The row for level 1 is checked because that is the level the pet gets from the
            // defaults of CreatePet. The quantity is dropped: an amount of 5 still gives one pet
            // at level 1.
            if (!PetRules::LevelRow(typeId, 1)) return Refuse(Format("Unknown pet {0}", typeId));
            return CreatePet(typeId);
        case ResourceType::Gachapon:
            if (!DGachapon::GetEntityByKeyGachaponId(typeId)) return Refuse(Format("Unknown machine {0}", typeId));
            return CreateGachapon(typeId, 1);
        // Neither the id nor the quantity is used, so there is nothing to look up first.
        case ResourceType::LuckyBall:
            return CreateLuckyBall();
        // A type added to the enum ends up here, as a warning and a null, until it gets a case of
        // its own.
        default:
            return Refuse(Format("{0} Factory method not implemented", resourceType));
    }
}

Ref<InstanceItem> InstanceResourceFactory::CreateItem(ItemType itemType, int64_t quantity) {
    // The cast selects the int overload; without it this function would call itself without end.
    return CreateItem(static_cast<int>(itemType), quantity);
}

Ref<InstanceItem> InstanceResourceFactory::CreateItem(int itemType, int64_t quantity) {
    return Create<InstanceItem>(itemType, quantity);
}

Ref<InstanceDailyDungeonKey> InstanceResourceFactory::CreateDailyDungeonKey(int keyId, int64_t quantity) {
    return Create<InstanceDailyDungeonKey>(keyId, quantity);
}

// Does not check the species, which only the switch in Create does. The header's template passes
// its quantity as the level and 1 as the quantity, so Create<InstancePet>(7, 5) makes pet 7 at
// level 5.
Ref<InstancePet> InstanceResourceFactory::CreatePet(int petId, int level, int64_t quantity) {
    return MakeRef<InstancePet>(petId, level, quantity);
}

Ref<InstancePet> InstanceResourceFactory::CreatePet(int petId, const SUserPet& sUserPet) {
    return MakeRef<InstancePet>(petId, sUserPet);
}

Ref<InstanceGachapon> InstanceResourceFactory::CreateGachapon(int gachaponId, int level) {
    return MakeRef<InstanceGachapon>(gachaponId, level);
}

Ref<InstanceGachapon> InstanceResourceFactory::CreateGachapon(int gachaponId, const SUserGacha& sUserGacha) {
    return MakeRef<InstanceGachapon>(gachaponId, sUserGacha);
}

Ref<InstancePetFusion> InstanceResourceFactory::CreatePetFusion(const SUserPetFusion& sUserPetFusion) {
    return MakeRef<InstancePetFusion>(sUserPetFusion);
}

Ref<InstanceChest> InstanceResourceFactory::CreateChest(const SChest& sChest) {
    return MakeRef<InstanceChest>(sChest);
}

Ref<InstanceLuckyBall> InstanceResourceFactory::CreateLuckyBall() {
    return MakeRef<InstanceLuckyBall>();
}

Ref<InstanceLuckyBall> InstanceResourceFactory::CreateLuckyBall(const SUserLuckyBall& sUserLuckyBall) {
    return MakeRef<InstanceLuckyBall>(sUserLuckyBall);
}

// Null has two causes: the text could not be parsed, or Create refused the amount it holds. Here
// the separator stands between the fields of one text.
Ref<InstanceResource> InstanceResourceFactory::ParseResource(std::string_view text, char separator) {
    const auto amount = ResourceText::Parse(text, separator);
    return amount ? Create(amount->Type, amount->TypeId, amount->Quantity) : nullptr;
}

ResourceList InstanceResourceFactory::ParseResources(const std::vector<std::string>& texts, char separator) {
    return CreateAll(ResourceText::ParseList(texts, separator));
}

// Here the separator stands between whole texts, not between the fields of one as in the overload
// above. With '|', "1:1:500|3:101:10" is split into two amounts.
ResourceList InstanceResourceFactory::ParseResources(std::string_view text, char separator) {
    return CreateAll(ResourceText::ParseJoined(text, separator));
}

}  // namespace Zorvala
