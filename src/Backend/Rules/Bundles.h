#pragma once

#include "Backend/Call.h"

/// The shop's offers. A request carries no receipt, so a store payment or an ad is taken on trust.
namespace Zorvala::Backend::Bundles {

OrderedMap<std::string, SBundle> State(const Play& play);
std::vector<SRewardDisplay> Buy(Play& play, int groupId, int bundleId);

}  // namespace Zorvala::Backend::Bundles
