/*
 * Builds a pet's stats from the table row of its level, adds the bonuses of fusion parts on top
 * and derives the combat power from the four values as they stand at the call.
 */
#include "Game/Data/PetStats.h"

#include "Schema/PetRules.h"
#include "Schema/Tables/DPetFusionParts.h"
#include "Schema/Tables/DPetGrowth.h"
#include "Schema/Wire/PetFusionData.h"

namespace Zorvala {

PetStats::PetStats(const DPetGrowth& levelRow) {
    ModifyStat(StatType::Health, levelRow.IHealth());
    ModifyStat(StatType::Attack, levelRow.IAttack());
    ModifyStat(StatType::Defense, levelRow.IDefense());
    ModifyStat(StatType::Speed, levelRow.ISpeed());
}

int PetStats::CombatPower() const {
    return PetRules::CombatPower(GetStats(StatType::Health), GetStats(StatType::Attack), GetStats(StatType::Defense),
                                 GetStats(StatType::Speed));
}

void PetStats::ApplyFusionStats(const std::vector<PetFusionProp>& parts) {
    for (const auto& part : parts) {
        // Slot, type and tier must all match; a part without such a row adds nothing.
        const auto* row = DPetFusionParts::FindEntity([&](const auto* each) {
            return each->ISlotType() == part.Slot() && each->ITypeId() == part.TypeId && each->ITier() == part.Tier;
        });
        if (!row) continue;

        AddBonus(StatType::Health, row->IHealth());
        AddBonus(StatType::Attack, row->IAttack());
        AddBonus(StatType::Defense, row->IDefense());
        AddBonus(StatType::Speed, row->ISpeed());
    }
}

void PetStats::AddBonus(StatType type, int bonus) {
    // A bonus of 12 is added, while 0 or -5 leaves the stat unchanged.
    if (bonus > 0) AddStat(type, bonus);
}

}  // namespace Zorvala
