#pragma once

#include "Backend/Call.h"

/// Throwing balls at bosses, wild pets and discoveries.
namespace Zorvala::Backend::Catching {

/// The first throw at a boss or wild pet also reports the victory over it, which holds whether or not it is caught.
SCatch Throw(Play& play, const SCatchRequest& request);
SCatch Retry(Play& play, const SCatchRetryRequest& request);
/// Spends an ad on the next retry of that discovery's failed catch.
void EarnRetry(Play& play, const std::string& miniGameUid);

}  // namespace Zorvala::Backend::Catching
