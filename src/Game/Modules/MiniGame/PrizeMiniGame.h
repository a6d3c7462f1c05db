#pragma once

#include "Game/Modules/Gachapon/GachaponBallData.h"
#include "Game/Modules/MiniGame/PageMiniGame.h"

namespace Zorvala {

class InstanceGachaGroup;

/// What the wheel and the cards share: they reveal items of a pool that the roll has granted already.
class PrizeMiniGame : public PageMiniGame {
protected:
    std::vector<Ref<InstanceGachaGroup>> PoolGroups() const;
    /// Presents the item, and ends when its page has left. -1 stars is the player's total.
    Task<> RevealAsync(SGachaItem item, std::optional<GachaponBallData> ball, int starsOnHud = -1);
};

}  // namespace Zorvala
