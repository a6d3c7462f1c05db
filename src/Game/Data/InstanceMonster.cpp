/*
 * Builds battle opponents on top of InstancePet. With a monster row, the species statistics are
 * built first and the row's values are laid over them; skills are looked up in the row first and
 * then in the species. Without a row, the opponent behaves as the pet or fusion it was made from.
 */
#include "Game/Data/InstanceMonster.h"

#include "Game/Data/RequireRow.h"
#include "Schema/Tables/DMonster.h"

namespace Zorvala {

Ref<InstanceMonster> InstanceMonster::Create(int monsterId) {
    return MakeRef<InstanceMonster>(RequireRow(DMonster::GetEntityByKeyMonsterId(monsterId), "Monster", monsterId));
}

Ref<InstanceMonster> InstanceMonster::FromPet(const Ref<InstancePet>& pet) {
    return MakeRef<InstanceMonster>(pet);
}

Ref<InstanceMonster> InstanceMonster::FromPet(const Ref<InstancePetFusion>& petFusion) {
    return MakeRef<InstanceMonster>(petFusion);
}

InstanceMonster::InstanceMonster(const Zorvala::DMonster* row)
    : InstancePet(row->IPetId(), row->ILevel(), 1), _dMonster(row) {
    ModifyStats();
}

// ApplyData sets the level again from the server record, which replaces the level passed to the
// base.
InstanceMonster::InstanceMonster(const Ref<InstancePet>& pet) : InstancePet(pet->PetId(), pet->CurrentLevel(), 1) {
    InstancePet::ApplyData(pet->PetId(), pet->SUserPet());
}

Ref<Skill> InstanceMonster::SkillInSlot(int slot) const {
    const auto own = _dMonster ? Skill::FromRow(*_dMonster, slot) : Ref<Skill>();
    return own ? own : InstancePet::SkillInSlot(slot);
}

// The base rebuilds the statistics from the species, which discards the row's values, so they must
// be applied again afterwards.
void InstanceMonster::ApplyData(int petId, const std::optional<Zorvala::SUserPet>& record) {
    InstancePet::ApplyData(petId, record);
    ModifyStats();
}

void InstanceMonster::ModifyStats() {
    if (!_dMonster) return;
    ReplaceStat(StatType::Attack, _dMonster->IStatsAttack());
    ReplaceStat(StatType::Health, _dMonster->IStatsHealth());
    ReplaceStat(StatType::Defense, _dMonster->IStatsDefense());
    ReplaceStat(StatType::Speed, _dMonster->IStatsSpeed());
}

// A value of 0 keeps the species statistic: a row with attack 50 and speed 0 changes only attack.
void InstanceMonster::ReplaceStat(StatType type, int value) {
    if (value != 0) PetStats()->ModifyStat(type, value);
}

}  // namespace Zorvala
