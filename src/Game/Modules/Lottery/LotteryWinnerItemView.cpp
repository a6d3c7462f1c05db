/*
 * Writes one prize rank into four labels, the rank as a plain number and the amounts and winner
 * count in the N0 format.
 */
#include "Game/Modules/Lottery/LotteryWinnerItemView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Schema/Wire/Lottery.h"

namespace Zorvala {

ZORVALA_COMPONENT(LotteryWinnerItemView);

void LotteryWinnerItemView::DeclareFields(Fields& fields) {
    fields.Required("rankLabel", _rankLabel);
    fields.Required("winningsLabel", _winningsLabel);
    fields.Required("numWinnersLabel", _numWinnersLabel);
    fields.Required("winningsPerWinnerLabel", _winningsPerWinnerLabel);
}

// The rank is printed as given, so the caller has to count from 1, as PageLotteryResult does.
void LotteryWinnerItemView::SetUi(int rank, const SLuckyWinner& winner) {
    _rankLabel->SetText(std::to_string(rank));
    _winningsLabel->SetText(ToString(winner.Winnings, "N0"));
    _numWinnersLabel->SetText(ToString(winner.NumWinners, "N0"));
    _winningsPerWinnerLabel->SetText(ToString(winner.WinningsPerWinner, "N0"));
}

}  // namespace Zorvala
