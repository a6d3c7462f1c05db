#pragma once

#include "Game/Data/InstancePet.h"

namespace Zorvala {

class DGachapon;
class DGachaponGrowth;

/// Whether a machine may level up, or the first reason why not. Costs are no part of it.
ZORVALA_ENUM(CanLevelUpResult, CanLevel = 0, Locked = 1, MaxedLevel = 2, BossNotDefeated = 3, NeedRepair = 4);

/// A capsule machine: one that the player owns, or a preview of one at some level.
class InstanceGachapon : public UniqueInstanceResource {
public:
    using CanLevelUpResult = Zorvala::CanLevelUpResult;
    static constexpr int kCurrentLevel = -1;

    static std::string GachaponName(int gachaponId);
    /// The level row of a machine; null when the machine or the level is unknown.
    static const Zorvala::DGachaponGrowth* FindLevelRow(int gachaponId, int level);
    /// Every resource of the pool that a pool text names, group by group.
    static ResourceList GetDropList(std::string_view poolText, bool combine);

    InstanceGachapon(int gachaponId, const Zorvala::SUserGacha& record) : _gachaponId(gachaponId) { ApplyData(record); }
    InstanceGachapon(int gachaponId, int level) : _gachaponId(gachaponId), _currentLevel(level) {}

    void ApplyData(const Zorvala::SUserGacha& record);

    Zorvala::ResourceType ResourceType() const override { return ResourceType::Gachapon; }
    int TypeId() const override { return _gachaponId; }
    void SetTypeId(int typeId) override { _gachaponId = typeId; }
    std::string Name() const override { return GachaponName(_gachaponId); }
    std::string IconAddress96() const override { return IconAddress340(); }
    std::string IconAddress128() const override { return IconAddress340(); }
    std::string IconAddress340() const override;
    std::string Uid() const override { return std::to_string(_gachaponId); }

    /// Absent in a preview.
    const std::optional<Zorvala::SUserGacha>& SUserGacha() const { return _sUserGacha; }
    int GachaponId() const { return _gachaponId; }
    int CurrentLevel() const { return _currentLevel; }
    int CurrentPity() const { return _sUserGacha ? _sUserGacha->PullCount : 0; }
    /// The next pull is the pity pull.
    bool IsPityPull() const;
    bool Unlocked() const;
    bool IsHidden() const;
    int PetAlbumId() const;
    std::string ImageAddress() const;
    std::string StageNumberLabel() const;

    const Zorvala::DGachapon* DGachapon() const;
    const Zorvala::DGachaponGrowth* DGachaponGrowth() const { return FindLevelRow(_gachaponId, _currentLevel); }
    /// Null at the top level.
    const Zorvala::DGachaponGrowth* NextDGachaponGrowth() const { return FindLevelRow(_gachaponId, _currentLevel + 1); }
    const Zorvala::DGachaponGrowth* MaxDGachaponGrowth() const;

    int MaxLevel() const;
    bool IsMaxLevel() const { return _currentLevel >= MaxLevel(); }
    bool HasNextLevel() const { return NextDGachaponGrowth() != nullptr; }
    CanLevelUpResult CanLevelUp() const;

    /// One roll at multiplier 1.
    Ref<InstanceResource> PullCost() const;
    /// Empty at the top level.
    ResourceList UpgradeItemCosts() const;
    /// For all the missing lives; none when none is missing.
    Ref<InstanceResource> RepairCost() const;
    ResourceList UpgradeAndRepairCost() const;

    /// Shares of a roll, from 0 to 1.
    double CurrentPetRates() const;
    double CurrentMiniGameRates() const;
    double NextPetRates() const;
    double NextMiniGameRates() const;

    /// These three log an error and give nothing for a level that the machine does not have.
    ResourceList GetItemDropList(bool combine, int level = kCurrentLevel) const;
    ResourceList GetPetDropList(bool combine, int level = kCurrentLevel) const;
    OrderedMap<Ref<InstancePet>, double> GetPetDropRate(int level = kCurrentLevel) const;
    /// What does not drop at level 1, with the level at which it first does.
    OrderedMap<Ref<InstanceResource>, int> GetUnLockableDropList() const;

    /// The bosses met on this machine: those that guard its levels, then the one that guards the next machine.
    std::vector<Ref<InstancePet>> GetDiscoveryPets() const;
    /// The pets of the machine's album.
    std::vector<Ref<InstancePet>> GetAllPets() const;

private:
    const Zorvala::DGachapon* Machine() const;
    const Zorvala::DGachaponGrowth* LevelRow() const;
    const Zorvala::DGachaponGrowth* DropRow(int level) const;
    std::vector<const Zorvala::DGachaponGrowth*> LevelRows() const;

    std::optional<Zorvala::SUserGacha> _sUserGacha;
    int _gachaponId;
    int _currentLevel = 1;
};

}  // namespace Zorvala
