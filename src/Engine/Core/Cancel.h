#pragma once

#include <memory>
#include <stdexcept>

namespace Zorvala {

/// Thrown by a wait whose token was cancelled. It ends a detached task without a log line.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The wait was cancelled"; }
};

/// Tells a wait to give up. The default token is never cancelled.
class CancelToken {
public:
    bool IsCancelled() const { return _state && _state->IsCancelled(); }
    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }
    /// A token that is cancelled as soon as either is.
    CancelToken Or(const CancelToken& other) const;

private:
    friend class CancelSource;
    friend class Object;

    struct State {
        bool Ended = false;
        std::shared_ptr<const State> First, Second;

        bool IsCancelled() const { return Ended || (First && (First->IsCancelled() || Second->IsCancelled())); }
    };

    std::shared_ptr<const State> _state;
};

/// Hands out tokens and cancels them. Copies share their tokens.
class CancelSource {
public:
    CancelToken Token() const;
    void Cancel() { _state->Ended = true; }
    bool IsCancelled() const { return _state->Ended; }

private:
    std::shared_ptr<CancelToken::State> _state = std::make_shared<CancelToken::State>();
};

}  // namespace Zorvala
