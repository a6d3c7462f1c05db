/*
 * Runs a step as an optional delay followed by the subclass's PerformAsync, both under the
 * caller's token.
 */
#include "Engine/Feedback/FeedbackStep.h"

namespace Zorvala {

void FeedbackStep::DeclareFields(Fields& fields) {
    fields.Optional("delay", _delay);
    fields.Optional("wait", _wait);
}

Task<> FeedbackStep::RunAsync(CancelToken token) {
    if (_delay > 0) co_await DelaySeconds(_delay, token);
    co_await PerformAsync(token);
}

}  // namespace Zorvala
