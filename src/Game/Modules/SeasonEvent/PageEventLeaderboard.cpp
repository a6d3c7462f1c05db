/*
 * Shows a leaderboard event and pages through its places. Init fills the panel and starts the
 * first fetch, and Update starts the next one when the list stands at its end. GetLeaderboard
 * merges a page into _ranks, keyed by place, and ShowRanks hands all the places held so far to the
 * list and the player's own row. _isLoading and _leaderboardEnd are what hold Update back.
 */
#include "Game/Modules/SeasonEvent/PageEventLeaderboard.h"

#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"
#include "Game/Data/InstanceEvent.h"
#include "Game/Data/InstanceEventRanking.h"
#include "Game/Modules/Achievement/OptionalParts.h"
#include "Game/Modules/SeasonEvent/PageEventListView.h"
#include "Game/Modules/SeasonEvent/PageEventPlayerRank.h"
#include "Game/Modules/SeasonEvent/PageEventPointInfo.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {

namespace {

constexpr int kPageSize = 10;
/// Keeps a list that still stands at its end from asking again at once.
constexpr int kFetchPauseMs = 1000;

}  // namespace

ZORVALA_COMPONENT(PageEventLeaderboard);

void PageEventLeaderboard::DeclareFields(Fields& fields) {
    EventPanel::DeclareFields(fields);
    fields.Required("rankList", _rankList);
    fields.Required("rankRow", _rankRow);
    fields.Required("btnInfo", _btnInfo);
    fields.Required("infoPopup", _infoPopup);
    fields.Optional("rewardIcon", _rewardIcon);
}

void PageEventLeaderboard::Init(Ref<InstanceEvent> event) {
    ShowEvent(event);
    _infoPopup->Init(*event);
    _btnInfo->OnClickAsync(_infoPopup, &PageEventPointInfo::Open);
    SetTextIfPresent(_txtProgressTitle, "Milestone Rewards");
    ShowProgress("Completed");
    ShowTimeLeft("ENDS IN: ", &StringUtil::GetShortForm);
    // Stays hidden until ShowRanks finds the player among the fetched places.
    _rankRow->SetActive(false);
    GetLeaderboard().Forget();

    // The icon waits hidden in the layout for a next reward to show.
    if (!_rewardIcon || event->IsMaxTier() || event->NextMilestoneRewards().empty()) return;
    _rewardIcon->SetUi(event->NextMilestoneRewards().back());
    _rewardIcon->SetActive(true);
}

void PageEventLeaderboard::Update() {
    if (_event && !_leaderboardEnd && !_isLoading && _rankList->NormalizedPosition() <= 0) GetLeaderboard().Forget();
}

Task<> PageEventLeaderboard::GetLeaderboard() {
    // Held until the pause at the end of this method is over, so Update can't ask again while the
    // list is still taking in the new rows.
    const ScopeGuard loading = RaiseFlag(_isLoading);
    const int leaderboardId = _event->EventLeaderboardId();
    const auto page = co_await ZorvalaEventManager::Instance().GetLeaderboard(leaderboardId, _pagesLoaded, kPageSize);

    // A failed fetch brings no rows, and so ends the paging too.
    _leaderboardEnd = std::ssize(page.Data) < kPageSize;
    // Ten rows on page 0 lead on to page 1; seven rows there end the paging at 17 places. If the
    // total is an exact multiple of ten, one more fetch, which comes back empty, finds the end.
    ++_pagesLoaded;
    for (const SEventRankingUser& row : page.Data) {
        // A place that is already held keeps its first row when a later page brings it again.
        if (_ranks.Find(row.Ranking)) continue;
        _ranks[row.Ranking] = MakeRef<InstanceEventRanking>(leaderboardId, row, _event->EventMilestonePointTypeId());
    }
    // The panel may have stopped during the fetch, and then its views are left alone.
    if (IsRunning()) ShowRanks();
    co_await Delay(kFetchPauseMs, Lifetime());
}

void PageEventLeaderboard::ShowRanks() {
    const auto ranks = _ranks.Values();
    _rankList->SetData(ranks);
    const auto own = std::ranges::find_if(ranks, &PageEventPlayerRank::IsOwn);
    _rankRow->SetActive(own != ranks.end());
    if (own != ranks.end()) _rankRow->Init(*own);
}

}  // namespace Zorvala
