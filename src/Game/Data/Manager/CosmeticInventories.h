#pragma once

#include "Game/Data/Manager/CustomInstanceResourceInventory.h"
#include "Game/Data/PlainResources.h"

namespace Zorvala {

/// The avatars that the current player owns.
class AvatarInventory : public CustomInstanceResourceInventory<InstanceAvatar> {
public:
    const OrderedSet<int>& GetIds() const override;
};

/// The frames that the current player owns.
class FrameInventory : public CustomInstanceResourceInventory<InstanceFrame> {
public:
    const OrderedSet<int>& GetIds() const override;
};

/// The emblems that the current player owns.
class EmblemInventory : public CustomInstanceResourceInventory<InstanceEmblem> {
public:
    const OrderedSet<int>& GetIds() const override;
};

/// The backgrounds that the current player owns.
class BackgroundInventory : public CustomInstanceResourceInventory<InstanceBackground> {
public:
    const OrderedSet<int>& GetIds() const override;
};

}  // namespace Zorvala
