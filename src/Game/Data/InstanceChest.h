#pragma once

#include "Game/Data/InstanceResource.h"
#include "Schema/Wire/Features.h"

namespace Zorvala {

class DChest;

/// A chest among the rewards. The server opens it; no inventory holds it.
class InstanceChest : public InstanceResource {
public:
    InstanceChest() = default;
    explicit InstanceChest(const Zorvala::SChest& record) : _sChest(record) { InitResource(record.ChestId, 1); }

    Zorvala::ResourceType ResourceType() const override { return ResourceType::Chest; }
    Zorvala::Rarity Rarity() const override;
    std::string IconAddress96() const override;
    std::string IconAddress128() const override { return IconAddress340(); }
    std::string IconAddress340() const override;

    /// What the chest gave, once opened.
    const std::optional<Zorvala::SChest>& SChest() const { return _sChest; }
    const Zorvala::DChest* DChest() const;

private:
    std::optional<Zorvala::SChest> _sChest;
};

}  // namespace Zorvala
