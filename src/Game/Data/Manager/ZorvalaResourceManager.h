#pragma once

#include "Game/Data/Manager/CosmeticInventories.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Data/Manager/ItemInventory.h"
#include "Game/Data/Manager/LuckyBallInventory.h"
#include "Game/Data/Manager/PetFusionInventory.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// Owns everything that the player holds, one inventory a resource type, and takes in the holdings of each snapshot.
class ZorvalaResourceManager : public BaseManager<ZorvalaResourceManager> {
public:
    template <class T>
    using Stackables = StackableInstanceResourceInventory<T>;
    using QuantityMap = OrderedMap<std::string, int>;

    /// Raised for every stackable that a snapshot names, changed or not, and for every unique resource that is new.
    /// The quantity is the new total.
    Event<Ref<InstanceResource>, int64_t> ResourceAddedEvt;
    /// A pet was consumed.
    Event<Ref<InstanceResource>, int64_t> ResourceRemovedEvt;

    /// The quantity as icons show it: nothing for a cosmetic, for none at all and, unless asked for, for one.
    static std::string GetQuantityString(const Ref<InstanceResource>& resource, bool showQuantityIfOne = false);

    ZorvalaResourceManager();

    Zorvala::ItemInventory& ItemInventory() const { return *_items; }
    Zorvala::GachaponInventory& GachaponInventory() const { return *_gachapons; }
    Zorvala::PetInventory& PetInventory() const { return *_pets; }
    Zorvala::PetFusionInventory& PetFusionInventory() const { return *_petFusions; }
    Zorvala::LuckyBallInventory& LuckyBallInventory() const { return *_luckyBalls; }
    Stackables<InstancePetShard>& PetShardInventory() const { return *_shards; }
    Stackables<InstancePetEssence>& PetEssenceInventory() const { return *_essences; }
    Stackables<InstancePetEvolveMaterial>& PetEvolveMaterialInventory() const { return *_evolveMaterials; }
    Stackables<InstanceGachaponTicket>& GachaponTicketInventory() const { return *_tickets; }
    Stackables<InstancePetFusionTierToken>& PetFusionTierTokenInventory() const { return *_tierTokens; }
    Stackables<InstancePetCatcher>& PetCatcherInventory() const { return *_catchers; }
    Stackables<InstanceEventMilestonePoint>& EventMilestonePointInventory() const { return *_eventPoints; }
    Stackables<InstanceDailyDungeonKey>& DailyDungeonInventory() const { return *_dungeonKeys; }
    Zorvala::EmblemInventory& EmblemInventory() const { return *_emblems; }
    Zorvala::AvatarInventory& AvatarInventory() const { return *_avatars; }
    Zorvala::FrameInventory& FrameInventory() const { return *_frames; }
    Zorvala::BackgroundInventory& BackgroundInventory() const { return *_backgrounds; }
    /// None for the types that are not held by type: monsters, chests and fused pets.
    Ref<BaseInstanceResourceInventory<>> GetInventory(ResourceType type) const { return _inventories.GetOr(type); }

    /// A cost that is none is free; one of a type without an inventory can never be paid.
    bool HasSufficientResource(const Ref<InstanceResource>& resource) const;
    bool HasSufficientResource(const ResourceList& resources) const;
    bool HasSufficientResource(ResourceType type, int typeId, int64_t amount) const;
    int64_t GetResourceQuantity(ResourceType type, int typeId) const;
    int64_t GetResourceQuantity(const Ref<InstanceResource>& resource) const;
    int64_t GetItemQuantity(ItemType itemType) const;

    // The intake. Quantities are absolute, and nothing is removed by omission. An entry that cannot be used is
    // dropped and a subscriber's error is logged, so that a map is always applied to its end.
    void UpdateItemResponse(const OrderedMap<std::string, int64_t>& items);
    void UpdateDailyDungeonKeyResponse(const QuantityMap& keys);
    void UpdatePetShardResponse(const QuantityMap& shards);
    void UpdatePetEssencesResponse(const QuantityMap& essences);
    void UpdatePetFusionTierTokenResponse(const QuantityMap& tokens);
    void UpdatePetEvolveMaterialsResponse(const QuantityMap& materials);
    void UpdatePetCatcherResponse(const QuantityMap& catchers);
    void UpdateEventMilestonePointResponse(const QuantityMap& points);
    void UpdateGachaponResponse(const OrderedMap<std::string, SUserGacha>& machines);
    void UpdatePetResponse(const OrderedMap<std::string, SUserPet>& pets);
    void UpdatePetFusionResponse(const OrderedMap<std::string, SUserPetFusion>& petFusions);
    void UpdateLuckyBallResponse(const OrderedMap<std::string, SUserLuckyBall>& balls);
    void UpdateLuckyBallResponse(const SUserLuckyBall& ball);

    void DispatchResourceAdded(const Ref<InstanceResource>& resource);
    void DispatchResourceRemoved(const Ref<InstanceResource>& resource);
    /// Empties the holdings at logout, without any event.
    void Clear();

private:
    template <class T, class Quantity>
    void TakeQuantities(Stackables<T>& inventory, const OrderedMap<std::string, Quantity>& quantities);
    template <class T>
    void Store(BaseInstanceResourceInventory<T>& inventory, const Ref<T>& resource);
    /// The machine when it is new to the player, otherwise none.
    Ref<InstanceGachapon> TakeMachine(const std::string& key, const SUserGacha& record);
    void TakeLuckyBall(const std::string& uid, const SUserLuckyBall& record);

    Ref<Zorvala::ItemInventory> _items;
    Ref<Zorvala::GachaponInventory> _gachapons;
    Ref<Zorvala::PetInventory> _pets;
    Ref<Zorvala::PetFusionInventory> _petFusions;
    Ref<Zorvala::LuckyBallInventory> _luckyBalls;
    Ref<Stackables<InstancePetShard>> _shards;
    Ref<Stackables<InstancePetEssence>> _essences;
    Ref<Stackables<InstancePetEvolveMaterial>> _evolveMaterials;
    Ref<Stackables<InstanceGachaponTicket>> _tickets;
    Ref<Stackables<InstancePetFusionTierToken>> _tierTokens;
    Ref<Stackables<InstancePetCatcher>> _catchers;
    Ref<Stackables<InstanceEventMilestonePoint>> _eventPoints;
    Ref<Stackables<InstanceDailyDungeonKey>> _dungeonKeys;
    Ref<Zorvala::EmblemInventory> _emblems;
    Ref<Zorvala::AvatarInventory> _avatars;
    Ref<Zorvala::FrameInventory> _frames;
    Ref<Zorvala::BackgroundInventory> _backgrounds;
    OrderedMap<ResourceType, Ref<BaseInstanceResourceInventory<>>> _inventories;
};

}  // namespace Zorvala
