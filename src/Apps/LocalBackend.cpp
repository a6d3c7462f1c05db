/*
 * Starts the server and its listener inside the calling process and turns exceptions from either
 * into a ServerTrouble value. What was built stays in the members, so a later call goes on from
 * the step that failed.
 */
#include "Apps/LocalBackend.h"

#include <cerrno>
#include <system_error>

#include "Backend/Storage/DataFile.h"

namespace Zorvala {

std::variant<ServerRunning, ServerTrouble> LocalBackend::Start(bool asItIs) {
    try {
        if (!_server) {
            // A copy is changed and moved from, so that _options stays whole for another attempt.
            // Once the server exists, asItIs has no effect.
            Backend::ServerOptions options = _options;
            options.AcceptDataFile = asItIs;
            _server = std::make_unique<Backend::Server>(std::move(options));
        }
        if (!_listener) _listener = std::make_unique<Backend::Listener>(*_server, Backend::Listener::kLoopback, 0);
        return ServerRunning{.Url = _listener->Url(), .Progress = _server->ProgressName()};
    } catch (const std::exception& error) {
        return TroubleOf(error, _options.DataDir);
    }
}

ServerTrouble LocalBackend::TroubleOf(const std::exception& error, const std::filesystem::path& folder) {
    ServerTrouble trouble{.Folder = folder.string(), .Detail = error.what()};
    if (const auto* refused = dynamic_cast<const Backend::DataFileError*>(&error)) {
        using Cause = Backend::DataFileError::Cause;
        switch (refused->Why()) {
            case Cause::Refused:
                trouble.Cause = ServerTrouble::Kind::Refused;
                break;
            case Cause::Unconfirmed:
                trouble.Cause = ServerTrouble::Kind::Refused;
                trouble.CanGoOn = true;
                break;
            case Cause::InUse:
                trouble.Cause = ServerTrouble::Kind::InUse;
                break;
            case Cause::NoRoom:
                trouble.Cause = ServerTrouble::Kind::NoRoom;
                break;
            case Cause::Failed:
                // Keeps the cause that ServerTrouble starts with; Detail still carries the
                // message.
                break;
        }
    } else if (const auto* failed = dynamic_cast<const std::system_error*>(&error)) {
        // A used-up disk quota is told to the player as a full disk. std::errc has no name for it,
        // hence the raw errno value.
        if (failed->code() == std::errc::no_space_on_device || failed->code().value() == EDQUOT) {
            trouble.Cause = ServerTrouble::Kind::NoRoom;
        }
    }
    return trouble;
}

}  // namespace Zorvala
