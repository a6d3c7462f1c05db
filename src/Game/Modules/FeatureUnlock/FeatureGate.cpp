/*
 * Answers yes at once when the unlock-all switch is on, and otherwise asks the manager about stars
 * and machines.
 */
#include "Game/Modules/FeatureUnlock/FeatureGate.h"

#include "Game/AppConfig/AppConfig.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"

namespace Zorvala {

bool IsFeatureOpen(FeatureUnlockType feature) {
    return AppConfig::UnlockAllFeatures() || FeatureUnlockManager::Instance().IsUnlocked(feature);
}

}  // namespace Zorvala
