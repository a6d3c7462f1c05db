/*
 * Fills each pooled icon from its resource without the cap, then hands the pair to the base pool's
 * own update.
 */
#include "Game/Common/Views/InstanceResourcePoolView.h"

namespace Zorvala {

ZORVALA_COMPONENT(InstanceResourcePoolView);

void InstanceResourcePoolView::UpdateComp(const Ref<InstanceResource>& model,
                                          const Ref<ZorvalaResourceIconView>& view) {
    view->SetUi(model, false);
    SimplePrefabPoolView::UpdateComp(model, view);
}

}  // namespace Zorvala
