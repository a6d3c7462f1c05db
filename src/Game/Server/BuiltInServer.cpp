/*
 * Starts the server through _starter; once a running address is held, further calls do nothing,
 * while after trouble they try again.
 */
#include "Game/Server/BuiltInServer.h"

namespace Zorvala {

void BuiltInServer::Start(bool asItIs) {
    if (!_running.Url.empty()) return;
    std::variant<ServerRunning, ServerTrouble> outcome = _starter(asItIs);
    _trouble.reset();
    if (auto* running = std::get_if<ServerRunning>(&outcome)) _running = std::move(*running);
    if (auto* trouble = std::get_if<ServerTrouble>(&outcome)) _trouble = std::move(*trouble);
}

}  // namespace Zorvala
