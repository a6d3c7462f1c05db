#pragma once

#include <optional>

#include "Engine/Core/Cancel.h"

namespace Zorvala {

/// A cancellation source that can be reset: asking for a new token cancels whatever waits on the last one.
class SimpleToken {
public:
    Zorvala::CancelToken ResetToken() {
        CancelToken();
        return _tokenSource.emplace().Token();
    }

    void CancelToken() {
        if (_tokenSource) _tokenSource->Cancel();
        _tokenSource.reset();
    }

    /// Lets go of the source without cancelling it: what waits on its token waits on. Owners that are destroyed cancel
    /// first, so that it then finds nothing to let go of.
    void Dispose() { _tokenSource.reset(); }

    /// Only while a source is held, which it is not between CancelToken and the next ResetToken.
    Zorvala::CancelToken Token() const { return _tokenSource.value().Token(); }

private:
    std::optional<CancelSource> _tokenSource{std::in_place};
};

}  // namespace Zorvala
