/*
 * Draws one stage of the unlock road. SetStageInfo turns a feature into the machine that brings
 * it, fills in the texts and icon, and compares machine ids to choose a state. SetLook then
 * switches the decorations for that state.
 */
#include "Game/Modules/FeatureUnlock/StageUnlockItemView.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Modules/FeatureUnlock/FeatureName.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(StageUnlockItemView);

void StageUnlockItemView::DeclareFields(Fields& fields) {
    fields.Required("stageNumberLabel", _stageNumberLabel);
    fields.Required("unlockNameLabel", _unlockNameLabel);
    fields.Required("unlockIcon", _unlockIcon);
    fields.Required("xFill", _xFill);
    fields.Optional("pathFill", _pathFill);
    fields.Required("baseActive", _baseActive);
    fields.Required("baseGlow", _baseGlow);
    fields.Required("tick", _tick);
    fields.Required("lock", _lock);
}

void StageUnlockItemView::SetStageInfo(FeatureUnlockType unlockType, int highestUnlockGachaponId) {
    const auto [machineId, level] = FeatureUnlockManager::Instance().GetGachaponRequirementForUnlock(unlockType);
    const auto machine = InstanceResourceFactory::CreateGachapon(machineId, level);
    const DFeatureUnlock* row = FeatureUnlockRow(unlockType);
    // A feature without a row leaves the view exactly as it was, look included.
    if (!row) return;
    _unlockNameLabel->SetText(row->SFeatureUnlockName());
    _stageNumberLabel->SetText(machine->StageNumberLabel());
    // The icon loads on its own, and the look below does not wait for it.
    _unlockIcon->SetAddressableImage(FeatureUnlockManager::FeatureUnlockIconSmall(unlockType)).Forget();
    // With 3 as the highest id, machines 1 to 3 are unlocked, 4 is next and 5 is locked.
    SetLook(machineId <= highestUnlockGachaponId, machineId == highestUnlockGachaponId + 1);
}

void StageUnlockItemView::SetLook(bool isUnlocked, bool isNext) {
    const bool isReached = isUnlocked || isNext;
    _baseActive->SetActive(isReached);
    _tick->SetActive(isUnlocked);
    _lock->SetActive(!isReached);
    _xFill->SetActive(isUnlocked);
    _baseGlow->SetActive(isNext);
    // The path piece is optional in the layout, hence the test.
    if (_pathFill) _pathFill->SetActive(isReached);
}

}  // namespace Zorvala
