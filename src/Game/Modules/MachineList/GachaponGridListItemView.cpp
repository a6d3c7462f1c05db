/*
 * Draws one cell of the machine list, which may hold a machine or be empty. UpdateViews sets what
 * depends on the cell's place, then goes to ShowMachine or ShowEmpty, and last passes the model to
 * the base class. An unlocked machine is loaded into the environment and scene views, while a
 * locked one is shown as a greyed static image.
 */
#include "Game/Modules/MachineList/GachaponGridListItemView.h"

#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/GachaponActionView.h"
#include "Game/Common/Views/GachaponInfoView.h"
#include "Game/Common/Views/Greyscale.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Gachapon/GachaponEnvironmentLoader.h"
#include "Game/Modules/MachineList/MachineSceneView.h"
#include "Schema/Tables/DGachapon.h"

namespace Zorvala {
namespace {

// Decides the alert: the machine can level up, the player can pay for it, and it is not the active
// machine. The active one gets no alert even when the other two hold.
bool IsWaitingForUpgrade(const InstanceGachapon& machine) {
    return machine.CanLevelUp() == CanLevelUpResult::CanLevel &&
           ZorvalaResourceManager::Instance().HasSufficientResource(machine.UpgradeItemCosts()) &&
           GachaponInventory::Instance().ActiveGachaponId() != machine.GachaponId();
}

}  // namespace

ZORVALA_COMPONENT(GachaponGridListItemView);

void GachaponGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("staticImage", _staticImage);
    fields.Required("gachaponInfoView", _gachaponInfoView);
    fields.Required("gachaponActionView", _gachaponActionView);
    fields.Required("environmentLoader", _environmentLoader);
    fields.Required("sceneView", _sceneView);
    fields.Required("leftLine", _leftLine);
    fields.Required("rightLine", _rightLine);
    fields.Required("alert", _alert);
    fields.Required("greyscaleImages", _greyscaleImages);
}

void GachaponGridListItemView::UpdateViews(int index, const GachaponListModel& model) {
    // The model itself may be null as well as its data, so both are tested before anything is read
    // from it.
    const bool hasMachine = model && model->Data;
    const bool hasLine = hasMachine && !model->IsFirst;
    if (Icon) Icon->SetEnabled(hasMachine);
    _gachaponInfoView->SetActive(hasMachine);
    // The side follows the parity of the index, so index 2 shows the left line and index 3 the
    // right one. The first machine and empty cells show neither.
    _leftLine->SetActive(hasLine && index % 2 == 0);
    _rightLine->SetActive(hasLine && index % 2 != 0);
    if (hasMachine) {
        ShowMachine(model->Data);
    } else {
        ShowEmpty();
    }
    ImageScrollListItemView::UpdateViews(index, model);
}

void GachaponGridListItemView::ShowMachine(const Ref<InstanceGachapon>& machine) {
    _gachaponInfoView->SetUi(machine);
    _gachaponActionView->SetUi(machine);
    _alert->SetActive(IsWaitingForUpgrade(*machine));

    const bool unlocked = machine->Unlocked();
    // Greyscale, picture and environment are set in both directions, so a cell that showed a
    // locked machine before is fully switched over for an unlocked one.
    SetGreyscale(!unlocked);
    _staticImage->SetActive(!unlocked);
    _environmentLoader->SetActive(unlocked);
    if (unlocked) {
        _sceneView->SetUi(machine);
        _environmentLoader->LoadGachaponMachine(machine).Forget();
    }
    _staticImage->SetAddressableImage(machine->DGachapon()->GetSStaticImageAssetAddress()).Forget();
}

void GachaponGridListItemView::ShowEmpty() {
    // Drops the machine an earlier model may have loaded, so it does not stay in a cell that is
    // now empty.
    _environmentLoader->UnloadMachine();
    _alert->SetActive(false);
    _staticImage->SetActive(false);
}

void GachaponGridListItemView::SetGreyscale(bool on) {
    // The qualifier is needed: inside the class the plain name finds this one-argument member and
    // hides the free function.
    Zorvala::SetGreyscale(_greyscaleImages, on);
}

}  // namespace Zorvala
