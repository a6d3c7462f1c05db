/*
 * Treats a talent as a ladder of rows keyed by category and level, of which the player stores just
 * the highest level bought. Buying pays for one row and then records its level. Bonuses are not
 * stored but summed from the table at each call.
 */
#include "Backend/Rules/Talents.h"

#include "Backend/Rules/Holdings.h"
#include "Base/Text.h"
#include "Schema/Tables/DTalent.h"

namespace Zorvala::Backend::Talents {
namespace {

void Buy(Player& player, const DTalent& row) {
    Holdings::Pay(player, row.RCost());
    player.Talents[row.ITalentCategory()] = row.ITalentLevel();
}

}  // namespace

int Bonus(const Player& player, TalentType type) {
    int bonus = 0;
    for (const DTalent* row : DTalent::All()) {
        // Reached levels add up: at level 3, the rows of levels 1, 2 and 3 all count.
        if (row->ITalentType() != type || ValueAt(player.Talents, row->ITalentCategory()) < row->ITalentLevel())
            continue;
        bonus += ParseInt(row->SVariable().at(0)).value();
    }
    return bonus;
}

OrderedMap<std::string, int> Levels(Play& play) {
    return WithTextKeys<int>(play.Me.Talents);
}

void Unlock(Play& play, int categoryId) {
    Require(!play.Me.Talents.contains(categoryId), "You have that talent already.");
    Buy(play.Me, Found(DTalent::GetEntityByKeyTalentIndex(categoryId, 1), "There is no such talent."));
}

void LevelUp(Play& play) {
    const DTalent* lowest = nullptr;
    for (const auto& [categoryId, level] : play.Me.Talents) {
        // A talent at its top level has no next row and drops out. With talents at levels 4 and 2,
        // the level 3 row wins; on a tie the first met stays.
        const DTalent* next = DTalent::GetEntityByKeyTalentIndex(categoryId, level + 1);
        if (next && (!lowest || next->ITalentLevel() < lowest->ITalentLevel())) lowest = next;
    }
    Buy(play.Me, Found(lowest, "No talent can be raised."));
}

}  // namespace Zorvala::Backend::Talents
