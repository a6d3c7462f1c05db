#pragma once

#include "Engine/Core/Task.h"
#include "Game/Data/InstanceGachaPool.h"
#include "Game/Data/InstanceMiniGame.h"

namespace Zorvala {

class DGachaponGrowth;

/// The client's own copy of the server's roll rules, for trying mini games without it.
/// A pool or group with nothing in it is logged and gives nothing; a malformed mini-game row throws.
class ServerGachaManager {
public:
    using WeightedGroups = OrderedMap<Ref<InstanceGachaGroup>, double>;

    /// Chooses the level's pet or item pool by weight, and draws from it as often as that pool says.
    static Task<ResourceList> RollGachapon(const DGachaponGrowth* dGachaponGrowth);
    /// One resource of the group.
    static Task<ResourceList> RollGachaGroup(int gachaGroupId);
    static Ref<InstanceResource> RollGachaPool(const Ref<InstanceGachaPool>& instanceGachaPool);
    static std::optional<SGachaItem> RollGachaPoolSItemGacha(int gachaPoolId);
    static WeightedGroups ParseWeightedGroup(const Ref<InstanceGachaPool>& instanceGachaPool);
    static WeightedGroups ParseWeightedGroup(const std::vector<Ref<InstanceGachaGroup>>& groups);

    /// Draws whether a roll at this level lands on a mini game.
    static bool IsMiniGame(const DGachaponGrowth* dGachaponGrowth);
    static Task<Ref<InstanceMiniGame>> RollMiniGame(int miniGamePoolId, int multiplier);
    static Ref<InstanceMiniGame> GenerateMiniGame(int miniGameId, int multiplier);
    static SMiniGame GenerateSMiniGame(int miniGameId, int multiplier);
};

}  // namespace Zorvala
