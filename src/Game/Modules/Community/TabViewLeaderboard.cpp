#include "Game/Modules/Community/TabViewLeaderboard.h"

#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/PageProfile.h"

namespace Zorvala {

ZORVALA_COMPONENT(TabViewLeaderboard);

void TabViewLeaderboard::DeclareFields(Fields& fields) {
    fields.Required("globalToggle", _globalToggle);
    fields.Required("friendToggle", _friendToggle);
    fields.Required("emptyFriendList", _emptyFriendList);
    fields.Required("topHolder", _topHolder);
    fields.Required("listView", _listView);
    fields.Required("topListing", _topListing);
}

void TabViewLeaderboard::OnCreate() {
    _toggleController->AddToggle(Board::Global, _globalToggle);
    _toggleController->AddToggle(Board::Friends, _friendToggle);
    _toggleController->ToggleOnEvt.Add(this, &TabViewLeaderboard::SwitchList);
    _listView->IconClickedEvt.Add(this, [this](const Ref<StarRankingListItemView>& row) {
        if (row->Model && !IsPending(_profileOpened))
            _profileOpened = PageProfile::Open(row->Model->SStarRankingUser().Uid);
    });
}

Task<> TabViewLeaderboard::ShowListAsync(Board board) {
    const bool isGlobal = board == Board::Global;
    Show({});
    _emptyFriendList->SetActive(false);
    if (!_cached.contains(board)) {
        const auto rows = co_await (isGlobal ? AskServer("ShowGlobalList", &APIManager::GetStarGlobalRankingsAsync)
                                             : AskServer("ShowFriendList", &APIManager::GetStarFriendRankingsAsync));
        if (rows) {
            Ranking& ranking = _cached[board] = {};
            for (const SStarRankingUser& row : *rows) ranking.push_back(MakeRef<InstanceStarRanking>(row));
        }
    }
    if (board != _toggleController->Current()) co_return;
    const Ranking ranking = _cached.contains(board) ? _cached[board] : Ranking();
    Show(ranking);
    _emptyFriendList->SetActive(!isGlobal && ranking.empty());
}

void TabViewLeaderboard::Show(const Ranking& ranking) {
    const size_t onPodium = std::min(_topListing.size(), ranking.size());
    _topHolder->SetActive(!ranking.empty());
    for (size_t i = 0; i < _topListing.size(); ++i) {
        _topListing[i]->SetActive(i < onPodium);
        if (i < onPodium) _topListing[i]->UpdateViews(static_cast<int>(i), ranking[i]);
    }
    _listView->SetData({ranking.begin() + onPodium, ranking.end()});
}

}  // namespace Zorvala
