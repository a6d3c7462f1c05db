/*
 * Writes a lucky ball's number on a card, either on a single card through SetUi or on the cards of
 * a pool through UpdateComp.
 */
#include "Game/Modules/Lottery/LuckyBallCardView.h"

#include "Engine/Ui/Text.h"
#include "Game/Data/InstanceLuckyBall.h"

namespace Zorvala {

ZORVALA_COMPONENT(LuckyBallCardView);
ZORVALA_COMPONENT(LuckyBallCardViewPool);

void LuckyBallCardView::DeclareFields(Fields& fields) {
    fields.Required("luckyNumberLabel", _luckyNumberLabel);
}

void LuckyBallCardView::SetUi(const Ref<InstanceLuckyBall>& ball) {
    _luckyNumberLabel->SetText(ball->LuckyNumber());
}

void LuckyBallCardViewPool::UpdateComp(const Ref<InstanceLuckyBall>& ball, const Ref<LuckyBallCardView>& card) {
    // The base class handles the pair first, and the number is written afterwards.
    SimplePrefabPoolView::UpdateComp(ball, card);
    card->SetUi(ball);
}

}  // namespace Zorvala
