#pragma once

#include <vector>

#include "Base/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Schema/Enums.h"

namespace Zorvala {

class DPetGrowth;
struct PetFusionProp;

/// One statistic of a pet.
struct PetStat {
    StatType StatsType = StatType::None;
    int Value = 0;
};

/// A pet's health, attack, defence and speed, in that order.
class PetStats : public Object {
public:
    explicit PetStats(const DPetGrowth& levelRow);

    const OrderedMap<StatType, PetStat>& Stats() const { return _stats; }
    /// 0 for a statistic that is not there.
    int GetStats(StatType type) const { return _stats.GetOr(type).Value; }
    int CombatPower() const;

    void ModifyStat(StatType type, int value) { _stats[type] = {type, value}; }
    void AddStat(StatType type, int value) { ModifyStat(type, GetStats(type) + value); }
    /// Adds the bonuses of a fused pet's parts.
    void ApplyFusionStats(const std::vector<PetFusionProp>& parts);

private:
    void AddBonus(StatType type, int bonus);

    OrderedMap<StatType, PetStat> _stats;
};

}  // namespace Zorvala
