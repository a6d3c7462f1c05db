/*
 * Joins tokens by linking their states, so cancelling a source shows in every token built on it
 * without any notification.
 */
#include "Engine/Core/Cancel.h"

namespace Zorvala {

CancelToken CancelToken::Or(const CancelToken& other) const {
    if (!_state) return other;
    // Both parts of a joined state must be set, because IsCancelled checks only the first for
    // null.
    if (!other._state) return *this;
    CancelToken both;
    both._state = std::make_shared<State>(State{false, _state, other._state});
    return both;
}

CancelToken CancelSource::Token() const {
    CancelToken token;
    token._state = _state;
    return token;
}

}  // namespace Zorvala
