/*
 * Binds a card's parts and turns the card by starting its icon's animation one frame after the
 * call.
 */
#include "Game/Modules/MiniGame/MatchThree/FlipResourceIconView.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

ZORVALA_COMPONENT(FlipResourceIconView);

void FlipResourceIconView::DeclareFields(Fields& fields) {
    fields.Required("petIcon", PetIcon);
    fields.Required("petIconAnimation", PetIconAnimation);
    fields.Required("cover", Cover);
    fields.Required("button", Button);
}

Task<> FlipResourceIconView::FlipShow() {
    co_await NextFrame(Lifetime());
    // Not awaited, so the caller goes on while the icon still moves.
    PetIconAnimation->TransitInAsync().Forget();
}

}  // namespace Zorvala
