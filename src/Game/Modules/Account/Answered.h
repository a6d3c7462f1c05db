#pragma once

#include "Game/MainApp.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

/// The request's answer, where one that cannot be read counts as none. A sign-in flow that ended on the error would
/// leave the title page without a button.
template <class Answer>
Task<Answer> Answered(Task<Answer> request) {
    try {
        co_return co_await request;
    } catch (const JsonException& error) {
        MainApp::LogWarning(error.what());
    }
    co_return Answer{};
}

}  // namespace Zorvala
