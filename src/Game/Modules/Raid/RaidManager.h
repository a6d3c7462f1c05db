#pragma once

#include "Base/OrderedMap.h"
#include "Engine/Core/Task.h"
#include "Game/Runtime/BaseManager.h"
#include "Game/Server/ApiResponse.h"

namespace Zorvala {

class InstanceRaid;
class SBattle;

struct SRaid;

/// The raids and their entry check. Both are the client's alone: nothing reaches the server, and nothing is spent.
class RaidManager : public BaseManager<RaidManager> {
public:
    void Init();
    ApiResponse<std::vector<SRaid>> ApiGetAllRaids() const;
    void UpdateRaids(const std::vector<SRaid>& sRaids);
    void UpdateRaid(const SRaid& sRaid);

    std::vector<Ref<InstanceRaid>> GetAll() const { return _raids.Values(); }
    /// None for an unknown raid.
    Ref<InstanceRaid> GetRaid(int raidId) const { return _raids.GetOr(raidId); }

    /// Tells the player why when it refuses.
    ApiResponse<Ref<SBattle>> ApiStartRaidBattle(const Ref<InstanceRaid>& raid, int level, bool isStandard);

private:
    void OnCreate() override { Init(); }

    OrderedMap<int, Ref<InstanceRaid>> _raids;
};

}  // namespace Zorvala
