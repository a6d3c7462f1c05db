/*
 * Shows one button that carries the caller's action, or hides it and takes the action away, so
 * each new showing must bring its action again.
 */
#include "Game/Common/TimeOutView.h"

#include "Game/Common/Ui/ZorvalaButton.h"

namespace Zorvala {

ZORVALA_COMPONENT(TimeOutView);

void TimeOutView::DeclareFields(Fields& fields) {
    fields.Required("buttonHolder", _buttonHolder);
    fields.Required("retryButton", _retryButton);
}

void TimeOutView::ShowRetry(Callback<> retryAction) {
    _buttonHolder->SetActive(true);
    _retryButton->OnClick(std::move(retryAction));
}

void TimeOutView::HideRetry() {
    _buttonHolder->SetActive(false);
    _retryButton->ClearOnClick();
}

}  // namespace Zorvala
