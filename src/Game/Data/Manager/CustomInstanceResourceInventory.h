/*
 * Turns a set of owned ids into a full inventory. Ownership, quantity and listing all go through
 * the virtual GetIds(), so a subclass need only override that one method.
 */
#pragma once

#include "Base/OrderedSet.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/BaseInstanceResourceInventory.h"

namespace Zorvala {

/// Holds nothing itself: it answers from a set of owned ids that is kept elsewhere, and ignores changes.
template <class T>
class CustomInstanceResourceInventory : public BaseInstanceResourceInventory<T> {
    using Base = BaseInstanceResourceInventory<T>;

public:
    using Base::AddResource;
    using Base::HasSufficientResource;
    using Base::RemoveResource;
    using Base::SetResource;
    using typename Base::List;

    // Returned by reference, so an override must give a set that outlives the call.
    virtual const OrderedSet<int>& GetIds() const { return _none; }

    void SetResource(Ref<T>) override {}
    void AddResource(Ref<T>) override {}
    void RemoveResource(Ref<T>) override {}
    void Reset() override {}

    // The amount is ignored, because ownership is yes or no: an owned id is enough for 5 as well
    // as for 1.
    bool HasSufficientResource(int typeId, int64_t) const override { return GetIds().contains(typeId); }
    int64_t GetResourceQuantityByTypeId(int typeId) const override { return GetIds().contains(typeId) ? 1 : 0; }
    Ref<T> GetResourceByUid(const std::string&) const override { return nullptr; }

    Ref<T> GetResourceByTypeId(int typeId) const override {
        return GetIds().contains(typeId) ? InstanceResourceFactory::Create<T>(typeId, 1) : Ref<T>();
    }

    List GetAll() const override {
        List resources;
        // Resources are built on request from the ids, with a quantity of 1, in the set's order.
        for (const int id : GetIds()) resources.push_back(InstanceResourceFactory::Create<T>(id, 1));
        return resources;
    }

private:
    OrderedSet<int> _none;
};

}  // namespace Zorvala
