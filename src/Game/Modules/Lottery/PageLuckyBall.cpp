/*
 * Lists the player's lucky balls for the lottery id passed to the page, or shows a note when there
 * are none.
 */
#include "Game/Modules/Lottery/PageLuckyBall.h"

#include "Game/Data/Manager/LuckyBallInventory.h"
#include "Game/Modules/Lottery/LuckyBallCardView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageLuckyBall);

void PageLuckyBall::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("ballCardViewPool", _ballCardViewPool);
    fields.Required("closeButton", _closeButton);
    fields.Required("emptyNote", _emptyNote);
}

void PageLuckyBall::TransitInStarted() {
    _closeButton->OnClick(this, &PageLuckyBall::ClosePage);
    ZorvalaPage::TransitInStarted();
    _ballCardViewPool->SetModels(LuckyBallInventory::Instance().GetCards(Data().Data));
    // Reads the models back from the pool, so it has to come after SetModels.
    _emptyNote->SetActive(_ballCardViewPool->Models().empty());
}

}  // namespace Zorvala
