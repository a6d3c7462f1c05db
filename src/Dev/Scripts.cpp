/*
 * Keeps three registries that map names to scripts, which the header's macros fill during static
 * initialisation, and runs one script against a fresh Driver. A run passes when the script
 * returns, the log holds no errors and the game stops, all without an exception.
 */
#include "Dev/Scripts.h"

#include <iostream>

#include "Platform/Window/Display.h"

namespace Zorvala {
namespace {

void SaveFailureShot(const std::string& name, const DriverOptions& options) {
    const auto folder = options.Shots.empty() ? Display::ShippedAssets().parent_path() / "failures" : options.Shots;
    const auto file = folder / (name + "-failed.png");
    // A shot that cannot be saved is only reported, so no second exception leaves the handler in
    // RunScript that asks for it.
    try {
        std::filesystem::create_directories(folder);
        World::Get<Display>().SaveShot(file);
        std::cerr << "  shot: " << file.string() << '\n';
    } catch (const std::exception& error) {
        std::cerr << "  no shot: " << error.what() << '\n';
    }
}

}  // namespace

// A static inside the function exists by the time another source file's initialiser registers into
// it, whatever order those files run in.
std::map<std::string, Script>& GalleryEntries() {
    static std::map<std::string, Script> entries;
    return entries;
}

std::map<std::string, Script>& Journeys() {
    static std::map<std::string, Script> journeys;
    return journeys;
}

std::map<std::string, Script>& LongJourneys() {
    static std::map<std::string, Script> journeys;
    return journeys;
}

bool RunScript(const std::string& name, const Script& script, const DriverOptions& options) {
    Driver game(options);
    try {
        script(game);
        game.Expect(game.Log().Errors().empty(), "a log without errors");
        game.Stop();
        return true;
    } catch (const std::exception& failure) {
        // The driver is declared outside the try block, so the game can still be described here.
        std::cerr << name << " FAILED: " << failure.what() << '\n' << game.Describe();
        if (game.IsRunning()) SaveFailureShot(name, options);
        return false;
    }
}

}  // namespace Zorvala
