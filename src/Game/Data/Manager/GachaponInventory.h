#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Task.h"
#include "Game/Data/InstanceGachapon.h"
#include "Game/Data/Manager/UniqueInstanceResourceInventory.h"
#include "Game/Server/ApiResponse.h"
#include "Schema/Wire/Gacha.h"

namespace Zorvala {

/// The player's capsule machines: the active one, the lives and free rolls that they share, the chain of bosses, and
/// the actions that the server must grant. Each event is raised after the answer's snapshot was applied.
class GachaponInventory : public UniqueInstanceResourceInventory<InstanceGachapon> {
public:
    using MachineResponse = ApiResponse<Ref<InstanceGachapon>>;

    /// A boss, and the machine level that it guards. Without a boss both numbers are 0.
    struct UpcomingBoss {
        Ref<InstancePet> Pet;
        int GachaponId = 0;
        int Level = 0;
    };

    static constexpr int kFirstGachaponId = 1;
    static constexpr int kLotteryGachaponId = 1000000;

    /// The machine is none when the player has no machine.
    Event<Ref<InstanceGachapon>> ActiveUpdatedEvt;
    Event<Ref<InstanceGachapon>> GachaponUpgradedEvt;
    /// A roll of that machine succeeded.
    Event<Ref<InstanceGachapon>> GachaponPityUpdatedEvt;
    Event<> FreeRollUpdatedEvt;
    Event<> LifeRepairedEvt;

    static GachaponInventory& Instance();

    /// Also turns auto roll off and the multiplier back to 1; the active machine stays.
    void Reset() override;

    /// The machine that the lobby shows.
    const Ref<InstanceGachapon>& CurrentActive() const { return _currentActive; }
    int ActiveGachaponId() const { return _activeGachaponId; }
    /// Saves the choice to the server.
    void SetActiveGachaponId(int gachaponId);
    void SetActive(Ref<InstanceGachapon> machine);
    /// Activates the machine that the player's setting names, or else the highest.
    void SetActive();

    /// The machine scene's choices, kept here so that they outlast a scene change.
    int RollMultiplier() const { return _rollMultiplier; }
    void SetRollMultiplier(int multiplier) { _rollMultiplier = multiplier; }
    bool IsAutoMode() const { return _isAutoMode; }
    void SetIsAutoMode(bool isAutoMode) { _isAutoMode = isAutoMode; }

    int CurrentLife() const;
    int MaxLife() const;
    int MissingLife() const;
    bool IsLifeFull() const { return MissingLife() <= 0; }
    /// At the price of the highest machine; none when the lives are full.
    Ref<InstanceResource> RepairCost() const;

    static int CurrentFreeRoll();
    static bool IsFreeRoll() { return CurrentFreeRoll() > 0; }
    void FreeRollUpdated() { FreeRollUpdatedEvt(); }
    /// While there are free rolls, only they count.
    static bool HasSufficientCostToRoll(const Ref<InstanceGachapon>& machine, int multiplier);
    static bool CanRoll(const Ref<InstanceGachapon>& machine, int multiplier);
    static int BaseGoldForMiniGameSteal();

    Ref<InstanceGachapon> GetLotteryGachapon() const { return GetResourceByTypeId(kLotteryGachaponId); }
    /// Every machine that is not hidden, owned or as a level-1 preview.
    List GetAllFromDb() const;
    /// The owned machine that is furthest along the unlock chain, or none.
    Ref<InstanceGachapon> HighestUnlockGachapon() const;

    /// Whether a boss column names a boss that the player has yet to beat.
    static bool IsUnbeatenBoss(int petId);
    /// The first unbeaten boss from the highest machine on, or none.
    Ref<InstancePet> GetUpcomingBoss() const { return FindUpcomingBoss().Pet; }
    /// The same, with where it stands.
    UpcomingBoss FindUpcomingBoss() const { return FindUpcomingBoss(HighestUnlockGachapon()); }
    UpcomingBoss FindUpcomingBoss(Ref<InstanceGachapon> start) const;
    /// The boss that guards the machine after this one, beaten or not.
    Ref<InstancePet> GetStageBoss(int gachaponId) const;
    /// The unbeaten boss that guards the very next step of the highest machine, or none.
    Ref<InstancePet> GetCurrentActiveBoss() const;
    /// The upcoming boss is fought from one level below the level it guards, and a machine's unlock boss once the
    /// highest machine has no next level.
    bool CanFightBoss() const;

    /// Checks the cost of one roll only: the multiplied cost is the caller's to check, with CanRoll.
    Task<ApiResponse<SGachaPullResponse>> ApiRollGachapon(std::string gachaponUid, int multiplier);
    /// Checks the cost only: the gates of CanLevelUp are the caller's to check.
    Task<MachineResponse> ApiUpgradeGachapon(Ref<InstanceGachapon> machine);
    Task<MachineResponse> ApiBuyAsync(Ref<InstanceGachapon> machine);
    Task<ApiResponse<SGameUser>> ApiRepairLife();

private:
    Ref<InstanceGachapon> _currentActive;
    int _activeGachaponId = 0;
    int _rollMultiplier = 1;
    bool _isAutoMode = false;
};

}  // namespace Zorvala
