/*
 * Shows a finished draw from the SLotteryResult the page was opened with: TransitInStarted binds
 * the buttons, then SetUi fills the labels and the winner rows. The result may come without its
 * lottery, in which case Lottery() supplies a default one for the id and the pool.
 */
#include "Game/Modules/Lottery/PageLotteryResult.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Core/PageOpening.h"
#include "Game/Modules/Lottery/LotteryWinnerItemView.h"
#include "Game/Modules/Lottery/PageLuckyBall.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageLotteryResult);

void PageLotteryResult::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("luckyNumberLabel", _luckyNumberLabel);
    fields.Required("lotteryIdLabel", _lotteryIdLabel);
    fields.Required("goldLabel", _goldLabel);
    fields.Required("closeButton", _closeButton);
    fields.Required("luckyBallButton", _luckyBallButton);
    fields.Required("winnerItems", _winnerItems);
}

void PageLotteryResult::TransitInStarted() {
    _closeButton->OnClick(this, &PageLotteryResult::ClosePage);
    _luckyBallButton->OnClick(this, &PageLotteryResult::LuckyBallClicked);
    ZorvalaPage::TransitInStarted();
    SetUi(Data().Data);
}

void PageLotteryResult::SetUi(const SLotteryResult& result) {
    _lotteryIdLabel->SetText(Format("Lucky Round {0}", Lottery().LotteryId));
    // Each of these labels gets the whole amount, unlike the number labels below, which get one
    // digit each.
    for (const Ref<Text>& label : _goldLabel) label->SetText(std::to_string(Lottery().TotalGold));

    const auto digits = StringUtil::ConvertStringToStringList(result.WinningNumber, std::ssize(_luckyNumberLabel));
    for (size_t i = 0; i < _luckyNumberLabel.size(); ++i) _luckyNumberLabel[i]->SetText(digits[i]);

    // The smaller size keeps both indexes in range. With 3 winners and 5 rows, rows 0 to 2 show
    // ranks 1 to 3 and the other two are not touched.
    const int ranks = std::min(result.Winners.size(), _winnerItems.size());
    for (int i = 0; i < ranks; ++i) _winnerItems[i]->SetUi(i + 1, result.Winners[i]);
}

void PageLotteryResult::LuckyBallClicked() {
    PageOpening::OpenSimpleZorvalaPage<PageLuckyBall>(Lottery().LotteryId, PageLayer::Overlay);
}

}  // namespace Zorvala
