#pragma once

#include "Game/Modules/FeatureUnlock/BaseFeatureUnlockButton.h"

namespace Zorvala {

/// The teaser of the next feature that a machine level opens.
class StageFeatureUnlockButton : public BaseFeatureUnlockButton {
    void SetNextUnlock() override;
};

/// The teaser of the next feature that stars open.
class StarFeatureUnlockButton : public BaseFeatureUnlockButton {
    void SetNextUnlock() override;
};

}  // namespace Zorvala
