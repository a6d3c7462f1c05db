#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <vector>

#include "Engine/Core/Ref.h"

// The machinery behind Task. Game code needs nothing from here.
namespace Zorvala::Detail {

/// What a task and those who wait for it share.
class TaskStateBase {
public:
    explicit TaskStateBase(const char* name = "A task") : _name(name) {}
    /// Logs a failure that nobody looked at.
    ~TaskStateBase();

    bool IsDone() const { return _done; }
    void SetError(std::exception_ptr error) { _error = std::move(error); }
    /// Resumes the waiters, in the order in which they came.
    void Finish();
    void Detach();
    void RethrowError();

    void AddWaiter(std::coroutine_handle<> waiter) { _waiters.push_back(waiter); }
    void RemoveWaiter(std::coroutine_handle<> waiter);

private:
    void ReportUnseenError();

    const char* _name;
    bool _done = false;
    bool _detached = false;
    bool _errorSeen = false;
    std::exception_ptr _error;
    std::vector<std::coroutine_handle<>> _waiters;
};

template <class T>
struct TaskState : TaskStateBase {
    using TaskStateBase::TaskStateBase;
    std::optional<T> Value;
};

template <>
struct TaskState<void> : TaskStateBase {
    using TaskStateBase::TaskStateBase;
};

class AwaiterBase {
public:
    explicit AwaiterBase(std::shared_ptr<TaskStateBase> state);
    AwaiterBase(const AwaiterBase&) = delete;
    ~AwaiterBase();

    bool await_ready() const { return !_state || _state->IsDone(); }
    void await_suspend(std::coroutine_handle<> waiter);

protected:
    std::shared_ptr<TaskStateBase> _state;

private:
    std::coroutine_handle<> _waiter;
};

/// A running coroutine. It keeps the objects among its parameters alive and frees itself when it ends.
class PromiseBase {
public:
    struct FinalAwaiter {
        PromiseBase& Promise;

        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> frame) noexcept;
        void await_resume() const noexcept {}
    };

    std::suspend_never initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {*this}; }
    void unhandled_exception();

    /// Frees every waiting coroutine without resuming it, newest first. For shutting down.
    static void DestroyAll();

protected:
    PromiseBase();
    ~PromiseBase();

    template <class Parameter>
    void Keep(Parameter& parameter) {
        if constexpr (std::is_convertible_v<Parameter*, const Object*>) _kept.emplace_back(&parameter);
    }

    std::shared_ptr<TaskStateBase> _state;
    std::coroutine_handle<> _frame;

private:
    std::vector<Ref<const Object>> _kept;
    PromiseBase* _newer = nullptr;
    PromiseBase* _older = nullptr;
};

}  // namespace Zorvala::Detail
