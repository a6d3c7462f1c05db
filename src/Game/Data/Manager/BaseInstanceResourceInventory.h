/*
 * Defines the common interface of the inventories in two layers: an untyped one that answers by
 * type id and amount, and a typed one that adds lookups and changes for one resource class. The
 * list operations are built from the single-resource virtual methods, so a subclass supplies only
 * those.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Zorvala {

// The void default lets code without a resource type use BaseInstanceResourceInventory<> as the
// common base.
template <class T = void>
class BaseInstanceResourceInventory;

/// Logs an inventory's misuse as an error of the game, under the inventory's name.
void LogInventoryError(const std::string& inventory, const std::string& message);

/// What any inventory can answer, whatever it holds.
template <>
class BaseInstanceResourceInventory<void> : public Object {
public:
    virtual bool HasSufficientResource(int typeId, int64_t amount) const {
        return GetResourceQuantityByTypeId(typeId) >= amount;
    }
    virtual int64_t GetResourceQuantityByTypeId(int typeId) const = 0;
    virtual void Reset() = 0;
};

/// The player's holdings of one class of resource. Only the server's answers change them.
template <class T>
class BaseInstanceResourceInventory : public BaseInstanceResourceInventory<> {
public:
    using List = std::vector<Ref<T>>;
    using BaseInstanceResourceInventory<>::HasSufficientResource;

    virtual void SetResource(Ref<T> resource) = 0;
    virtual void AddResource(Ref<T> resource) = 0;
    virtual void RemoveResource(Ref<T> resource) = 0;
    virtual bool HasSufficientResource(const Ref<T>& resource) const {
        return HasSufficientResource(resource->TypeId(), resource->Quantity());
    }

    virtual Ref<T> GetResourceByUid(const std::string& uid) const = 0;
    virtual Ref<T> GetResourceByTypeId(int typeId) const = 0;
    // Suits an inventory with one holding per type: the list has exactly one entry, whatever the
    // single lookup gave.
    virtual List GetResourcesByTypeId(int typeId) const { return {GetResourceByTypeId(typeId)}; }
    virtual List GetAll() const = 0;

    // The list forms are not virtual. A subclass that overrides the single form hides them and
    // needs a using declaration to keep them callable.
    void SetResource(const List& resources) {
        for (const auto& resource : resources) SetResource(resource);
    }
    void AddResource(const List& resources) {
        for (const auto& resource : resources) AddResource(resource);
    }
    void RemoveResource(const List& resources) {
        for (const auto& resource : resources) RemoveResource(resource);
    }
    bool HasSufficientResource(const List& resources) const {
        // Each entry is compared with the holdings on its own, and an empty list passes.
        return std::ranges::all_of(resources, [this](const Ref<T>& each) { return HasSufficientResource(each); });
    }
};

}  // namespace Zorvala
