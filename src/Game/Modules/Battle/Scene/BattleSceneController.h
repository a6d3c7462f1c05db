#pragma once

#include "Game/Modules/Battle/Scene/BaseSceneController.h"

namespace Zorvala {

class BattleController;
class PageBattle;
class PagePetSelection;
class SBattle;
class SceneEnvironmentController;

/// The root of the battle scene: it sets the stage, starts the battle and ticks it.
class BattleSceneController : public BaseSceneController {
public:
    Task<> SetStageAsync(Ref<SBattle> battle);
    void StartBattle(Ref<PageBattle> pageBattle, Ref<PagePetSelection> pagePetSelection, Ref<SBattle> battle);

    void DeclareFields(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    Ref<BattleController> _battleController;
    Ref<Camera> _vfxCamera;
    Ref<SceneEnvironmentController> _sceneEnvironmentController;
};

}  // namespace Zorvala
