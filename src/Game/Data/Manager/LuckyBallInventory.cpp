/*
 * Gives access to the player's lottery balls and picks out those of one lottery.
 */
#include "Game/Data/Manager/LuckyBallInventory.h"

#include "Game/Data/Manager/ZorvalaResourceManager.h"

namespace Zorvala {

LuckyBallInventory& LuckyBallInventory::Instance() {
    return ZorvalaResourceManager::Instance().LuckyBallInventory();
}

LuckyBallInventory::List LuckyBallInventory::GetCards(int lotteryId) const {
    // A separate list, so erasing from it leaves the inventory's own unchanged.
    auto balls = GetAll();
    std::erase_if(balls, [&](const auto& ball) { return ball->LotteryId() != lotteryId; });
    return balls;
}

}  // namespace Zorvala
