/*
 * Shows a line of text in a bubble and, when asked, hides it after a delay through a cancellable
 * task.
 */
#include "Game/Common/Hud/SimpleTooltip.h"

#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(SimpleTooltip);

void SimpleTooltip::DeclareFields(Fields& fields) {
    fields.Required("label", _label);
}

void SimpleTooltip::ShowToolTip(const std::string& tooltip, bool autoClose, float duration) {
    const CancelToken token = _token.ResetToken();
    _label->SetText(tooltip);
    SetActive(true);
    // A duration of zero or less starts no timer, even with autoClose, so the bubble then waits
    // for HideTooltip.
    if (autoClose && duration > 0) HideAfterAsync(duration, token).Forget();
}

void SimpleTooltip::HideTooltip() {
    if (IsDestroyed()) return;
    _token.CancelToken();
    SetActive(false);
}

Task<> SimpleTooltip::HideAfterAsync(float seconds, CancelToken token) {
    co_await DelaySeconds(seconds, token);
    HideTooltip();
}

}  // namespace Zorvala
