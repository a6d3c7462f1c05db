/*
 * Adds a timed close to the shared dialogue: the delay starts when the transit in has ended, and
 * the start of a transit out cancels its token.
 */
#include "Game/Common/GenericDialogue/PageGenericDialogue.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageGenericDialogue);

void PageGenericDialogue::TransitInEnded() {
    DialoguePage::TransitInEnded();
    if (Data().AutoClose) AutoCloseAsync().Forget();
}

void PageGenericDialogue::TransitOutStarted() {
    _autoCloseToken.CancelToken();
    DialoguePage::TransitOutStarted();
}

Task<> PageGenericDialogue::AutoCloseAsync() {
    co_await Delay(Data().AutoCloseDelay, _autoCloseToken.ResetToken().Or(Lifetime()));
    ClosePage();
}

}  // namespace Zorvala
