/*
 * Binds the generic prefab pool to resources as its models and resource icons as its views,
 * overriding the per-icon update.
 */
#pragma once

#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

/// A row of resource icons.
class InstanceResourcePoolView : public SimplePrefabPoolView<Ref<InstanceResource>, ZorvalaResourceIconView> {
public:
    void UpdateComp(const Ref<InstanceResource>& model, const Ref<ZorvalaResourceIconView>& view) override;
};

}  // namespace Zorvala
