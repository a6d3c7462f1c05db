/*
 * Fills each pooled icon with a pet and the chance of getting it.
 */
#include "Game/Common/Pets/ZorvalaInstancePetIconPoolView.h"

#include "Base/Format.h"

namespace Zorvala {

ZORVALA_COMPONENT(ZorvalaInstancePetIconPoolView);

void ZorvalaInstancePetIconPoolView::UpdateComp(const ZorvalaInstancePetIconPoolModel& model,
                                                const Ref<ZorvalaInstancePetIconView>& view) {
    view->SetUi(model.Pet).Forget();
    // P0 turns a fraction into a whole percentage: 0.25 reads as 25 percent.
    view->SetDropRate(Format("{0:P0}", model.DropRate));
    SimplePrefabPoolView::UpdateComp(model, view);
}

}  // namespace Zorvala
