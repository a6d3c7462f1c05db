#pragma once

#include "Backend/Call.h"

/// The debug panel's free gifts.
namespace Zorvala::Backend::Grants {

void RequireAllowed(const Call& call);
OrderedMap<std::string, int64_t> Item(Play& play, ItemType item, int quantity);
std::vector<SRewardDisplay> Resource(Play& play, ResourceType type, int id, int quantity);

}  // namespace Zorvala::Backend::Grants
