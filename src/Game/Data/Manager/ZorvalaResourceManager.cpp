/*
 * Creates the inventories and answers questions about holdings by finding the inventory of a
 * resource type and passing the question on. The typed fields and the type map share the same
 * objects, so a change made through a typed accessor shows up in the lookups by type. Fused pets
 * are outside the map and are reached through their own field.
 */
#include "Game/Data/Manager/ZorvalaResourceManager.h"

#include "Game/Util/StringUtil.h"

namespace Zorvala {

namespace {

// Creates the inventory in its typed field and returns it, so one assignment in the constructor
// registers the same object by type.
template <class Inventory>
Ref<Inventory> Fill(Ref<Inventory>& field) {
    return field = MakeRef<Inventory>();
}

}  // namespace

// The fused pets are left out of the map below, so a lookup by type finds no inventory for them:
// their quantity reads 0 and a cost in them is refused.
ZorvalaResourceManager::ZorvalaResourceManager() : _petFusions(MakeRef<Zorvala::PetFusionInventory>()) {
    _inventories[ResourceType::Item] = Fill(_items);
    _inventories[ResourceType::Gachapon] = Fill(_gachapons);
    _inventories[ResourceType::Pet] = Fill(_pets);
    _inventories[ResourceType::LuckyBall] = Fill(_luckyBalls);
    _inventories[ResourceType::PetShard] = Fill(_shards);
    _inventories[ResourceType::PetEssence] = Fill(_essences);
    _inventories[ResourceType::PetEvolveMaterial] = Fill(_evolveMaterials);
    _inventories[ResourceType::GachaponTicket] = Fill(_tickets);
    _inventories[ResourceType::PetFusionTierToken] = Fill(_tierTokens);
    _inventories[ResourceType::PetCatcher] = Fill(_catchers);
    _inventories[ResourceType::EventMilestonePoints] = Fill(_eventPoints);
    _inventories[ResourceType::DailyDungeonKey] = Fill(_dungeonKeys);
    _inventories[ResourceType::Emblem] = Fill(_emblems);
    _inventories[ResourceType::Avatar] = Fill(_avatars);
    _inventories[ResourceType::Frame] = Fill(_frames);
    _inventories[ResourceType::Background] = Fill(_backgrounds);
}

std::string ZorvalaResourceManager::GetQuantityString(const Ref<InstanceResource>& resource, bool showQuantityIfOne) {
    const int64_t least = showQuantityIfOne ? 1 : 2;
    if (resource.As<CosmeticResource>() || resource->Quantity() < least) return {};
    return StringUtil::FormatNumber(resource->Quantity());
}

bool ZorvalaResourceManager::HasSufficientResource(const Ref<InstanceResource>& resource) const {
    return !resource || HasSufficientResource(resource->ResourceType(), resource->TypeId(), resource->Quantity());
}

bool ZorvalaResourceManager::HasSufficientResource(const ResourceList& resources) const {
    // Each entry is compared with the whole holding by itself, and amounts of equal type ids are
    // not summed. An empty list passes.
    return std::ranges::all_of(resources, [this](const auto& each) { return HasSufficientResource(each); });
}

bool ZorvalaResourceManager::HasSufficientResource(ResourceType type, int typeId, int64_t amount) const {
    const auto inventory = GetInventory(type);
    return inventory && inventory->HasSufficientResource(typeId, amount);
}

int64_t ZorvalaResourceManager::GetResourceQuantity(ResourceType type, int typeId) const {
    const auto inventory = GetInventory(type);
    return inventory ? inventory->GetResourceQuantityByTypeId(typeId) : 0;
}

int64_t ZorvalaResourceManager::GetResourceQuantity(const Ref<InstanceResource>& resource) const {
    return GetResourceQuantity(resource->ResourceType(), resource->TypeId());
}

int64_t ZorvalaResourceManager::GetItemQuantity(ItemType itemType) const {
    return _items->GetResourceQuantityByTypeId(static_cast<int>(itemType));
}

// The resource's own quantity is sent, so callers must pass an object that carries the new total,
// not the gain.
void ZorvalaResourceManager::DispatchResourceAdded(const Ref<InstanceResource>& resource) {
    ResourceAddedEvt(resource, resource->Quantity());
}

void ZorvalaResourceManager::DispatchResourceRemoved(const Ref<InstanceResource>& resource) {
    ResourceRemovedEvt(resource, resource->Quantity());
}

// The inventories are named one by one because the type map lacks the fused pets; a new inventory
// has to be added here as well. The inventory objects themselves stay, so references from the
// accessors remain valid.
void ZorvalaResourceManager::Clear() {
    for (const auto& inventory : std::initializer_list<Ref<BaseInstanceResourceInventory<>>>{
             _items, _shards, _essences, _evolveMaterials, _tickets, _gachapons, _pets, _petFusions, _emblems, _avatars,
             _frames, _backgrounds, _tierTokens, _catchers, _eventPoints, _dungeonKeys, _luckyBalls}) {
        inventory->Reset();
    }
}

}  // namespace Zorvala
