/*
 * Opens the lottery pages on the overlay layer, the result page with a made-up draw and the lucky
 * ball page with the lottery id that the manager holds.
 */
#include "Dev/Scripts.h"
#include "Game/Core/PageOpening.h"
#include "Game/Modules/Lottery/LotteryManager.h"
#include "Game/Modules/Lottery/PageLottery.h"
#include "Game/Modules/Lottery/PageLotteryHowToPlay.h"
#include "Game/Modules/Lottery/PageLotteryResult.h"
#include "Game/Modules/Lottery/PageLuckyBall.h"

namespace Zorvala {

ZORVALA_GALLERY(PageLottery) {
    PageOpening::OpenPage<PageLottery>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageLotteryHowToPlay) {
    PageOpening::OpenPage<PageLotteryHowToPlay>(PageLayer::Overlay);
}

ZORVALA_GALLERY(PageLuckyBall) {
    PageOpening::OpenSimpleZorvalaPage<PageLuckyBall>(LotteryManager::Instance().LotteryId(), PageLayer::Overlay);
}

ZORVALA_GALLERY(PageLotteryResult) {
    // The figures agree with each other: the four pools add up to the 1,240,000 total, and each
    // pool divided by its winners gives the last number, as in 186,000 / 12 = 15,500.
    const SLotteryResult result{
        .Lottery = SLottery{.LotteryId = 11, .TotalGold = 1240000},
        .WinningNumber = "4827",
        .Winners = {{620000, 1, 620000}, {310000, 2, 155000}, {186000, 12, 15500}, {124000, 80, 1550}}};
    PageOpening::OpenSimpleZorvalaPage<PageLotteryResult>(result, PageLayer::Overlay);
}

}  // namespace Zorvala
