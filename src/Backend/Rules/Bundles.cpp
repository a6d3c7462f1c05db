/*
 * Works out the state of the shop's offers and sells them. Each purchase is logged in the player's
 * state with a running total and the time of the last one. No step clears the totals: StateOf
 * decides on reading whether a logged total still belongs to the current period. Both the listing
 * and the purchase checks go through it, so they agree on what is sold out.
 */
#include "Backend/Rules/Bundles.h"

#include <fmt/format.h>

#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Periods.h"
#include "Schema/DateText.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DBundle.h"

namespace Zorvala::Backend::Bundles {
namespace {

// Group 3 and bundle 12 give "3:12". The purchase log and the client's list share this key, so a
// new format would lose touch with logged purchases.
std::string KeyOf(const DBundle& bundle) {
    return fmt::format("{}:{}", bundle.IBundleGroup(), bundle.IBundleId());
}

/// When a purchase made at `time` stops counting against the limit.
std::optional<DateTime> ResetAfter(const DBundle& bundle, DateTime time) {
    switch (bundle.IBundleType()) {
        case BundleType::Daily:
            return Periods::NextMidnight(time);
        case BundleType::Weekly:
            return Periods::StartOfWeek(time).AddDays(7);
        case BundleType::Monthly:
            return Periods::StartOfMonth(time).AddMonths(1);
        default:
            // Other types have no reset, so their purchases count for good.
            return std::nullopt;
    }
}

SBundle StateOf(const Play& play, const DBundle& bundle) {
    SBundle state{.SStartDate = ParseDateText(bundle.SStartDate()),
                  .SEndDate = ParseDateText(bundle.SEndDate()),
                  .ResetTs = ResetAfter(bundle, play.Now)};
    if (const BundleLog* log = FindAt(play.Me.Bundles, KeyOf(bundle))) {
        // A weekly total from earlier this week gives the same reset time as now and is kept; one
        // from last week gives an earlier time and is ignored. Types without a reset compare empty
        // with empty, so their total is kept.
        if (ResetAfter(bundle, log->LastBoughtAt) == state.ResetTs) state.Total = log->Total;
        // Runs from the last purchase whatever the period, and may already lie in the past.
        if (bundle.ICoolDown() > 0) state.CooldownTs = log->LastBoughtAt.AddSeconds(bundle.ICoolDown());
    }
    return state;
}

bool IsSoldOut(const Play& play, const DBundle& bundle) {
    // A limit of 0 means that there is none.
    return bundle.IPurchaseLimit() > 0 && StateOf(play, bundle).Total >= bundle.IPurchaseLimit();
}

/// The first offer of the bundle's group that can still be bought, or null.
const DBundle* NextOfGroup(const Play& play, const DBundle& bundle) {
    return DBundle::FindEntity(
        [&](const DBundle* row) { return row->IBundleGroup() == bundle.IBundleGroup() && !IsSoldOut(play, *row); });
}

const DBundle& CheckPurchase(const Play& play, int groupId, int bundleId) {
    const DBundle& bundle = Found(DBundle::GetEntityByKeyBundlePK(groupId, bundleId), "There is no such offer.");
    Require(Periods::IsRunning(bundle.SStartDate(), bundle.SEndDate(), play.Now), "That offer is not on.");
    Require(!IsSoldOut(play, bundle), "Sold Out");
    // Without a cooldown the present time stands in, so the check passes. An offer is ready at the
    // very moment its cooldown ends.
    Require(StateOf(play, bundle).CooldownTs.value_or(play.Now) <= play.Now, "That offer is not ready again yet.");
    // Comparing addresses works because both point to table rows. With packs 1, 2 and 3 in a chain
    // and 1 sold out, 2 can be bought and 3 is refused.
    Require(bundle.IBundleType() != BundleType::Chain || NextOfGroup(play, bundle) == &bundle,
            "Take the packs before it first.");
    return bundle;
}

}  // namespace

OrderedMap<std::string, SBundle> State(const Play& play) {
    OrderedMap<std::string, SBundle> bundles;
    for (const DBundle* bundle : DBundle::All()) {
        SBundle state = StateOf(play, *bundle);
        // Hides offers that have yet to start. Those already over stay in the list with their end
        // date.
        if (play.Now < state.SStartDate.value_or(play.Now)) continue;
        // A pop-up with nothing left to buy has ended, so that it leaves the lobby.
        if (bundle->ShowInLobby() && !NextOfGroup(play, *bundle)) state.SEndDate = play.Now.Date().AddDays(-1);
        bundles[KeyOf(*bundle)] = state;
    }
    return bundles;
}

std::vector<SRewardDisplay> Buy(Play& play, int groupId, int bundleId) {
    // All refusals come first, before anything is paid or logged.
    const DBundle& bundle = CheckPurchase(play, groupId, bundleId);
    // An offer with a store id or an ad costs nothing from the player's holdings.
    if (bundle.SIAPId().empty() && !bundle.BIsAds()) Holdings::Pay(play.Me, ResourceText::ParseJoined(bundle.RCost()));
    // Read before the log entry is replaced. After a reset the count starts over, so the first
    // purchase of a new week is logged as 1.
    const int total = StateOf(play, bundle).Total + 1;
    play.Me.Bundles[KeyOf(bundle)] = {total, play.Now};

    Holdings::Amounts rewards = ResourceText::ParseJoined(bundle.RRewards());
    // Added to the same list, so that the points are granted with the other rewards and shown
    // among them.
    if (bundle.IVipPoint() > 0) rewards.push_back(Holdings::Item(ItemType::VipPoint, bundle.IVipPoint()));
    return Holdings::Grant(play, rewards);
}

}  // namespace Zorvala::Backend::Bundles
