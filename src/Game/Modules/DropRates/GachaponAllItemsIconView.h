#pragma once

#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

/// A resource, and the machine level from which it drops.
using UnlockableDrop = std::pair<Ref<InstanceResource>, int>;

/// A row of a machine's drops, each marked as unlocked or with the level that unlocks it.
class GachaponAllItemsIconView : public SimplePrefabPoolView<UnlockableDrop, ZorvalaResourceIconView> {
public:
    /// In place of a level.
    static constexpr int kUnlocked = -1;

    void UpdateComp(const UnlockableDrop& model, const Ref<ZorvalaResourceIconView>& icon) override;
};

}  // namespace Zorvala
