#pragma once

#include <functional>
#include <map>
#include <string>

#include "Dev/Driver.h"

/// Defines the gallery's entry for a page class. The body gets `game`, a Driver in the lobby of a seasoned account, and
/// opens the page; the picture is taken once the page has played in.
#define ZORVALA_GALLERY(PageClass) ZORVALA_SCRIPT(GalleryEntries, #PageClass, Gallery##PageClass)

/// Defines a journey, which is also a test: ZORVALA_JOURNEY(AutoRoll, "auto-roll"). `game` is not started yet.
#define ZORVALA_JOURNEY(Function, name) ZORVALA_SCRIPT(Journeys, name, Journey##Function)
/// A journey too long for the tests, played by name on a release build.
#define ZORVALA_LONG_JOURNEY(Function, name) ZORVALA_SCRIPT(LongJourneys, name, Journey##Function)

#define ZORVALA_SCRIPT(Registry, name, Function)                                                           \
    static void Function(::Zorvala::Driver& game);                                                         \
    [[maybe_unused]] static const bool k##Function = ::Zorvala::Registry().emplace(name, Function).second; \
    static void Function(::Zorvala::Driver& game)

namespace Zorvala {

using Script = std::function<void(Driver&)>;

std::map<std::string, Script>& GalleryEntries();
std::map<std::string, Script>& Journeys();
std::map<std::string, Script>& LongJourneys();

/// Plays the script on a new driver and stops the game. A failure is printed with the page stack and leaves a shot.
bool RunScript(const std::string& name, const Script& script, const DriverOptions& options);

}  // namespace Zorvala
