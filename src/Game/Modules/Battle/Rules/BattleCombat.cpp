#include "Game/Modules/Battle/Rules/BattleCombat.h"

#include "Base/Math.h"
#include "Base/Random.h"
#include "Engine/Core/World.h"
#include "Schema/Tables/DRouletteItem.h"

namespace Zorvala {

namespace {

constexpr float kPercent = 100;
constexpr float kElementBonus = 1.2f;

struct Advantage {
    Element Winner;
    Element Loser;
};

constexpr Advantage kElementChart[] = {
    {Element::Fire, Element::Forest}, {Element::Forest, Element::Water}, {Element::Water, Element::Air},
    {Element::Air, Element::Earth},   {Element::Earth, Element::Fire},   {Element::Light, Element::Dark},
    {Element::Dark, Element::Light},
};

float StatOf(const BattlePet& pet, StatType stat) {
    return static_cast<float>(pet.GetStat(stat));
}

/// `base` plus the share that each effect of that type adds. The effects' own rates are not rolled here.
float SkillMultiplier(const Ref<BattleSkill>& skill, SkillEffectType type, float base) {
    if (!skill) return base;
    float sum = 0;
    for (const auto& effect : skill->Skill()->Effects()) {
        if (effect.SkillEffectType() == type) sum += static_cast<float>(effect.Value1()) / kPercent;
    }
    return base + sum;
}

float PlainMultiplier(const InstanceRouletteItem& item, RouletteItemType type) {
    const auto* row = item.DRouletteItem();
    return row->IRouletteItemType() == type ? 1 + static_cast<float>(row->IValue()) / kPercent : 1;
}

float DefenderMultiplier(const BattleCombat::Slot& item, const BattlePet& defender, RouletteItemType plainType,
                         SkillEffectType effectType) {
    if (!item) return 1;
    if (item->IsSkill()) return SkillMultiplier(defender.GetDefendSkill(item->SkillId()), effectType, 1);
    return PlainMultiplier(*item, plainType);
}

}  // namespace

bool BattleCombat::RollChance(double percent) {
    return World::Get<Random>().Range(0.f, kPercent) <= percent;
}

bool BattleCombat::IsPlayerStartFirst(const BattlePet& player, const BattlePet& opponent) {
    const int playerSpeed = player.GetStat(StatType::Speed);
    const int opponentSpeed = opponent.GetStat(StatType::Speed);
    return playerSpeed == opponentSpeed ? World::Get<Random>().Range(0, 2) == 0 : playerSpeed > opponentSpeed;
}

BattleActionResult BattleCombat::ApplyAttack(const BattlePet& attacker, const BattlePet& defender,
                                             const Slot& attackOption, const Slot& defendOption, bool forcedEvade) {
    if (forcedEvade) return {BattleActionResultType::Evade};

    const float agility = EvadeMultiplier(defendOption, defender) * StatOf(defender, StatType::Speed);
    const float evadeChance = std::min(agility, kPercent) - StatOf(attacker, StatType::Speed);
    if (evadeChance > 0 && RollChance(evadeChance)) return {BattleActionResultType::Evade};

    const float attack = AttackMultiplier(attackOption, attacker) * StatOf(attacker, StatType::Attack);
    const float defense = DefendMultiplier(defendOption, defender) * StatOf(defender, StatType::Defense);
    const int damage = RoundToInt((attack - defense) * GetElementBonus(attacker, defender));
    return {BattleActionResultType::Success, std::max(damage, 1)};
}

float BattleCombat::AttackMultiplier(const Slot& item, const BattlePet& attacker) {
    if (!item) return 1;
    if (item->IsDisabled()) return 0;
    if (item->IsSkill()) return SkillMultiplier(attacker.GetAttackSkill(item->SkillId()), SkillEffectType::Damage, 0);
    return PlainMultiplier(*item, RouletteItemType::Attack);
}

float BattleCombat::DefendMultiplier(const Slot& item, const BattlePet& defender) {
    return DefenderMultiplier(item, defender, RouletteItemType::Defend, SkillEffectType::Shield);
}

float BattleCombat::EvadeMultiplier(const Slot& item, const BattlePet& defender) {
    return DefenderMultiplier(item, defender, RouletteItemType::Evade, SkillEffectType::Evade);
}

bool BattleCombat::HasBonus(Element attacker, Element defender) {
    return defender != Element::None && ElementThatIsWeakAgainst(attacker) == defender;
}

bool BattleCombat::HasBonus(const InstancePet& attacker, const InstancePet& defender) {
    return HasBonus(attacker.Element(), defender.Element());
}

bool BattleCombat::HasBonus(const BattlePet& attacker, const BattlePet& defender) {
    return HasBonus(*attacker.InstancePet(), *defender.InstancePet());
}

float BattleCombat::GetElementBonus(const BattlePet& attacker, const BattlePet& defender) {
    return HasBonus(attacker, defender) ? kElementBonus : 1;
}

Element BattleCombat::ElementThatIsWeakAgainst(Element element) {
    const auto* pair = std::ranges::find(kElementChart, element, &Advantage::Winner);
    return pair != std::end(kElementChart) ? pair->Loser : Element::None;
}

Element BattleCombat::ElementThatIsEffectiveAgainst(Element element) {
    const auto* pair = std::ranges::find(kElementChart, element, &Advantage::Loser);
    return pair != std::end(kElementChart) ? pair->Winner : Element::None;
}

}  // namespace Zorvala
