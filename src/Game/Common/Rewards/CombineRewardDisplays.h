#pragma once

#include "Game/Data/RewardDisplay.h"

namespace Zorvala {

/// One entry for each resource type and id, in the order of first appearance, with the amounts won, converted and
/// left unconverted added up. The input is left as it is.
RewardDisplayList CombineRewardDisplays(const RewardDisplayList& rewardDisplays);

}  // namespace Zorvala
