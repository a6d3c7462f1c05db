#pragma once

#include <functional>
#include <utility>

namespace Zorvala {

/// Runs an action when it goes out of scope, however the scope is left. The action must not throw.
class [[nodiscard]] ScopeGuard {
public:
    ScopeGuard() = default;
    explicit ScopeGuard(std::function<void()> action) : _action(std::move(action)) {}
    ScopeGuard(ScopeGuard&& other) noexcept : _action(std::exchange(other._action, nullptr)) {}
    ScopeGuard& operator=(ScopeGuard&& other) noexcept {
        Release();
        _action = std::exchange(other._action, nullptr);
        return *this;
    }
    ~ScopeGuard() { Release(); }

    /// Runs the action now instead of later.
    void Release() {
        if (_action) std::exchange(_action, nullptr)();
    }
    /// Gives the action up.
    void Dismiss() { _action = nullptr; }

private:
    std::function<void()> _action;
};

/// Raises a busy flag until the guard ends.
inline ScopeGuard RaiseFlag(bool& flag) {
    flag = true;
    return ScopeGuard([&flag] { flag = false; });
}

}  // namespace Zorvala
