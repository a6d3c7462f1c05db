#include <malloc.h>

#include <cstdlib>
#include <iostream>
#include <regex>

#include "Apps/CommandLine.h"
#include "Apps/LocalBackend.h"
#include "Base/Log.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Time.h"
#include "Game/Core/Boot.h"
#include "Game/Server/BuiltInServer.h"
#include "Platform/Http/CurlHttp.h"
#include "Platform/System/Desktop.h"
#include "Platform/System/System.h"
#include "Platform/Window/Display.h"
#include "Schema/Wire/Endpoints.h"

using namespace Zorvala;

namespace {

/// Blocks from this size on, such as decoded pictures, go back to the system when freed. Left to itself, the allocator
/// raises the size after the first such block is freed, and the atlases decoded on other threads then stay in their
/// arenas long after they were uploaded.
constexpr int kReturnedBlockBytes = 1 << 20;

struct Options {
    std::filesystem::path DataDir;
    std::string Gateway;
    std::string ClientId = "zorvala-desktop";
    bool Debug = false;
};

std::string Setting(const char* variable, const std::string& fallback) {
    const char* value = std::getenv(variable);
    return value ? value : fallback;
}

/// Without a gateway, the built-in back end's address fills it in once it runs, and the generative service's with it.
AppConfig MakeConfig(const Options& options, std::string gateway) {
    while (gateway.ends_with('/')) gateway.pop_back();
    const std::string aiService = gateway.empty() ? "" : gateway + std::string(Endpoints::GenerativeService.Prefix);
    return {.GatewayURL = gateway,
            .ClientId = options.ClientId,
            .EnableDebugConsole = options.Debug,
            .EnableDebugLog = options.Debug,
            .RewardedAdUnitId = Setting("ZORVALA_AD_UNIT", "sandbox-rewarded"),
            .AiServiceUrl = Setting("ZORVALA_AI_URL", aiService),
            .GoogleApiKey = Setting("ZORVALA_AI_KEY", "stand-in")};
}

/// A terminal has no use for colour tags, and a player none for the library's chatter.
void PrintToTerminal(LogLevel level, std::string_view message, bool debug) {
    if (level == LogLevel::Info && !debug && message.starts_with("<color")) return;
    static const std::regex colorTag("</?color[^>]*>");
    Log::Print(level, std::regex_replace(std::string(message), colorTag, ""));
}

void Play(const Options& options) {
    Log::SetSink(
        [debug = options.Debug](LogLevel level, std::string_view message) { PrintToTerminal(level, message, debug); });
    std::filesystem::create_directories(options.DataDir);
    // Outlives the world, whose built-in server holds it; the title page waits for it and tells why it cannot start.
    LocalBackend backend({.DataDir = options.DataDir / "backend",
                          .AssetsDir = Display::ShippedAssets(),
                          .ClientId = options.ClientId,
                          .AllowGrants = options.Debug});

    const World world;
    World::Provide<Clock>(std::make_unique<SystemClock>());
    World::Provide<System>(std::make_unique<System>(options.DataDir, Desktop::OpenInBrowser));
    // The back end starts while the window opens, which takes longer; the first frame waits for both.
    auto server = std::make_unique<BuiltInServer>([&backend](bool asItIs) { return backend.Start(asItIs); });
    std::function<void()> startServer;
    if (options.Gateway.empty()) startServer = [&server] { server->Start(); };
    Display::Install({}, Display::ShippedAssets(), startServer);
    // After the display is connected: the client starts loading its library on a thread of its own.
    World::Provide<Http>(MakeRef<CurlHttp>());
    std::string gateway = options.Gateway;
    if (startServer) {
        gateway = server->Url();
        World::Provide<BuiltInServer>(std::move(server));
    }
    BootGame(MakeConfig(options, gateway));
    RunFramesUntilQuit();
}

}  // namespace

int main(int argc, char** argv) try {
    mallopt(M_MMAP_THRESHOLD, kReturnedBlockBytes);
    Options options;
    CLI::App app("Zorvala, a game of collecting pets", "zorvala");
    app.add_option("--data-dir", options.DataDir, "Where progress is kept (the user's data directory)");
    app.add_option("--gateway", options.Gateway, "The back end to use instead of the built-in one")
        ->check([](const std::string& url) { return IsWebAddress(url) ? "" : "it must be an http or https address"; });
    app.add_option("--client-id", options.ClientId, "The client id that the back end expects")->capture_default_str();
    app.add_flag("--debug", options.Debug, "Turns on the debug panel, its grants and the log");
    if (const auto status = ParseCommandLine(app, argc, argv)) return *status;
    if (options.DataDir.empty()) options.DataDir = Desktop::UserDataDirectory();
    Play(options);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "zorvala: " << error.what() << '\n';
    return 1;
}
