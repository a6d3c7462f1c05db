/*
 * Finds the game's data folder from the environment and opens addresses by starting a child
 * process.
 */
#include "Platform/System/Desktop.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include "Base/Log.h"

namespace Zorvala::Desktop {
namespace {

constexpr const char* kFolderName = "zorvala";

std::filesystem::path PathFromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

std::filesystem::path UserDataDirectory() {
    // An unset or relative XDG_DATA_HOME is passed over; with HOME at /home/player the folder is
    // then /home/player/.local/share/zorvala.
    if (const auto data = PathFromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / kFolderName;
    return PathFromEnvironment("HOME") / ".local" / "share" / kFolderName;
}

bool OpenInBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string address = url;
    char* const arguments[] = {program.data(), address.data(), nullptr};

    pid_t child = 0;
    // posix_spawnp returns its error number rather than setting errno.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        Log::Warning("Cannot start the browser with " + program + ": " + std::strerror(error));
        return false;
    }
    // Collects the ended child, which would otherwise stay as a zombie, without holding up the
    // caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace Zorvala::Desktop
