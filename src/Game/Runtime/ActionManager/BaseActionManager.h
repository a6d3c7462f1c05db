/*
 * A queue that moves only when its owner calls Step. An action needs at least two steps, one to
 * start and a later one to end, and the next action starts in the step after that. Clearing drops
 * actions without calling ActionDeinit.
 */
#pragma once

#include <deque>

#include "Engine/Core/Ref.h"

namespace Zorvala {

/// Runs actions one at a time, first in, first out. A step starts one, steps it or ends it.
template <class T>
class BaseActionManager {
public:
    void AddQueue(Ref<T> action) { _actions.push_back(std::move(action)); }

    void Step() {
        if (const Ref<T> action = _currentAction) {
            if (!action->ActionCompleted()) return action->ActionStep();
            // Cleared first, so ActionDeinit already finds no current action; the local reference
            // keeps the object alive.
            _currentAction = nullptr;
            action->ActionDeinit();
        } else if (!_actions.empty()) {
            _currentAction = _actions.front();
            _actions.pop_front();
            // The temporary reference keeps the action alive if ActionInit clears the current
            // action.
            Ref<T>(_currentAction)->ActionInit();
        }
    }

    const Ref<T>& GetCurrentAction() const { return _currentAction; }
    const std::deque<Ref<T>>& Queued() const { return _actions; }
    bool IsIdle() const { return !_currentAction && _actions.empty(); }

    void ClearQueue() { _actions.clear(); }
    void ClearCurrentAction() { _currentAction = nullptr; }
    void ClearAll() {
        ClearQueue();
        ClearCurrentAction();
    }

private:
    std::deque<Ref<T>> _actions;
    Ref<T> _currentAction;
};

}  // namespace Zorvala
