#pragma once

#include <exception>
#include <string_view>

namespace Zorvala {

/// Logs the error as having stopped `activity`. Cancellation is silent.
void ReportError(std::string_view activity, const std::exception_ptr& error);

/// Runs the action; an error is logged and the game goes on.
template <class F>
void Guarded(std::string_view activity, F&& action) {
    try {
        action();
    } catch (...) {
        ReportError(activity, std::current_exception());
    }
}

}  // namespace Zorvala
