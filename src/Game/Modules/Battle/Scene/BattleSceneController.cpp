/*
 * Ties the battle scene's parts together and leaves the work to them: the environment controller
 * dresses the stage, and the battle controller is given the pages and the battle and then ticked
 * from Update. The effects camera, if the scene has one, is registered for as long as the scene
 * lives.
 */
#include "Game/Modules/Battle/Scene/BattleSceneController.h"

#include "Engine/Render/Camera.h"
#include "Game/Core/CameraManager.h"
#include "Game/MainApp.h"
#include "Game/Modules/Battle/BattleController.h"
#include "Game/Modules/Battle/Scene/SceneEnvironmentController.h"

namespace Zorvala {

ZORVALA_COMPONENT(BattleSceneController);

Task<> BattleSceneController::SetStageAsync(Ref<SBattle> battle) {
    return _sceneEnvironmentController->SetStageAsync(std::move(battle));
}

void BattleSceneController::StartBattle(Ref<PageBattle> pageBattle, Ref<PagePetSelection> pagePetSelection,
                                        Ref<SBattle> battle) {
    MainApp::Log("BattleSceneController StartBattle");
    _battleController->InitBattle(std::move(pageBattle), std::move(pagePetSelection), std::move(battle));
}

void BattleSceneController::DeclareFields(Fields& fields) {
    BaseSceneController::DeclareFields(fields);
    fields.Required("battleController", _battleController);
    fields.Optional("vfxCamera", _vfxCamera);
    fields.Required("environment", _sceneEnvironmentController);
}

void BattleSceneController::Start() {
    BaseSceneController::Start();
    if (_vfxCamera) CameraManager::Instance().InsertCamera(1, _vfxCamera);
}

void BattleSceneController::Update() {
    // Not gated on StartBattle, so OnLogic can be called on frames before InitBattle has run.
    _battleController->OnLogic();
}

void BattleSceneController::OnDestroy() {
    // Undoes the registration made in Start, before the base class cleans up; skipped when the
    // whole app is quitting.
    if (!MainApp::Quitting()) CameraManager::Instance().RemoveCamera(_vfxCamera, false);
    BaseSceneController::OnDestroy();
}

}  // namespace Zorvala
