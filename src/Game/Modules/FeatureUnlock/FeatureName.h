#pragma once

#include "Schema/Tables/DFeatureUnlock.h"

namespace Zorvala {

/// What the player knows the feature as; empty for one that the tables do not describe.
inline std::string FeatureName(FeatureUnlockType feature) {
    const DFeatureUnlock* row = DFeatureUnlock::GetEntityByKeyFeatureUnlockType(feature);
    return row ? row->SFeatureUnlockName() : std::string();
}

}  // namespace Zorvala
