/*
 * Answers from the DebugSwitches that the world holds at the time of each call, so a switch
 * changed during a run counts from the next call.
 */
#include "Game/AppConfig/AppConfig.h"

#include "Game/DebugOptions/DebugSwitches.h"

namespace Zorvala {
namespace {

// Takes a pointer to member, so that the lookup and its null test are written once.
bool IsOn(bool DebugSwitches::* which) {
    const DebugSwitches* switches = World::Find<DebugSwitches>();
    return switches && switches->*which;
}

}  // namespace

bool AppConfig::UnlockAllFeatures() {
    return IsOn(&DebugSwitches::UnlockAllFeatures);
}

bool AppConfig::BattleAlwaysWin() {
    return IsOn(&DebugSwitches::BattleAlwaysWin);
}

bool AppConfig::AutoMiniGame() {
    return IsOn(&DebugSwitches::AutoMiniGame);
}

bool AppConfig::SkipTutorial() {
    return IsOn(&DebugSwitches::SkipTutorial);
}

bool AppConfig::SkipTutorialVideo() {
    return IsOn(&DebugSwitches::SkipTutorialVideo);
}

bool AppConfig::SkipMiniGame() {
    return IsOn(&DebugSwitches::SkipMiniGame);
}

}  // namespace Zorvala
