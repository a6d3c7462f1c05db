#pragma once

#include "Engine/Core/Task.h"
#include "Schema/Wire/Json.h"

namespace Zorvala {

/// Logs the answer that could not be read as a warning.
void LogUnreadableAnswer(const JsonException& error);

/// The request's answer, where one that cannot be read counts as none. A sign-in flow that ended on the error would
/// leave the title page without a button.
template <class Answer>
Task<Answer> Answered(Task<Answer> request) {
    try {
        co_return co_await request;
    } catch (const JsonException& error) {
        LogUnreadableAnswer(error);
    }
    co_return Answer{};
}

}  // namespace Zorvala
