#pragma once

#include <utility>

#include "Base/OrderedMap.h"
#include "Game/Data/RewardDisplay.h"

namespace Zorvala {

/// A resource type and its type id.
using RewardDisplayKey = std::pair<ResourceType, int>;
using CombinedRewardDisplays = OrderedMap<RewardDisplayKey, Ref<RewardDisplay>>;

/// One entry for each resource type and id, in the order of first appearance: the first display of each kind, which
/// takes in the amounts won, converted and left unconverted of the later ones. The first displays are changed in
/// place and may come to share resources with the later ones, so the list is not to be used again.
CombinedRewardDisplays CombineRewardDisplays(const RewardDisplayList& rewardDisplays);

}  // namespace Zorvala
