/*
 * Connects each kind of cosmetic to the matching id set of the current player. The inherited
 * lookups call GetIds() each time, so they follow a change of player without any refresh. With no
 * current player the base's empty set answers, and nothing counts as owned.
 */
#include "Game/Data/Manager/CosmeticInventories.h"

#include "Game/Data/InstancePlayer.h"

namespace Zorvala {

const OrderedSet<int>& AvatarInventory::GetIds() const {
    const auto player = InstancePlayer::Current();
    return player ? player->AvatarIds() : CustomInstanceResourceInventory::GetIds();
}

const OrderedSet<int>& FrameInventory::GetIds() const {
    const auto player = InstancePlayer::Current();
    return player ? player->FrameIds() : CustomInstanceResourceInventory::GetIds();
}

const OrderedSet<int>& EmblemInventory::GetIds() const {
    const auto player = InstancePlayer::Current();
    return player ? player->EmblemIds() : CustomInstanceResourceInventory::GetIds();
}

const OrderedSet<int>& BackgroundInventory::GetIds() const {
    const auto player = InstancePlayer::Current();
    return player ? player->BackgroundIds() : CustomInstanceResourceInventory::GetIds();
}

}  // namespace Zorvala
