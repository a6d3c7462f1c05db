/*
 * Swaps the battle's sky and scenery. The SetStageAsync overloads find the table row for a
 * mission, and Load clears the old surroundings, sets the new backdrop and instantiates the
 * scenery, which EnvironmentLoaded keeps for the next unload. SwitchEnvironment wraps the same
 * path in the transition cover and uses _switchingStage to run one switch at a time.
 */
#include "Game/Modules/Battle/Scene/SceneEnvironmentController.h"

#include "Base/ScopeGuard.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Wait.h"
#include "Engine/Layout/Layouts.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Data/InstanceDungeon.h"
#include "Game/Data/InstanceRaid.h"
#include "Game/Data/SBattle.h"
#include "Game/Data/TableAssets.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/Scene/Environment.h"
#include "Game/Modules/MainMenu/TransitionView.h"
#include "Schema/Tables/DDailyDungeon.h"
#include "Schema/Tables/DRaid.h"
#include "Schema/Tables/DStage.h"

namespace Zorvala {

ZORVALA_COMPONENT(SceneEnvironmentController);

template <class Row>
Task<> SceneEnvironmentController::Load(const Row* row) {
    // Comes before the row check, so a stage id without a row leaves the scene empty instead of
    // keeping the last surroundings.
    UnloadEnvironment();
    if (!row || IsDestroyed()) return {};

    // Missing scenery is no reason to keep the player from the fight.
    // Both loads have ended when they return.
    Guarded("Loading the surroundings", [&] {
        row->LoadSSkyboxAsync([](Ref<Sprite> sky) { World::Get<Renderer>().SetBackdrop(std::move(sky)); });
        row->LoadSEnvironmentAsync(
            [this](const Ref<NodeTemplate>& environment) { EnvironmentLoaded(environment->Instantiate()); });
    });
    return {};
}

Task<> SceneEnvironmentController::SetStageAsync(Ref<SBattle> battle) {
    switch (battle->MissionType) {
        case MissionType::Adventure:
        case MissionType::Trials:
            return SetStageAsync(battle->StageId);
        case MissionType::Raid:
            return SetStageAsync(battle->InstanceRaid);
        case MissionType::Dungeon:
            return SetStageAsync(battle->InstanceDungeon);
        default:
            return {};
    }
}

Task<> SceneEnvironmentController::SetStageAsync(int stageId) {
    return Load(DStage::GetEntityByKeyStageId(stageId));
}

Task<> SceneEnvironmentController::SetStageAsync(Ref<InstanceRaid> raid) {
    return Load(raid->DRaid());
}

Task<> SceneEnvironmentController::SetStageAsync(Ref<InstanceDungeon> dungeon) {
    return Load(dungeon->DDailyDungeon());
}

Task<> SceneEnvironmentController::SwitchEnvironment(int stageId) {
    while (_switchingStage) co_await NextFrame(Lifetime());
    // Held to the end of the coroutine, so the next switch starts only after the cover has gone
    // out again.
    const ScopeGuard switching = RaiseFlag(_switchingStage);

    const Ref<TransitionView> cover = MainCanvas()->SceneTransitionView;
    // The cover has to be in before the load, which begins by destroying the scenery on view.
    co_await cover->TransitInAsync();
    co_await SetStageAsync(stageId);
    co_await cover->TransitOutAsync();
}

void SceneEnvironmentController::UnloadEnvironment() {
    if (_loadedEnvironment) _loadedEnvironment->GetNode()->Destroy();
    // Cleared so that a second unload does not destroy the same node again.
    _loadedEnvironment = nullptr;
    World::Get<Renderer>().SetBackdrop(nullptr);
}

void SceneEnvironmentController::DeclareFields(Fields& fields) {
    fields.Optional("scrollTerrain", _scrollTerrain);
}

void SceneEnvironmentController::OnDestroy() {
    if (!MainApp::Quitting()) UnloadEnvironment();
}

void SceneEnvironmentController::EnvironmentLoaded(const Ref<Node>& root) {
    // Scenery without an Environment of its own is given one, so it can still be tracked and
    // unloaded; having no terrain loop, it ignores the scroll flag.
    _loadedEnvironment = root->GetOrAddComponent<Environment>();
    _loadedEnvironment->SetScroll(_scrollTerrain);
}

}  // namespace Zorvala
