/*
 * Keeps stackable holdings in a map from type id to a single object and changes the quantity of
 * that object in place. Setting replaces the amount, adding and removing shift it, and the entry
 * of a type stays until Reset.
 */
#pragma once

#include "Base/OrderedMap.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/BaseInstanceResourceInventory.h"

namespace Zorvala {

/// Holds one object per type id, whose quantity is the amount held.
template <class T>
class StackableInstanceResourceInventory : public BaseInstanceResourceInventory<T> {
    using Base = BaseInstanceResourceInventory<T>;

public:
    using Base::AddResource;
    using Base::RemoveResource;
    using Base::SetResource;
    using typename Base::List;

    // With 5 held, setting 3 leaves 3, while AddResource with 3 leaves 8.
    void SetResource(Ref<T> resource) override {
        if (const auto held = _inventory.GetOr(resource->TypeId())) {
            held->UpdateQuantity(resource->Quantity());
        } else {
            // The passed object itself becomes the held one, so the caller shares it from here on.
            _inventory[resource->TypeId()] = resource;
        }
    }

    void AddResource(Ref<T> resource) override {
        if (const auto held = _inventory.GetOr(resource->TypeId())) {
            held->IncrementQuantity(resource->Quantity());
        } else {
            _inventory[resource->TypeId()] = resource;
        }
    }

    // A type that is not held is ignored; no entry is created for it.
    void RemoveResource(Ref<T> resource) override {
        if (const auto held = _inventory.GetOr(resource->TypeId())) held->DecrementQuantity(resource->Quantity());
    }

    int64_t GetResourceQuantityByTypeId(int typeId) const override {
        const auto* held = _inventory.Find(typeId);
        return held ? (*held)->Quantity() : 0;
    }

    Ref<T> GetResourceByUid(const std::string&) const override {
        LogInventoryError("StackableInstanceResourceInventory", "Stackable instance resource does not have uid");
        return nullptr;
    }

    /// The held object, or a new one of quantity 0 that is not stored.
    Ref<T> GetResourceByTypeId(int typeId) const override {
        // Callers can read a quantity without a null check; changing the new object does not
        // change the holdings.
        const auto held = _inventory.GetOr(typeId);
        return held ? held : InstanceResourceFactory::Create<T>(typeId, 0);
    }

    List GetAll() const override { return _inventory.Values(); }
    void Reset() override { _inventory.clear(); }

private:
    OrderedMap<int, Ref<T>> _inventory;
};

}  // namespace Zorvala
