#pragma once

#include <stdexcept>

#include "Backend/Http/Message.h"
#include "Schema/Wire/Envelopes.h"

namespace Zorvala::Backend {

/// Thrown to turn a request down. The player sees the message, and whatever the request changed is undone.
class Refusal : public std::runtime_error {
public:
    explicit Refusal(const std::string& message, ReasonCode reason = ReasonCode::Failure)
        : std::runtime_error(message), _reason(reason) {}

    HttpResponse ToResponse() const;

private:
    ReasonCode _reason;
};

/// A refusal whose changes are kept: a wrong guess at a secret has to count.
class CountedRefusal : public Refusal {
public:
    using Refusal::Refusal;
};

inline void Require(bool condition, const char* message, ReasonCode reason = ReasonCode::Failure) {
    if (!condition) throw Refusal(message, reason);
}

/// What a lookup found; refuses the request when it found nothing.
template <class T>
T& Found(T* value, const char* message) {
    if (!value) throw Refusal(message);
    return *value;
}

}  // namespace Zorvala::Backend
