#pragma once

#include "Backend/Call.h"

/// The lottery machine and its weekly draw. A ball wins by how many of the last digits it shares with the number drawn.
namespace Zorvala::Backend::Lottery {

/// Starts the draw that ends with this week.
void Open(Call& call, Realm& realm);
/// Draws the running lottery's number and mails the prizes.
void Draw(Call& call, Realm& realm);

SLotteryEvent Overview(Play& play);
OrderedMap<std::string, SUserLuckyBall> Balls(Play& play);
SLotteryPullResponse Roll(Play& play, int machineId, bool useAd);

}  // namespace Zorvala::Backend::Lottery
