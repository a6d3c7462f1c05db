#pragma once

#include <string_view>
#include <type_traits>

#include "Engine/Core/TaskState.h"

namespace Zorvala {

/// Work that may take frames. A coroutine starts at once and runs to its first wait; awaiting a finished task costs
/// no frame; errors cross awaits. Copies share the one result. A default task is finished, with the value T{}.
///
/// A member coroutine keeps its object alive and goes on after the object is destroyed. All other parameters are
/// taken by value, and a lambda is never a coroutine itself: it only forwards to a named one.
template <class T = void>
class [[nodiscard]] Task {
public:
    Task() = default;
    explicit Task(std::shared_ptr<Detail::TaskStateBase> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    /// Lets the task run on by itself. A failure is logged; cancellation is silent.
    void Forget() const {
        if (_state) _state->Detach();
    }
    /// The outcome of a finished task: its value, or its error thrown.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has not finished");
        return Outcome(_state.get());
    }

    struct Awaiter : Detail::AwaiterBase {
        using AwaiterBase::AwaiterBase;
        T await_resume() const { return Outcome(_state.get()); }
    };
    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    static T Outcome(Detail::TaskStateBase* state) {
        if (!state) return T();
        state->RethrowError();
        if constexpr (!std::is_void_v<T>) return *static_cast<Detail::TaskState<T>*>(state)->Value;
    }

    std::shared_ptr<Detail::TaskStateBase> _state;
};

/// A task that is finished by hand. The first outcome wins, and resumes the waiters inside the call. Copies share it.
template <class T = void>
class Completion {
public:
    Task<T> Wait() const { return Task<T>(_state); }
    bool IsDone() const { return _state->IsDone(); }

    template <class... Value>
    void Complete(Value&&... value) const {
        if (IsDone()) return;
        const auto state = _state;
        if constexpr (!std::is_void_v<T>) state->Value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (IsDone()) return;
        const auto state = _state;
        state->SetError(std::move(error));
        state->Finish();
    }
    void Cancel() const { Fail(std::make_exception_ptr(Cancelled())); }

private:
    std::shared_ptr<Detail::TaskState<T>> _state = std::make_shared<Detail::TaskState<T>>();
};

namespace Detail {

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { static_cast<TaskState<T>&>(*_state).Value.emplace(std::move(value)); }
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() const {}
};

template <class T>
struct Promise : PromiseResult<T> {
    template <class... Parameters>
    explicit Promise(Parameters&... parameters) {
        (this->Keep(parameters), ...);
    }

    Task<T> get_return_object(std::source_location coroutine = std::source_location::current()) {
        this->_frame = std::coroutine_handle<Promise>::from_promise(*this);
        this->_state = std::make_shared<TaskState<T>>(coroutine.function_name());
        return Task<T>(this->_state);
    }
};

template <class Parameter>
constexpr bool kOutlivesAWait =
    std::is_reference_v<Parameter> ? std::is_convertible_v<std::remove_reference_t<Parameter>*, const Object*>
                                   : !std::is_same_v<Parameter, std::string_view>;

}  // namespace Detail
}  // namespace Zorvala

template <class T, class... Parameters>
struct std::coroutine_traits<Zorvala::Task<T>, Parameters...> {
    static_assert((Zorvala::Detail::kOutlivesAWait<Parameters> && ...),
                  "A coroutine takes its parameters by value (no references, no string_view), is no lambda, "
                  "and is a member only of a class derived from Object");
    using promise_type = Zorvala::Detail::Promise<T>;
};
