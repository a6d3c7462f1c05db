#pragma once

#include <optional>
#include <string>

namespace Zorvala {

/// The deployment settings, fixed for a run, and the debug switches that the features consult.
struct AppConfig {
    std::string GatewayURL;
    std::string ClientId;
    bool EnableDebugConsole = false;
    bool EnableDebugLog = false;
    std::string RewardedAdUnitId;
    /// The generative-AI service's base address and key.
    std::string AiServiceUrl;
    std::string GoogleApiKey;

    // Each is false until the debug options exist.
    static bool UnlockAllFeatures();
    static bool BattleAlwaysWin();
    static bool AutoMiniGame();
    static bool SkipTutorial();
    static bool SkipTutorialVideo();
    static bool SkipMiniGame();
};

/// The configuration for start-up to install. Whoever hosts the game provides it to the world; until then there is
/// none, and the game's logs print whatever the switches would say.
struct AppSetting {
    std::optional<Zorvala::AppConfig> AppConfig;
};

}  // namespace Zorvala
