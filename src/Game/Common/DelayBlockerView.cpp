/*
 * Makes a blocker transparent and fades it in after a delay, while BlockerView does the rest.
 */
#include "Game/Common/DelayBlockerView.h"

#include "Engine/Tween/Tween.h"
#include "Engine/Ui/CanvasGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(DelayBlockerView);

void DelayBlockerView::DeclareFields(Fields& fields) {
    BlockerView::DeclareFields(fields);
    fields.Required("blockerCanvasGroup", _blockerCanvasGroup);
}

// The fade is set up first, because FadeInAfter does nothing once the blocker is shown.
void DelayBlockerView::ShowBlocker(float delay) {
    FadeInAfter(delay);
    BlockerView::ShowBlocker();
}

ScopeGuard DelayBlockerView::Hold(float delay) {
    FadeInAfter(delay);
    return BlockerView::Hold();
}

void DelayBlockerView::FadeInAfter(float delay) {
    constexpr float kFadeSeconds = 0.2f;
    if (IsDestroyed() || IsShown()) return;
    // A fade left from an earlier showing would go on changing the alpha that is reset here.
    Tween::KillAll(_blockerCanvasGroup);
    _blockerCanvasGroup->SetAlpha(0);
    Tween::Fade(_blockerCanvasGroup, 1, kFadeSeconds).Delay(delay);
}

}  // namespace Zorvala
