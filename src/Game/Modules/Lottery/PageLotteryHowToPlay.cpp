/*
 * Runs a page whose code does nothing but bind its close button when the page starts to come in.
 */
#include "Game/Modules/Lottery/PageLotteryHowToPlay.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageLotteryHowToPlay);

void PageLotteryHowToPlay::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
}

void PageLotteryHowToPlay::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _closeButton->OnClick(this, &PageLotteryHowToPlay::ClosePage);
}

}  // namespace Zorvala
