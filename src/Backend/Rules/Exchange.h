#pragma once

#include "Backend/Call.h"

/// The exchange shop. Its slots keep their uids from day to day, because the client never drops an offer.
namespace Zorvala::Backend::Exchange {

void Restock(Play& play);
/// Fills the slots that a new machine has opened, and leaves the others.
void AddNewSlots(Play& play);

SShop Offers(Play& play);
std::vector<std::string> Buy(Play& play, const std::string& offerUid);

}  // namespace Zorvala::Backend::Exchange
