#pragma once

namespace Zorvala {

/// The switches of the debug options, a service made at every start. The game reads them through AppConfig.
struct DebugSwitches {
    bool SkipTutorial = false;
    bool SkipTutorialVideo = false;
    bool UnlockAllFeatures = false;
    bool BattleAlwaysWin = false;
    bool AutoMiniGame = true;
    bool SkipMiniGame = false;
};

}  // namespace Zorvala
