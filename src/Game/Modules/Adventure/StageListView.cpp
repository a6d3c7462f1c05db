/*
 * Fills the rows of the stage list. Each row hands its stage to a StageInfoView, which sets the
 * texts and the locked mark, while the base class deals with the rest of the row.
 */
#include "Game/Modules/Adventure/StageListView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Data/InstanceStage.h"
#include "Game/Modules/Adventure/StageManager.h"
#include "Schema/Tables/DStage.h"

namespace Zorvala {

ZORVALA_COMPONENT(StageInfoView);
ZORVALA_COMPONENT(StageListItemView);
ZORVALA_COMPONENT(StageListView);

void StageInfoView::DeclareFields(Fields& fields) {
    fields.Required("nameLabel", _nameLabel);
    fields.Required("levelRequirementLabel", _levelRequirementLabel);
    fields.Required("buttonLabel", _buttonLabel);
    fields.Required("lockedButton", _lockedButton);
}

void StageInfoView::SetUi(const Ref<InstanceStage>& stage) {
    const std::string level = Format("Player level {0}", stage->DStage()->IUnlockPlayerLevelRequirement());
    _nameLabel->SetText(stage->DStage()->SStageName());
    // For a stage that asks for level 12, a locked row reads "<color=red>Player level 12</color>"
    // and an open one plain "Player level 12".
    _levelRequirementLabel->SetText(stage->Locked() ? "<color=red>" + level + "</color>" : level);
    _lockedButton->SetActive(stage->Locked());
    // The button's text is left as it was on a locked stage, where _lockedButton is on.
    if (stage->Locked()) return;

    const Ref<InstanceStage> current = StageManager::Instance().GeneratedStage();
    _buttonLabel->SetText(current && current->StageId() == stage->StageId() ? "Current" : "Visit");
}

void StageListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("stageInfoView", _stageInfoView);
}

// A row without a model hides its icon and its info. Both are set on every update, so a row that
// gets a model again shows them again.
void StageListItemView::UpdateViews(int index, const ImageModel<Ref<InstanceStage>>& model) {
    if (Icon) Icon->SetEnabled(static_cast<bool>(model));
    _stageInfoView->SetActive(static_cast<bool>(model));
    if (model) _stageInfoView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
