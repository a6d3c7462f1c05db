#pragma once

#include <optional>

#include "Game/Data/InstanceResource.h"
#include "Game/Data/PetStats.h"
#include "Game/Data/Skill.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class DPet;
class DPetStar;
class InstancePetFusion;
class InstancePetRecipe;

/// A pet species: one that the player owns, a placeholder for one not owned, or a wrapper round a fused pet.
/// Constructing a species or a level that the tables do not have throws.
class InstancePet : public UniqueInstanceResource, public SkillSlots {
public:
    /// A placeholder.
    InstancePet(int petId, int level, int64_t quantity);
    /// An owned pet.
    InstancePet(int petId, const Zorvala::SUserPet& record);
    /// A fused pet as the battle sees it: with the statistics of its level row, but no part bonuses.
    explicit InstancePet(Ref<InstancePetFusion> petFusion);

    virtual void ApplyData(int petId, const std::optional<Zorvala::SUserPet>& record);
    /// For previews; the statistics stay as they are.
    void LocalSetMaxLevel() { _currentLevel = MaxLevel(); }

    Zorvala::ResourceType ResourceType() const override;
    int TypeId() const override;
    void SetTypeId(int typeId) override { _petId = typeId; }
    Zorvala::Rarity Rarity() const override;
    std::string Name() const override;
    std::string IconAddress96() const override { return IconAddress128(); }
    std::string IconAddress128() const override;
    std::string IconAddress340() const override;
    std::string Uid() const override;
    Ref<Skill> SkillInSlot(int slot) const override;

    /// None unless this wraps a fused pet.
    const Ref<InstancePetFusion>& PetFusion() const { return _petFusion; }
    /// 0 when this wraps a fused pet.
    int PetId() const { return _petId; }
    const std::optional<Zorvala::SUserPet>& SUserPet() const { return _sUserPet; }
    const Ref<Zorvala::PetStats>& PetStats() const { return _petStats; }
    int CurrentLevel() const { return _currentLevel; }
    bool Owned() const;
    bool IsAlive() const { return !_sUserPet || _sUserPet->IsAlive; }
    Zorvala::Element Element() const;
    std::string IconAlignedAddress() const;
    int AvatarId() const;
    int GetCombatPower() const { return _petStats->CombatPower(); }

    /// Marks that the pet selection of a battle sets from the opponent's element.
    bool IsWeak() const { return _isWeak; }
    void SetIsWeak(bool isWeak) { _isWeak = isWeak; }
    bool IsEffective() const { return _isEffective; }
    void SetIsEffective(bool isEffective) { _isEffective = isEffective; }

    const Zorvala::DPet* DPet() const;
    const Zorvala::DPetStar* DPetStar() const;
    const Zorvala::DPetGrowth* DPetGrowth() const;
    /// Null at the top level.
    const Zorvala::DPetGrowth* NextDPetGrowth() const;

    int MaxLevel() const;
    /// False for a pet that is not owned.
    bool IsMaxLevel() const { return Owned() && _currentLevel >= MaxLevel(); }
    bool CanUpgrade() const { return _currentLevel != MaxLevel(); }
    bool CanTransmute() const { return _currentLevel == MaxLevel(); }
    bool CanEvolve() const;

    /// Empty at the top level.
    ResourceList UpgradeItemCosts() const;
    ResourceList ReviveCost() const;
    ResourceList EvolveCost() const;
    /// The gold price of each level still to be reached.
    std::vector<int> GetAllUpgradableCosts() const;

    int CurrentStarCount() const;
    int BaseStar() const;
    int MaxStar() const;
    /// Still has the stars that it came with.
    bool IsNew() const { return BaseStar() == CurrentStarCount(); }

    Ref<Zorvala::InstancePetRecipe> InstancePetRecipe() const;
    bool HasRecipe() const;
    int64_t AvailableShardCount() const;
    Ref<InstanceResource> UpgradeShardCost() const;
    Ref<InstanceResource> ConvertToShard() const;

private:
    const Zorvala::DPet* Species() const;
    const Zorvala::DPetGrowth* LevelRow() const;
    const Zorvala::DPetStar* StarRow() const;
    void RebuildStats();

    Ref<InstancePetFusion> _petFusion;
    int _petId = 0;
    std::optional<Zorvala::SUserPet> _sUserPet;
    Ref<Zorvala::PetStats> _petStats;
    int _currentLevel = 1;
    bool _isWeak = false;
    bool _isEffective = false;
};

}  // namespace Zorvala
