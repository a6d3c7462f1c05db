/*
 * Carries a coroutine's outcome to those who await it. An awaiter queues its coroutine in the
 * shared state, and Finish resumes the queue. Live promises form a global list, from which
 * shutdown can free frames that are still suspended.
 */
#include "Engine/Core/TaskState.h"

#include <algorithm>

#include "Engine/Core/Guard.h"

namespace Zorvala::Detail {
namespace {

PromiseBase* newestPromise = nullptr;

}  // namespace

TaskStateBase::~TaskStateBase() {
    ReportUnseenError();
}

void TaskStateBase::Finish() {
    _done = true;
    while (!_waiters.empty()) {
        const auto waiter = _waiters.front();
        // Taken out before resuming, since the waiter may change the list or destroy its own
        // awaiter.
        _waiters.erase(_waiters.begin());
        waiter.resume();
    }
    if (_detached) ReportUnseenError();
}

void TaskStateBase::Detach() {
    _detached = true;
    if (_done) ReportUnseenError();
}

void TaskStateBase::RethrowError() {
    _errorSeen = true;
    if (_error) std::rethrow_exception(_error);
}

void TaskStateBase::RemoveWaiter(std::coroutine_handle<> waiter) {
    std::erase(_waiters, waiter);
}

void TaskStateBase::ReportUnseenError() {
    // Marks the error as seen, so that Detach, Finish and the destructor log it once between them.
    if (_error && !std::exchange(_errorSeen, true)) ReportError(_name, _error);
}

AwaiterBase::AwaiterBase(std::shared_ptr<TaskStateBase> state) : _state(std::move(state)) {}

AwaiterBase::~AwaiterBase() {
    // A frame destroyed while it waits must leave the queue, or Finish would resume freed memory.
    if (_waiter) _state->RemoveWaiter(_waiter);
}

void AwaiterBase::await_suspend(std::coroutine_handle<> waiter) {
    _waiter = waiter;
    _state->AddWaiter(waiter);
}

PromiseBase::PromiseBase() : _older(std::exchange(newestPromise, this)) {
    if (_older) _older->_newer = this;
}

PromiseBase::~PromiseBase() {
    (_newer ? _newer->_older : newestPromise) = _older;
    if (_older) _older->_newer = _newer;
}

void PromiseBase::unhandled_exception() {
    _state->SetError(std::current_exception());
}

void PromiseBase::FinalAwaiter::await_suspend(std::coroutine_handle<> frame) noexcept {
    // The promise lives in the frame, so the state has to be moved out before destroy and finished
    // after it.
    const auto state = std::move(Promise._state);
    frame.destroy();
    state->Finish();
}

void PromiseBase::DestroyAll() {
    while (newestPromise) newestPromise->_frame.destroy();
}

}  // namespace Zorvala::Detail
