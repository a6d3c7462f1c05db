/*
 * Choosing a toggle runs SwitchList, which starts the matching show method. That method empties
 * the board and fetches the ranking through FetchAsync, then lets Show split the rows between the
 * podium and the list. Both rankings share the same board, so after every wait the code checks
 * which toggle is current before it draws. Fetched rankings stay in memory and make later switches
 * immediate.
 */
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
    _emptyFriendList->SetActive(false);
    _topHolder->SetActive(true);
    // The numbers given to the toggles come back in the event and must be those that SwitchList
    // tests for.
    _toggleController->AddToggle(kGlobal, _globalToggle);
    _toggleController->AddToggle(kFriends, _friendToggle);
    _toggleController->ToggleOnEvt.Add(this, [this](int index, const Ref<VantorToggle>&) { SwitchList(index); });
    _listView->IconClickedEvt.Add(this, [this](const Ref<StarRankingListItemView>& row) {
        if (row->Model && !IsPending(_profileOpened))
            _profileOpened = PageProfile::Open(row->Model->SStarRankingUser().Uid);
    });
}

void TabViewLeaderboard::SwitchList(int index) {
    if (index == kFriends) ShowFriendList().Forget();
    if (index == kGlobal) ShowGlobalList().Forget();
}

Task<> TabViewLeaderboard::ShowGlobalList() {
    _topHolder->SetActive(true);
    if (!co_await FetchAsync(kGlobal)) co_return;
    Show(_globalList);
}

Task<> TabViewLeaderboard::ShowFriendList() {
    // The podium stays hidden until the fetch shows that there are rows to put on it.
    _topHolder->SetActive(false);
    if (!co_await FetchAsync(kFriends)) co_return;
    Show(_friendList);
    _emptyFriendList->SetActive(_friendList.empty());
    _topHolder->SetActive(!_friendList.empty());
}

Task<bool> TabViewLeaderboard::FetchAsync(int index) {
    // Both references point to members, so they remain usable after the wait for as long as this
    // component lives.
    Ranking& ranking = index == kGlobal ? _globalList : _friendList;
    bool& cached = index == kGlobal ? _globalCached : _friendCached;
    _listView->SetData({});
    _emptyFriendList->SetActive(false);
    for (const auto& place : _topListing) place->SetActive(false);
    if (!cached) {
        const auto answer = co_await APIManager::Instance().DoServerCall(
            [index](APIManager& api) {
                return index == kGlobal ? api.GetStarGlobalRankingsAsync() : api.GetStarFriendRankingsAsync();
            },
            index == kGlobal ? "ShowGlobalList" : "ShowFriendList");
        // A failed answer leaves the cached flag down, so the next switch to this ranking asks the
        // server again.
        if (answer.IsOk()) {
            // Going from global to friends and back before the first answer starts two fetches of
            // the same ranking; without clearing, the later answer would add its rows a second
            // time.
            ranking.clear();
            for (const SStarRankingUser& row : answer.Value.value_or(std::vector<SStarRankingUser>())) {
                ranking.push_back(MakeRef<InstanceStarRanking>(row));
            }
            cached = true;
        }
    }
    // A ranking that comes in after the other toggle was chosen leaves that one's list standing.
    co_return _toggleController->Current() != (index == kGlobal ? kFriends : kGlobal);
}

// Relies on FetchAsync having hidden every podium place. With three places, ten rows put rows 0 to
// 2 on the podium and 3 to 9 in the list; two rows leave the third place hidden and the list
// empty.
void TabViewLeaderboard::Show(const Ranking& ranking) {
    const size_t onPodium = std::min(_topListing.size(), ranking.size());
    for (size_t i = 0; i < onPodium; ++i) {
        _topListing[i]->SetActive(true);
        _topListing[i]->UpdateViews(static_cast<int>(i), ranking[i]);
    }
    _listView->SetData({ranking.begin() + onPodium, ranking.end()});
}

}  // namespace Zorvala
