/*
 * Runs the back end as a process of its own until it is told to stop. The command line fills
 * ServerOptions, the server and its listener are built from them, and the main thread then sleeps
 * until SIGINT or SIGTERM arrives. Log lines pass through Console, so both ways out of the serving
 * part drain it before the process ends. The exit status is 0 after a stop signal, 1 after an
 * exception and 2 for a wildcard host without an address; otherwise the command-line reader
 * decides it.
 */
#include <fmt/format.h>

#include <csignal>

#include "Apps/CommandLine.h"
#include "Backend/Console.h"
#include "Backend/Http/Listener.h"
#include "Backend/Server.h"
#include "Base/Log.h"

namespace {

using namespace Zorvala::Backend;

// Follows the link to the running binary, so the working directory does not matter:
// /opt/game/bin/server gives /opt/game/assets. A link that cannot be read throws, which main
// reports.
std::filesystem::path AssetsBesideProgram() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

void Serve(const ServerOptions& options, const std::string& host, int port) {
    // Blocked before any thread starts, so that only the wait below sees them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    // Failures are logged while a request holds the server's lock: from a thread of their own, they hold up no other
    // request when nobody reads the standard error stream.
    Zorvala::Log::SetSink([](Zorvala::LogLevel level, std::string_view message) {
        Console::PostError(Zorvala::Log::Line(level, message));
    });

    // Declared before the listener, which is built on it: on return the listener is destroyed
    // first.
    Server server(options);
    const Listener listener(server, host, port);
    fmt::print("Listening on {}\n", listener.Url());
    // Into a pipe, stdout is buffered in full, so a parent process waiting for the address would
    // not see the line yet. With port 0 this line is where the chosen port is told.
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) try {
    ServerOptions options{.AssetsDir = AssetsBesideProgram()};
    std::string host = Listener::kLoopback;
    int port = 0;

    CLI::App app("The Zorvala back end: gateway, account API and game node on one port.");
    app.add_option("--port", port, "The port to listen on; 0 takes any free one")
        ->required()
        ->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.DataDir, "Where the data file and the outbox are kept")->required();
    app.add_option("--client-id", options.ClientId, "What clients must present")->required();
    app.add_flag("--accept-data-file", options.AcceptDataFile,
                 "Start with what the data file holds though its marker is missing, damaged or another file's, or "
                 "counts lost commits");
    app.add_flag("--allow-grants", options.AllowGrants, "Serve the debug panel's grants");
    app.add_option("--token-seconds", options.TokenSeconds, "How long an access token lasts")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()))
        ->capture_default_str();
    app.add_option("--host", host, "The address to listen on")->capture_default_str();
    app.add_option("--address", options.Address,
                   "Where players reach the server, such as http://example.org:8080; where it listens by default");
    app.add_flag("--maintenance", options.Maintenance, "Announce maintenance and refuse game requests");
    app.add_option("--min-version", options.MinVersion, "The oldest client that is let in")->capture_default_str();
    if (const auto status = Zorvala::ParseCommandLine(app, argc, argv)) return *status;
    // Clients cannot connect to a wildcard address, so it cannot stand in for an address left out.
    if (options.Address.empty() && (host == "0.0.0.0" || host == "::")) {
        fmt::print(stderr, "zorvala-backend: --host {} needs --address, which tells players where to find it\n", host);
        return 2;
    }

    Serve(options, host, port);
    Console::Drain(std::chrono::seconds(1));
    return 0;
} catch (const std::exception& error) {
    Console::Drain(std::chrono::seconds(1));
    fmt::print(stderr, "zorvala-backend: {}\n", error.what());
    return 1;
}
