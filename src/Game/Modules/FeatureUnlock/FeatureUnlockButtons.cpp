/*
 * Gives each teaser its own source for the next feature, machines or stars. The SetUnlock without
 * arguments calls these overrides and then redraws the icon.
 */
#include "Game/Modules/FeatureUnlock/FeatureUnlockButtons.h"

#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(StageFeatureUnlockButton);
ZORVALA_COMPONENT(StarFeatureUnlockButton);

void StageFeatureUnlockButton::SetNextUnlock() {
    _unlockType = FeatureUnlockManager::Instance().GetStageUnlockFeatureToShow();
}

void StarFeatureUnlockButton::SetNextUnlock() {
    _unlockType = FeatureUnlockManager::Instance().GetStarFeatureUnlockToShow();
}

}  // namespace Zorvala
