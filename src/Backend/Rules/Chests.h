#pragma once

#include "Backend/Call.h"

/// Opening chests.
namespace Zorvala::Backend::Chests {

std::vector<SChest> Open(Play& play, const std::vector<int>& chestIds);
/// The client opens only the chests that it presents, so those still closed are mailed, to be presented again.
void MailUnopened(Play& play);

}  // namespace Zorvala::Backend::Chests
