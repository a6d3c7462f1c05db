#pragma once

#include "Game/Data/InstanceLuckyBall.h"
#include "Game/Data/Manager/UniqueInstanceResourceInventory.h"

namespace Zorvala {

/// The player's lottery tickets.
class LuckyBallInventory : public UniqueInstanceResourceInventory<InstanceLuckyBall> {
public:
    static LuckyBallInventory& Instance();

    /// The balls that take part in one draw.
    List GetCards(int lotteryId) const;
};

}  // namespace Zorvala
