#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Schema/Wire/Lottery.h"

namespace Zorvala {

class LotteryWinnerItemView;

/// A finished draw: its winning number, its pool and how the pool was shared.
class PageLotteryResult : public ZorvalaPage<ZorvalaPageParam<SLotteryResult>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    SLottery Lottery() const { return Data().Data.Lottery.value_or(SLottery{}); }
    void SetUi(const SLotteryResult& result);
    void LuckyBallClicked();

    std::vector<Ref<Text>> _luckyNumberLabel, _goldLabel;
    Ref<Text> _lotteryIdLabel;
    Ref<ZorvalaButton> _closeButton, _luckyBallButton;
    std::vector<Ref<LotteryWinnerItemView>> _winnerItems;
};

}  // namespace Zorvala
