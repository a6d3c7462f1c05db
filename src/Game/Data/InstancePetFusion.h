#pragma once

#include "Game/Data/InstanceResource.h"
#include "Game/Data/PetStats.h"
#include "Game/Data/Skill.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

class DPetFusionBase;

/// A pet that the server assembled from parts: an owned one, or the preview of a part set.
/// It has no icon; views draw it from its part sprites.
class InstancePetFusion : public UniqueInstanceResource, public SkillSlots {
public:
    /// Whether the set has a body and a texture, and the tables have that body at its star count. The constructors
    /// throw for a body or level without a row.
    static bool IsComplete(const Zorvala::PetFusionData& data);

    explicit InstancePetFusion(const Zorvala::PetFusionData& preview);
    explicit InstancePetFusion(const SUserPetFusion& record) { ApplyData(record); }

    void ApplyData(const SUserPetFusion& record);

    Zorvala::ResourceType ResourceType() const override { return ResourceType::FusionPet; }
    int TypeId() const override { return BaseProp().TypeId; }
    Zorvala::Rarity Rarity() const override { return PetFusionData().Rarity(); }
    std::string Name() const override { return PetFusionData().Name(); }
    std::string IconAddress96() const override { return {}; }
    std::string IconAddress128() const override { return {}; }
    std::string IconAddress340() const override { return {}; }
    std::string Uid() const override { return PetFusionData().Uid(); }

    /// The record's part set for an owned pet, else the preview's.
    const Zorvala::PetFusionData& PetFusionData() const {
        return _sUserPetFusion ? _sUserPetFusion->PetFusionData : _petFusionData;
    }
    bool Owned() const { return _sUserPetFusion.has_value(); }
    const PetFusionProp& BaseProp() const { return PetFusionData().GetBase(); }
    const PetFusionProp& TextureProp() const { return PetFusionData().GetTexture(); }
    Zorvala::Element Element() const { return static_cast<Zorvala::Element>(TextureProp().TypeId); }
    int CurrentStarCount() const { return _sUserPetFusion ? _sUserPetFusion->Stars : 0; }
    int BaseStar() const { return PetFusionData().BaseStar(); }

    const Zorvala::DPetFusionBase* DPetFusionBase() const;
    /// The row whose level is the base star count.
    const Zorvala::DPetGrowth* DPetGrowth() const;
    /// With the bonuses of the parts.
    const Ref<Zorvala::PetStats>& PetStats() const { return _petStats; }
    int GetCombatPower() const { return _petStats->CombatPower(); }

    Ref<Skill> SkillInSlot(int slot) const override;
    /// The skill of the body whose parts are worth most, or none.
    Ref<Skill> PartSkill() const;
    /// The five slots, then the part skill.
    std::vector<Ref<Skill>> GetAllSkills() const override;

private:
    void CreatePetStats();

    /// The preview's part set; empty for an owned pet.
    Zorvala::PetFusionData _petFusionData;
    /// Absent in a preview.
    std::optional<SUserPetFusion> _sUserPetFusion;
    Ref<Zorvala::PetStats> _petStats;
};

}  // namespace Zorvala
