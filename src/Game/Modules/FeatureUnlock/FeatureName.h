#pragma once

#include "Base/Format.h"
#include "Game/MainAppLog.h"
#include "Schema/Tables/DFeatureUnlock.h"

namespace Zorvala {

/// The row that describes a feature. Every feature that the player is shown has one, so a missing row is logged as
/// an error, and the reader stops.
inline const DFeatureUnlock* FeatureUnlockRow(FeatureUnlockType feature) {
    const DFeatureUnlock* row = DFeatureUnlock::GetEntityByKeyFeatureUnlockType(feature);
    if (!row) MainAppLog::LogError(Format("The table FeatureUnlock has no row for {0}", static_cast<int>(feature)));
    return row;
}

/// What the player knows the feature as; empty for one that the tables do not describe.
inline std::string FeatureName(FeatureUnlockType feature) {
    const DFeatureUnlock* row = DFeatureUnlock::GetEntityByKeyFeatureUnlockType(feature);
    return row ? row->SFeatureUnlockName() : std::string();
}

}  // namespace Zorvala
