#pragma once

#include "Game/Data/InstancePet.h"

namespace Zorvala {

class DMonster;

/// A battle opponent: a species whose statistics and skills a monster row may replace, or a copy of any pet.
class InstanceMonster : public InstancePet {
public:
    /// Throws when there is no such monster.
    static Ref<InstanceMonster> Create(int monsterId);
    /// The copy has the level of the pet's server record, or level 1 when the pet is not owned.
    static Ref<InstanceMonster> FromPet(const Ref<InstancePet>& pet);
    static Ref<InstanceMonster> FromPet(const Ref<InstancePetFusion>& petFusion);

    explicit InstanceMonster(const Zorvala::DMonster* row);
    explicit InstanceMonster(const Ref<InstancePet>& pet);
    explicit InstanceMonster(const Ref<InstancePetFusion>& petFusion) : InstancePet(petFusion) {}

    /// Null for a copy of a pet.
    const Zorvala::DMonster* DMonster() const { return _dMonster; }

    Ref<Skill> SkillInSlot(int slot) const override;
    void ApplyData(int petId, const std::optional<Zorvala::SUserPet>& record) override;
    /// Replaces each statistic for which the monster row has a value other than 0.
    void ModifyStats();

private:
    void ReplaceStat(StatType type, int value);

    const Zorvala::DMonster* _dMonster = nullptr;
};

}  // namespace Zorvala
