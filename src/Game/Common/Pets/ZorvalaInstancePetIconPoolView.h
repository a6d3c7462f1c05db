/*
 * Pairs a pet with its drop rate and declares the pooled list that shows such pairs as icons.
 */
#pragma once

#include "Game/Common/Pets/ZorvalaInstancePetIconView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

// The pool view takes one model for each icon, so pet and rate travel together.
struct ZorvalaInstancePetIconPoolModel {
    Ref<InstancePet> Pet;
    /// 1 is certain.
    double DropRate = 0;
};

/// The pets that a machine drops.
class ZorvalaInstancePetIconPoolView
    : public SimplePrefabPoolView<ZorvalaInstancePetIconPoolModel, ZorvalaInstancePetIconView> {
public:
    void UpdateComp(const ZorvalaInstancePetIconPoolModel& model, const Ref<ZorvalaInstancePetIconView>& view) override;
};

}  // namespace Zorvala
