#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Base/Crypto.h"
#include "Base/DateTime.h"

namespace Zorvala::Backend {

/// How a back end is set up.
struct ServerOptions {
    /// Holds the data file and the outbox. Empty keeps everything in memory.
    std::filesystem::path DataDir;
    /// The built content, which is served for download. The game database is loaded from it unless it is loaded
    /// already.
    std::filesystem::path AssetsDir;
    /// What clients must present to the gateway and the account API.
    std::string ClientId;
    /// Where clients reach the server, without a closing slash; the gateway sends them there. A listener fills it in
    /// when it is empty.
    std::string Address;
    /// The key of the hashes kept of mailed codes. When empty, it is read from the data directory, or made there.
    std::string SecretKey;
    /// Starts with what the data file holds although its marker speaks against it: it is missing, damaged or
    /// another file's, or counts commits that the file lost. The marker is written anew.
    bool AcceptDataFile = false;
    /// Opens the debug panel's grants and shortcuts.
    bool AllowGrants = false;
    bool Maintenance = false;
    std::string MinVersion = "1.0.0";
    /// How long an access token lasts.
    int TokenSeconds = 24 * 60 * 60;
    /// How hard a stored password is to guess; tests lower it to stay quick under the sanitizers.
    int PasswordIterations = Crypto::kPasswordIterations;
    /// The system's clock when empty.
    std::function<DateTime()> Clock;
    /// Makes every draw and every id repeat from run to run. Tokens and codes stay unpredictable.
    std::optional<uint64_t> Seed;
};

}  // namespace Zorvala::Backend
