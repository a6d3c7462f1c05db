/*
 * Keeps each object under its uid and, beside that, the uids of each type id in the order they
 * were added. Lookups by type go through the second map and then fetch the objects from the first,
 * so adding, removing and resetting must change both together.
 */
#pragma once

#include <map>
#include <span>

#include "Base/OrderedMap.h"
#include "Base/OrderedSet.h"
#include "Game/Data/Manager/BaseInstanceResourceInventory.h"

namespace Zorvala {

/// Holds one object per uid; the quantity of a type id is the number of its objects.
template <class T>
class UniqueInstanceResourceInventory : public BaseInstanceResourceInventory<T> {
    using Base = BaseInstanceResourceInventory<T>;

public:
    using Base::AddResource;
    using Base::HasSufficientResource;
    using Base::RemoveResource;
    using Base::SetResource;
    using typename Base::List;

    // There is no amount to replace, so setting and adding are the same.
    void SetResource(Ref<T> resource) override { AddResource(resource); }

    void AddResource(Ref<T> resource) override {
        const std::string uid = resource->Uid();
        if (uid.empty()) {
            LogInventoryError("UniqueInstanceResourceInventory",
                              "Trying to add unique resource to inventory without uid");
        }
        // A uid already present is not counted twice: its object is replaced and the quantity of
        // the type stays as it was.
        _typeMapping[resource->TypeId()].insert(uid);
        _inventory[uid] = resource;
    }

    void RemoveResource(Ref<T> resource) override {
        const std::string uid = resource->Uid();
        // The uid is sought under the current type id of the object, so that id must be the one it
        // was added with.
        if (const auto uids = _typeMapping.find(resource->TypeId()); uids != _typeMapping.end()) {
            uids->second.erase(uid);
            if (uids->second.empty()) _typeMapping.erase(uids);
        }
        _inventory.erase(uid);
    }

    // With a uid, that very object must be held; without one, the base class check decides.
    bool HasSufficientResource(const Ref<T>& resource) const override {
        const std::string uid = resource->Uid();
        return uid.empty() ? Base::HasSufficientResource(resource) : _inventory.contains(uid);
    }

    int64_t GetResourceQuantityByTypeId(int typeId) const override { return std::ssize(UidsOf(typeId)); }

    Ref<T> GetResourceByUid(const std::string& uid) const override { return _inventory.GetOr(uid); }

    /// The first one added, or none.
    Ref<T> GetResourceByTypeId(int typeId) const override {
        const auto uids = UidsOf(typeId);
        return uids.empty() ? Ref<T>() : GetResourceByUid(uids.front());
    }

    List GetResourcesByTypeId(int typeId) const override {
        List resources;
        for (const auto& uid : UidsOf(typeId)) resources.push_back(GetResourceByUid(uid));
        return resources;
    }

    List GetAll() const override { return _inventory.Values(); }

    void Reset() override {
        _inventory.clear();
        _typeMapping.clear();
    }

private:
    // The span looks into the stored set, so it must not be used after the uids of that type
    // change.
    std::span<const std::string> UidsOf(int typeId) const {
        const auto uids = _typeMapping.find(typeId);
        if (uids == _typeMapping.end()) return {};
        return uids->second.Values();
    }

    OrderedMap<std::string, Ref<T>> _inventory;
    std::map<int, OrderedSet<std::string>> _typeMapping;
};

}  // namespace Zorvala
