#pragma once

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <variant>

#include "Backend/Http/Listener.h"
#include "Backend/Server.h"
#include "Game/Server/BuiltInServer.h"

namespace Zorvala {

/// The back end that runs inside the game's process, on a free loopback port.
class LocalBackend {
public:
    explicit LocalBackend(Backend::ServerOptions options) : _options(std::move(options)) {}

    /// The address where it listens, or what keeps it from starting. Called again after a failure, it tries anew.
    std::variant<std::string, ServerTrouble> Start();

    /// What `error` means to a player, whose back end keeps its data in `folder`.
    static ServerTrouble TroubleOf(const std::exception& error, const std::filesystem::path& folder);

private:
    Backend::ServerOptions _options;
    std::unique_ptr<Backend::Server> _server;
    std::unique_ptr<Backend::Listener> _listener;
};

}  // namespace Zorvala
