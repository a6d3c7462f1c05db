#pragma once

#include "Game/Data/InstanceResource.h"

namespace Zorvala {

class DItem;

/// A currency, token or ticket; the type id is its ItemType. One without a table row has no name and no icon.
class InstanceItem : public InstanceResource {
public:
    Zorvala::ResourceType ResourceType() const override { return ResourceType::Item; }
    std::string Name() const override;
    std::string IconAddress96() const override;
    std::string IconAddress128() const override { return IconAddress340(); }
    std::string IconAddress340() const override;

    const Zorvala::DItem* DItem() const;
    Zorvala::ItemType ItemType() const { return static_cast<Zorvala::ItemType>(TypeId()); }
    /// The most that the player may hold; 0 means no cap.
    int ResourceCap() const;
};

}  // namespace Zorvala
