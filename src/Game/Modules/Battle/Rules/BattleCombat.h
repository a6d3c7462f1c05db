#pragma once

#include "Game/Modules/Battle/Rules/BattlePet.h"
#include "Game/Modules/Battle/Rules/InstanceRouletteItem.h"

namespace Zorvala {

ZORVALA_ENUM(BattleActionResultType, Failed = 0, Success = 1, Evade = 2);

/// The outcome of one attack.
struct BattleActionResult {
    BattleActionResultType ResultType = BattleActionResultType::Failed;
    int DamageDealt = 0;
};

/// The rules of one exchange. A blow is worked out exactly in whole numbers and rounds halves to even; a slot that is
/// none is neutral.
class BattleCombat {
public:
    using Slot = Ref<InstanceRouletteItem>;

    /// Every chance of a battle goes through this. It always draws.
    static bool RollChance(double percent);
    /// The faster pet starts; a coin decides between equals.
    static bool IsPlayerStartFirst(const BattlePet& player, const BattlePet& opponent);
    /// Changes neither pet. A hit deals at least 1.
    static BattleActionResult ApplyAttack(const BattlePet& attacker, const BattlePet& defender,
                                          const Slot& attackOption, const Slot& defendOption, bool forcedEvade);

    static float AttackMultiplier(const Slot& item, const BattlePet& attacker);
    static float DefendMultiplier(const Slot& item, const BattlePet& defender);
    static float EvadeMultiplier(const Slot& item, const BattlePet& defender);

    static bool HasBonus(Element attacker, Element defender);
    static bool HasBonus(const InstancePet& attacker, const InstancePet& defender);
    static bool HasBonus(const BattlePet& attacker, const BattlePet& defender);
    static float GetElementBonus(const BattlePet& attacker, const BattlePet& defender);
    /// The element that this one beats.
    static Element ElementThatIsWeakAgainst(Element element);
    /// The element that beats this one.
    static Element ElementThatIsEffectiveAgainst(Element element);
};

}  // namespace Zorvala
