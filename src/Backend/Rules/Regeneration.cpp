/*
 * Refills items up to their caps as time passes. Refills keeps the next due time of items below
 * their cap; a full item has no entry and so no running clock.
 */
#include "Backend/Rules/Regeneration.h"

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Vip.h"
#include "Schema/Tables/DItemRegeneration.h"

namespace Zorvala::Backend::Regeneration {
namespace {

TimeSpan StepOf(const Player& player, const DItemRegeneration& row) {
    // The floor of one second keeps the loop in Advance moving forward.
    return TimeSpan::FromSeconds(
        std::max(1, row.IDuration() - Vip::Bonus(player, VipBonusType::ReduceItemRegeneration)));
}

}  // namespace

void Advance(Player& player, DateTime now) {
    for (const DItemRegeneration* row : DItemRegeneration::All()) {
        const int itemId = static_cast<int>(row->IItemId());
        const TimeSpan step = StepOf(player, *row);
        const int64_t cap = Holdings::Cap(player, row->IItemId());
        const auto room = [&] { return cap - Holdings::Count(player, row->IItemId()); };

        // A running clock is kept; a new one grants nothing yet.
        DateTime& next = player.Refills.try_emplace(itemId, now + step).first->second;
        // Due at 12:00 with ten-minute steps, a call at 12:25 grants three and leaves 12:30.
        for (; room() > 0 && next <= now; next = next + step) {
            Holdings::Add(player, Holdings::Item(row->IItemId(), std::min<int64_t>(row->IAmount(), room())));
        }
        if (room() <= 0) player.Refills.erase(itemId);
    }
}

OrderedMap<std::string, DateTime> NextSteps(const Player& player, DateTime now) {
    // Works on a copy, so asking starts no clocks.
    std::map<int, DateTime> steps = player.Refills;
    for (const DItemRegeneration* row : DItemRegeneration::All()) {
        steps.try_emplace(static_cast<int>(row->IItemId()), now + StepOf(player, *row));
    }
    return WithTextKeys<DateTime>(steps);
}

}  // namespace Zorvala::Backend::Regeneration
