/*
 * Turns the two slots that a pair of fighters landed on into one result, an evade or an amount of
 * damage. Each slot first becomes a multiplier in percent, which then scales a statistic of its
 * owner. ApplyAttack uses those products for the evade roll and then for the blow. The public
 * multipliers and the element bonus come from the same percentages divided by 100, so they agree
 * with the blow. Nothing is kept between calls; the random source comes from World.
 */
#include "Game/Modules/Battle/Rules/BattleCombat.h"

#include "Base/Math.h"
#include "Base/Random.h"
#include "Engine/Core/World.h"
#include "Schema/Tables/DRouletteItem.h"

namespace Zorvala {

namespace {

// Multipliers are kept in percent, as the tables give them, so that a blow is worked out in whole numbers: exact, and
// with its halves rounding as they should.
constexpr int kPercent = 100;
constexpr int kElementBonusPercent = 120;
/// One in percent of percent: what two multipliers in percent multiply to.
constexpr int64_t kPercentSquared = int64_t{kPercent} * kPercent;

struct Advantage {
    Element Winner;
    Element Loser;
};

// Each element stands once as a winner and once as a loser, so a search from either side has at
// most one match. Light and Dark beat each other. A second row for an element would be ignored,
// since the searches stop at the first.
constexpr Advantage kElementChart[] = {
    {Element::Fire, Element::Forest}, {Element::Forest, Element::Water}, {Element::Water, Element::Air},
    {Element::Air, Element::Earth},   {Element::Earth, Element::Fire},   {Element::Light, Element::Dark},
    {Element::Dark, Element::Light},
};

/// `base` plus the share that each effect of that type adds. The effects' own rates are not rolled here.
int SkillPercent(const Ref<BattleSkill>& skill, SkillEffectType type, int base) {
    // A skill that the pet lacks counts as its base: 0 for an attack, which leaves the minimum
    // damage, and a neutral 100 for a defence.
    if (!skill) return base;
    int sum = base;
    for (const auto& effect : skill->Skill()->Effects()) {
        // Effects of the same type add up and do not multiply. Two Damage effects of 80 and 70 on
        // a base of 0 give 150, and one Shield of 30 on a base of 100 gives 130.
        if (effect.SkillEffectType() == type) sum += effect.Value1();
    }
    return sum;
}

int PlainPercent(const InstanceRouletteItem& item, RouletteItemType type) {
    // The row's value is a bonus on top of 100, so 50 gives 150. A slot of another type is
    // neutral.
    const auto* row = item.DRouletteItem();
    return row->IRouletteItemType() == type ? kPercent + row->IValue() : kPercent;
}

// The same slot is asked twice in a blow, once for defence and once for evasion. It raises only
// what its type or its skill's effects name and leaves the other at 100.
int DefenderPercent(const BattleCombat::Slot& item, const BattlePet& defender, RouletteItemType plainType,
                    SkillEffectType effectType) {
    if (!item) return kPercent;
    if (item->IsSkill()) return SkillPercent(defender.GetDefendSkill(item->SkillId()), effectType, kPercent);
    return PlainPercent(*item, plainType);
}

int AttackPercent(const BattleCombat::Slot& item, const BattlePet& attacker) {
    if (!item) return kPercent;
    // Without this a disabled slot would pass for a plain one of another type and strike at 100
    // percent.
    if (item->IsDisabled()) return 0;
    if (item->IsSkill()) return SkillPercent(attacker.GetAttackSkill(item->SkillId()), SkillEffectType::Damage, 0);
    return PlainPercent(*item, RouletteItemType::Attack);
}

int DefendPercent(const BattleCombat::Slot& item, const BattlePet& defender) {
    return DefenderPercent(item, defender, RouletteItemType::Defend, SkillEffectType::Shield);
}

int EvadePercent(const BattleCombat::Slot& item, const BattlePet& defender) {
    return DefenderPercent(item, defender, RouletteItemType::Evade, SkillEffectType::Evade);
}

/// A stat times a multiplier in percent: hundredths.
int64_t Hundredths(int percent, const BattlePet& pet, StatType stat) {
    // Widened before the multiplication, so that the product cannot overflow an int.
    return int64_t{percent} * pet.GetStat(stat);
}

float Multiplier(int percent) {
    return static_cast<float>(percent) / kPercent;
}

}  // namespace

bool BattleCombat::RollChance(double percent) {
    // The percentage is on a scale of 0 to 100, not a fraction: 25 succeeds on a roll of up to 25.
    return World::Get<Random>().Range(0.f, static_cast<float>(kPercent)) <= percent;
}

bool BattleCombat::IsPlayerStartFirst(const BattlePet& player, const BattlePet& opponent) {
    const int playerSpeed = player.GetStat(StatType::Speed);
    const int opponentSpeed = opponent.GetStat(StatType::Speed);
    return playerSpeed == opponentSpeed ? World::Get<Random>().Range(0, 2) == 0 : playerSpeed > opponentSpeed;
}

BattleActionResult BattleCombat::ApplyAttack(const BattlePet& attacker, const BattlePet& defender,
                                             const Slot& attackOption, const Slot& defendOption, bool forcedEvade) {
    // Returns ahead of the roll, so a forced evade draws no random number.
    if (forcedEvade) return {BattleActionResultType::Evade};

    // In hundredths of a percent. As the nearest double, their percent compares exactly with the roll's float.
    const int64_t agility = Hundredths(EvadePercent(defendOption, defender), defender, StatType::Speed);
    // The defender's side is capped at 100 percent before the attacker's speed comes off. Speed 60
    // at 150 percent is 9000, less 5000 for an attacker's speed of 50, which leaves 40 percent.
    // Speed 120 at 100 percent is cut from 12000 to 10000, which leaves 50 and not 70.
    const int64_t evadeChance = std::min(agility, kPercentSquared) - Hundredths(kPercent, attacker, StatType::Speed);
    if (evadeChance > 0 && RollChance(static_cast<double>(evadeChance) / kPercent)) {
        return {BattleActionResultType::Evade};
    }

    const int64_t attack = Hundredths(AttackPercent(attackOption, attacker), attacker, StatType::Attack);
    const int64_t defense = Hundredths(DefendPercent(defendOption, defender), defender, StatType::Defense);
    const int bonus = HasBonus(attacker, defender) ? kElementBonusPercent : kPercent;
    // Defence comes off before the element bonus, and rounding happens once, at the end. Attack 40
    // at 150 percent is 6000 and defence 25 at 100 percent is 2500; the difference of 3500 times
    // 120 is 420000, which makes 42 damage.
    const int64_t damage = DivideRoundingHalfToEven((attack - defense) * bonus, kPercentSquared);
    // The difference is negative when the defence is the stronger, and the floor of 1 covers that
    // too.
    return {BattleActionResultType::Success, static_cast<int>(std::max<int64_t>(damage, 1))};
}

float BattleCombat::AttackMultiplier(const Slot& item, const BattlePet& attacker) {
    return Multiplier(AttackPercent(item, attacker));
}

float BattleCombat::DefendMultiplier(const Slot& item, const BattlePet& defender) {
    return Multiplier(DefendPercent(item, defender));
}

float BattleCombat::EvadeMultiplier(const Slot& item, const BattlePet& defender) {
    return Multiplier(EvadePercent(item, defender));
}

bool BattleCombat::HasBonus(Element attacker, Element defender) {
    // An element outside the chart yields None, so without the first test it would get the bonus
    // against a defender of element None.
    return defender != Element::None && ElementThatIsWeakAgainst(attacker) == defender;
}

bool BattleCombat::HasBonus(const InstancePet& attacker, const InstancePet& defender) {
    return HasBonus(attacker.Element(), defender.Element());
}

bool BattleCombat::HasBonus(const BattlePet& attacker, const BattlePet& defender) {
    return HasBonus(*attacker.InstancePet(), *defender.InstancePet());
}

float BattleCombat::GetElementBonus(const BattlePet& attacker, const BattlePet& defender) {
    return Multiplier(HasBonus(attacker, defender) ? kElementBonusPercent : kPercent);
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
