#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Core/Task.h"
#include "Game/Modules/Battle/Scene/BaseSceneController.h"
#include "Game/Runtime/Util/SimpleToken.h"
#include "Schema/Enums.h"

namespace Zorvala {

class BattlePetView;
class SceneEnvironmentController;
class SpriteAnimator;
class SpriteLibrary;

/// The adventure scene: the player's trainer, and wild pets that pop up at fixed spots for a while.
class DiscoverySceneController : public BaseSceneController {
public:
    /// Fills the page and loads the scenery.
    Task<> SetStageAsync();
    Task<> SwitchEnvironment(int stageId);

    /// By spot number, the real time after which its pet leaves.
    const OrderedMap<int, double>& OccupiedSpots() const { return _occupiedSpots; }

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void Start() override;
    void SetTrainer();
    Task<> SpawnLoop();
    Task<> SpawnAsync();
    Task<> DeSpawnLoop();
    void CheckDeSpawn();

    Ref<Node> _petHolder;
    std::vector<Ref<BattlePetView>> _opponents;
    // In milliseconds; the upper bounds are excluded.
    int _initialSpawnRateTimerMin = 0, _initialSpawnRateTimerMax = 0;
    int _spawnRateTimerMin = 0, _spawnRateTimerMax = 0;
    int _deSpawnRateTimerMin = 0, _deSpawnRateTimerMax = 0;
    Ref<SpriteAnimator> _trainer;
    Ref<SpriteLibrary> _maleTrainer, _femaleTrainer;
    Ref<SceneEnvironmentController> _sceneEnvironmentController;

    std::vector<int> _freeSpots;
    OrderedMap<int, double> _occupiedSpots;
    SimpleToken _spawnToken;
};

}  // namespace Zorvala
