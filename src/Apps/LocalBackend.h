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

    /// Where it listens, or what keeps it from starting. Called again after a failure, it tries anew; `asItIs` takes
    /// the data file with what it holds, though its marker cannot show that nothing was lost.
    std::variant<ServerRunning, ServerTrouble> Start(bool asItIs = false);

    /// The server once it runs, for a host that answers requests in the same process.
    Backend::Server* Running() const { return _listener ? _server.get() : nullptr; }

    /// What `error` means to a player, whose back end keeps its data in `folder`.
    static ServerTrouble TroubleOf(const std::exception& error, const std::filesystem::path& folder);

private:
    Backend::ServerOptions _options;
    std::unique_ptr<Backend::Server> _server;
    std::unique_ptr<Backend::Listener> _listener;
};

}  // namespace Zorvala
