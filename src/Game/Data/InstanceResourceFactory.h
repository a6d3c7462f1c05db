#pragma once

#include <concepts>
#include <string_view>

#include "Game/Data/InstanceResource.h"

namespace Zorvala {

class InstanceChest;
class InstanceDailyDungeonKey;
class InstanceGachapon;
class InstanceItem;
class InstanceLuckyBall;
class InstancePet;
class InstancePetFusion;
struct SChest;
struct SUserGacha;
struct SUserLuckyBall;
struct SUserPet;
struct SUserPetFusion;

/// Where resources are made. Every result is a new object that the caller may change.
class InstanceResourceFactory {
public:
    /// A pet or a machine comes at level 1 and a lucky ball empty, whatever the quantity. None, with a warning, for a
    /// type that cannot be made this way and for a species or machine that the tables do not know.
    static Ref<InstanceResource> Create(ResourceType resourceType, int typeId, int64_t quantity);

    /// For a pet or a machine, `quantity` is the level.
    template <class T>
    static Ref<T> Create(int typeId, int64_t quantity) {
        if constexpr (std::same_as<T, InstancePet>) {
            return CreatePet(typeId, static_cast<int>(quantity), 1);
        } else if constexpr (std::same_as<T, InstanceGachapon>) {
            return CreateGachapon(typeId, static_cast<int>(quantity));
        } else {
            static_assert(!std::derived_from<T, UniqueInstanceResource>, "This class is made from its server record");
            auto resource = MakeRef<T>();
            resource->InitResource(typeId, quantity);
            return resource;
        }
    }

    static Ref<InstanceItem> CreateItem(ItemType itemType, int64_t quantity);
    static Ref<InstanceItem> CreateItem(int itemType, int64_t quantity);
    static Ref<InstanceDailyDungeonKey> CreateDailyDungeonKey(int keyId, int64_t quantity);
    static Ref<InstancePet> CreatePet(int petId, int level = 1, int64_t quantity = 1);
    static Ref<InstancePet> CreatePet(int petId, const SUserPet& sUserPet);
    static Ref<InstanceGachapon> CreateGachapon(int gachaponId, int level);
    static Ref<InstanceGachapon> CreateGachapon(int gachaponId, const SUserGacha& sUserGacha);
    static Ref<InstancePetFusion> CreatePetFusion(const SUserPetFusion& sUserPetFusion);
    static Ref<InstanceChest> CreateChest(const SChest& sChest);
    static Ref<InstanceLuckyBall> CreateLuckyBall();
    static Ref<InstanceLuckyBall> CreateLuckyBall(const SUserLuckyBall& sUserLuckyBall);

    /// One resource text, as in "1:1:500"; none when it cannot be read.
    static Ref<InstanceResource> ParseResource(std::string_view text, char separator = ':');
    /// One resource text an element; those that give nothing are dropped.
    static ResourceList ParseResources(const std::vector<std::string>& texts, char separator = ':');
    /// Several resource texts in one, as in "1:1:500|3:101:10"; those that give nothing are dropped.
    static ResourceList ParseResources(std::string_view text, char separator = '|');
};

}  // namespace Zorvala
