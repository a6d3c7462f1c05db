/*
 * Lists the stages of the database and moves the discovery scene to the one that is clicked.
 * StageManager keeps the chosen id and DiscoverySceneController changes the scenery, so both have
 * to be told. The wild pets on offer aren't touched.
 */
#include "Game/Modules/Adventure/PageStageSelection.h"

#include "Engine/Scene/Scenes.h"
#include "Game/Data/InstanceStage.h"
#include "Game/MainAppDialogues.h"
#include "Game/Modules/Adventure/DiscoverySceneController.h"
#include "Game/Modules/Adventure/StageListView.h"
#include "Game/Modules/Adventure/StageManager.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageStageSelection);

void PageStageSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("stageListView", _stageListView);
}

void PageStageSelection::TransitInStarted() {
    _closeButton->OnClick(this, &PageStageSelection::ClosePage);
    _stageListView->IconClickedEvt.Add(this, &PageStageSelection::RowClicked);

    const StageManager& stages = StageManager::Instance();
    std::vector<ImageModel<Ref<InstanceStage>>> rows;
    for (const auto& stage : stages.GetAllFromDb()) {
        // The last argument marks the stage now shown: with an environment stage id of 3, the row
        // of stage 3 gets true.
        rows.push_back(MakeRef<ImageScrollListModel<Ref<InstanceStage>>>(
            stage, stage->IconAddress(), ImageType::Addressable, stage->StageId() == stages.EnvironmentStageId()));
    }
    _stageListView->SetData(std::move(rows));
    ZorvalaPage::TransitInStarted();
}

void PageStageSelection::RowClicked(const Ref<StageListItemView>& row) {
    if (!row->Model) return;
    const Ref<InstanceStage> stage = row->Model->Data;
    if (stage->Locked()) {
        MainAppDialogues::ShowGenericDialogue("Locked", "Can be unlock with higher player level", "Okay");
        return;
    }

    // A click on the stage already shown skips the switch and just closes the page.
    if (stage->StageId() != StageManager::Instance().EnvironmentStageId()) {
        const auto scene = World::Get<Scenes>().FindFirst<DiscoverySceneController>();
        // The scene is looked up before the id is stored. Without one the page stays open and the
        // id keeps matching the scenery.
        if (!scene) return;
        StageManager::Instance().SetEnvironmentStageId(stage->StageId());
        // Not awaited, so the page closes while the scenery is still changing.
        scene->SwitchEnvironment(stage->StageId()).Forget();
    }
    ClosePage();
}

}  // namespace Zorvala
