/*
 * Fetches the popular and friend lists side by side, caches the profiles in SocialManager and
 * keeps only their uids here. The views are then filled with the cached objects, so a later change
 * to a profile needs just a redraw. Profile events redraw the popular list at once, while friend
 * events only raise a flag that Update handles. One flag covers a whole refresh and keeps a second
 * one, and Update's work, from running in between.
 */
#include "Game/Modules/Community/TabViewCommunity.h"

#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {
namespace {

/// The uids of the profiles of an Ok answer, whose profiles are cached on the way; none for any other answer. An Ok
/// answer without a list counts as an empty one.
Task<std::optional<std::vector<std::string>>> FetchUids(
    std::string label, Task<ReasonResponse<std::vector<SProfileBase1>>> (APIManager::*operation)()) {
    const auto answer =
        co_await APIManager::Instance().DoServerCall([=](APIManager& api) { return (api.*operation)(); }, label);
    if (!answer.IsOk()) co_return std::nullopt;
    std::vector<std::string> uids;
    for (const SProfileBase1& profile : answer.Value.value_or(std::vector<SProfileBase1>())) {
        // Caching comes before the uids are returned because the callers look the profiles up by
        // uid and would otherwise get none for new players.
        SocialManager::Instance().CacheProfile(profile);
        uids.push_back(profile.Uid);
    }
    co_return uids;
}

}  // namespace

ZORVALA_COMPONENT(SocialProfileListItemView);
ZORVALA_COMPONENT(SocialProfileListView);
ZORVALA_COMPONENT(TabViewCommunity);

void TabViewCommunity::DeclareFields(Fields& fields) {
    fields.Required("popularListView", _popularListView);
    fields.Required("friendListView", _friendListView);
    fields.Required("emptyFriendList", _emptyFriendList);
    fields.Required("refreshButton", _refreshButton);
}

void TabViewCommunity::OnCreate() {
    _emptyFriendList->SetActive(false);
    _refreshButton->OnClickAsync(this, &TabViewCommunity::ForceRefreshAsync);
    for (const auto& list : {_popularListView, _friendListView}) {
        list->LikeClickedEvt.Add(this, &TabViewCommunity::LikeClicked);
        list->IconClickedEvt.Add(this, &TabViewCommunity::OpenProfile);
    }
    SocialManager::Instance().ProfileUpdatedEvt.Add(this, [this] { _popularListView->ForceUpdateVisibleItems(); });
    // SocialManager can raise this event several times for one batch of friends, so the work is
    // put off and done once in Update.
    SocialManager::Instance().FriendListUpdatedEvt.Add(this, [this] { _needRefresh = true; });
}

void TabViewCommunity::Update() {
    // The order of the test matters: while a refresh runs, the exchange is skipped and the flag
    // stays up, so the change is handled once the refresh ends.
    if (_isRefreshing || !std::exchange(_needRefresh, false)) return;
    const SocialManager& social = SocialManager::Instance();
    // This only drops players who are no longer friends. New friends join the list with the next
    // fetch.
    std::erase_if(_friendList, [&](const std::string& uid) { return !social.IsFriend(uid); });
    _friendListView->SetData(social.GetProfiles(_friendList));
}

Task<> TabViewCommunity::RefreshAsync() {
    return RefreshBothAsync(false);
}

Task<> TabViewCommunity::ForceRefreshAsync() {
    return RefreshBothAsync(true);
}

Task<> TabViewCommunity::RefreshBothAsync(bool emptyFirst) {
    if (_isRefreshing) co_return;
    // The guard lowers the flag on every way out, including an exception; a flag left up would
    // block all later refreshes and Update.
    const ScopeGuard refreshing = RaiseFlag(_isRefreshing);
    if (emptyFirst) {
        _popularListView->SetData({});
        _friendListView->SetData({});
    }
    co_await WhenAll({RefreshPopularAsync(), RefreshFriendAsync()});
}

Task<> TabViewCommunity::RefreshPopularAsync() {
    auto uids = co_await FetchUids("RefreshPopularAsync", &APIManager::GetRandomPopularUsersAsync);
    if (!uids) co_return;
    _popularList = std::move(*uids);
    _popularListView->SetData(SocialManager::Instance().GetProfiles(_popularList));
}

Task<> TabViewCommunity::RefreshFriendAsync() {
    auto uids = co_await FetchUids("RefreshFriendAsync", &APIManager::GetRandomFriendsAsync);
    // A failed answer keeps the former uids and leaves the view as it stands, which is empty after
    // a forced refresh.
    if (!uids) co_return;
    _friendList = std::move(*uids);
    _emptyFriendList->SetActive(_friendList.empty());
    _friendListView->SetData(SocialManager::Instance().GetProfiles(_friendList));
}

void TabViewCommunity::LikeClicked(const Ref<SocialProfileListItemView>& item) {
    if (item->Model && !item->Model->Liked()) LikeAsync(item->Model).Forget();
}

// The profile is taken by value so that the coroutine keeps it alive while it waits for the
// server.
Task<> TabViewCommunity::LikeAsync(Ref<InstanceProfile> profile) {
    const auto liked = co_await AskServer("LikeAsync", &APIManager::LikeUserAsync, profile->Uid());
    if (!liked) co_return;
    // The answer is written into the cached object that both lists show, so they need a redraw but
    // no new data.
    UpdateSProfile(*liked);
    _popularListView->ForceUpdateVisibleItems();
    _friendListView->ForceUpdateVisibleItems();
}

void TabViewCommunity::UpdateSProfile(const SProfile& sProfile) {
    SocialManager::Instance().CacheProfile(sProfile);
}

void TabViewCommunity::OpenProfile(const Ref<SocialProfileListItemView>& item) {
    // A second click while a profile page is still pending is ignored, so pages do not stack up.
    if (item->Model && !IsPending(_profileOpened)) _profileOpened = PageProfile::Open(item->Model->Uid());
}

}  // namespace Zorvala
