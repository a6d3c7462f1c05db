#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Environment;
class InstanceDungeon;
class InstanceRaid;
class SBattle;

/// Puts the sky and the surroundings that a stage, a raid or a dungeon names into the scene, in place of the last ones.
/// A load has ended when its call returns, so loads never overlap.
class SceneEnvironmentController : public Component {
public:
    /// A kind of mission without surroundings leaves the scene as it is.
    Task<> SetStageAsync(Ref<SBattle> battle);
    Task<> SetStageAsync(int stageId);
    Task<> SetStageAsync(Ref<InstanceRaid> raid);
    Task<> SetStageAsync(Ref<InstanceDungeon> dungeon);

    /// Loads the stage behind the scene cover, after any switch that is under way.
    Task<> SwitchEnvironment(int stageId);
    void SetStage(int stageId) { SwitchEnvironment(stageId).Forget(); }

    void UnloadEnvironment();

    void DeclareFields(Fields& fields) override;

private:
    void OnDestroy() override;

    template <class Row>
    Task<> Load(const Row* row);
    void EnvironmentLoaded(const Ref<Node>& root);

    Ref<Environment> _loadedEnvironment;
    bool _switchingStage = false;
    bool _scrollTerrain = false;
};

}  // namespace Zorvala
