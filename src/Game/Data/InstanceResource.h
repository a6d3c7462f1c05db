#pragma once

#include <cstdint>
#include <string>

#include "Game/Data/ResourceList.h"
#include "Schema/Enums.h"

namespace Zorvala {

/// Anything the player can hold, win or pay: a type, an id within that type and a quantity.
/// Made by InstanceResourceFactory.
class InstanceResource : public Object {
public:
    /// Sums the stackables of one type and id into new objects and passes unique ones through, in order of first
    /// appearance. The input is left as it is.
    static ResourceList Combine(const ResourceList& resources);

    virtual Zorvala::ResourceType ResourceType() const = 0;
    virtual int TypeId() const { return _typeId; }
    virtual void SetTypeId(int typeId) { _typeId = typeId; }
    virtual int64_t Quantity() const { return _quantity; }
    virtual void SetQuantity(int64_t quantity) { _quantity = quantity; }
    virtual Zorvala::Rarity Rarity() const { return _rarity; }
    virtual void SetRarity(Zorvala::Rarity rarity) { _rarity = rarity; }
    virtual std::string Name() const { return {}; }
    virtual std::string IconAddress96() const = 0;
    virtual std::string IconAddress128() const = 0;
    virtual std::string IconAddress340() const = 0;

    InstanceResource& InitResource(int typeId, int64_t quantity);
    void UpdateQuantity(int64_t quantity) { SetQuantity(quantity); }
    void IncrementQuantity(int64_t quantity) { SetQuantity(Quantity() + quantity); }
    /// Stops at 0.
    void DecrementQuantity(int64_t quantity);

    bool IsSameKindAs(const InstanceResource& other) const;
    /// The resource text, as in "1:1:500".
    std::string ToServerString() const;

private:
    int _typeId = 0;
    int64_t _quantity = 0;
    Zorvala::Rarity _rarity = Zorvala::Rarity::None;
};

/// A resource with an identity of its own, which is never merged with another.
class UniqueInstanceResource : public InstanceResource {
public:
    virtual std::string Uid() const = 0;
};

}  // namespace Zorvala
