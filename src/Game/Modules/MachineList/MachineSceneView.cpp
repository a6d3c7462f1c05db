/*
 * Fills a background and a machine image from one machine's addressable assets. Neither load is
 * awaited, so SetUi can return before the pictures are there, and they may appear in either order.
 */
#include "Game/Modules/MachineList/MachineSceneView.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceGachapon.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {

ZORVALA_COMPONENT(MachineSceneView);

void MachineSceneView::DeclareFields(Fields& fields) {
    fields.Required("background", _background);
    fields.Required("machine", _machine);
}

void MachineSceneView::SetUi(const Ref<InstanceGachapon>& machine) {
    _background->SetAddressableImage(machine->DGachapon()->GetSBackgroundAssetAddress()).Forget();
    _machine->SetAddressableImage(machine->IconAddress340()).Forget();
}

}  // namespace Zorvala
