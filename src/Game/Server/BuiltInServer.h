#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace Zorvala {

/// What keeps the server that comes with the game from starting.
struct ServerTrouble {
    enum class Kind {
        /// The device has no room for the server's data.
        NoRoom,
        /// Another copy of the game, or another program, holds the data.
        InUse,
        /// The data is damaged, or saved progress may be lost with it, so the server will not start on it.
        Refused,
        Failed,
    };

    Kind Cause = Kind::Failed;
    /// Where the server keeps its data.
    std::string Folder;
    /// For refused data: whether the server can start with what it holds, which may lack the latest progress.
    bool CanGoOn = false;
    /// The server's own words.
    std::string Detail;
};

/// Where the server that comes with the game listens, and which progress it keeps.
struct ServerRunning {
    std::string Url;
    /// Stays with the progress: a copy of its folder has the same name, a folder started afresh another.
    std::string Progress;
};

/// The server that comes with the game and runs in its process where no other is named. The host provides it; the
/// title page waits for it before the first request, and when it cannot start, tells the player why and starts it
/// again on Retry. Nothing on disk is changed to make it start.
class BuiltInServer {
public:
    /// Starts the server and tells where it listens; with `asItIs`, on refused data that it can go on with.
    using Starter = std::function<std::variant<ServerRunning, ServerTrouble>(bool asItIs)>;

    explicit BuiltInServer(Starter starter) : _starter(std::move(starter)) {}

    /// Starts it, unless it runs. That takes a moment, so a host may make the first start on a thread of its own,
    /// beside the window's, before the game runs.
    void Start(bool asItIs = false);
    /// Where it listens; empty while it does not run.
    const std::string& Url() const { return _running.Url; }
    /// The name of the progress that it keeps, once it runs.
    const std::string& Progress() const { return _running.Progress; }
    /// What kept the last start from succeeding.
    const std::optional<ServerTrouble>& Trouble() const { return _trouble; }

private:
    Starter _starter;
    ServerRunning _running;
    std::optional<ServerTrouble> _trouble;
};

}  // namespace Zorvala
