#pragma once

// The typed end of the request pipeline. Only the files that define endpoints include it.

#include "Game/Server/APIManager.h"
#include "Game/Server/Endpoint.h"

namespace Zorvala {

template <class Answer>
Task<Answer> APIManager::Send(EndpointOf<Answer> endpoint, const char* caller, Answer noAnswer) {
    const std::optional<std::string> text = co_await Exchange(std::move(endpoint), caller);
    try {
        co_return text ? FromJson<Answer>(*text) : std::move(noAnswer);
    } catch (const JsonException& error) {
        JsonError(error);
        throw;
    }
}

}  // namespace Zorvala
