#include "Game/Modules/Community/TabViewCommunity.h"

#include "Game/Modules/Community/CommunityCalls.h"
#include "Game/Modules/Community/PageProfile.h"
#include "Game/Modules/Community/SocialManager.h"

namespace Zorvala {
namespace {

/// Caches the profiles and gives their uids.
std::vector<std::string> Remember(const std::vector<SProfileBase1>& profiles) {
    SocialManager::Instance().CacheProfiles(profiles);
    std::vector<std::string> uids;
    for (const SProfileBase1& profile : profiles) uids.push_back(profile.Uid);
    return uids;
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
    _refreshButton->OnClickAsync(this, [this] { return RefreshAsync(true); });
    for (const auto& list : {_popularListView, _friendListView}) {
        list->LikeClickedEvt.Add(this, &TabViewCommunity::LikeAsync);
        list->IconClickedEvt.Add(this, &TabViewCommunity::OpenProfile);
    }
    SocialManager::Instance().ProfileUpdatedEvt.Add(this, [this] { _popularListView->ForceUpdateVisibleItems(); });
    SocialManager::Instance().FriendListUpdatedEvt.Add(this, [this] { _needRefresh = true; });
}

void TabViewCommunity::Update() {
    if (_isRefreshing || !std::exchange(_needRefresh, false)) return;
    const SocialManager& social = SocialManager::Instance();
    std::erase_if(_friendList, [&](const std::string& uid) { return !social.IsFriend(uid); });
    _emptyFriendList->SetActive(_friendList.empty());
    _friendListView->SetData(social.GetProfiles(_friendList));
}

Task<> TabViewCommunity::RefreshAsync(bool emptyFirst) {
    if (_isRefreshing) co_return;
    const ScopeGuard refreshing = RaiseFlag(_isRefreshing);
    if (emptyFirst) {
        _popularListView->SetData({});
        _friendListView->SetData({});
    }
    co_await WhenAll({RefreshPopularAsync(), RefreshFriendAsync()});
}

Task<> TabViewCommunity::RefreshPopularAsync() {
    const auto profiles = co_await AskServer("RefreshPopularAsync", &APIManager::GetRandomPopularUsersAsync);
    if (profiles) _popularListView->SetData(SocialManager::Instance().GetProfiles(Remember(*profiles)));
}

Task<> TabViewCommunity::RefreshFriendAsync() {
    const auto profiles = co_await AskServer("RefreshFriendAsync", &APIManager::GetRandomFriendsAsync);
    if (!profiles) co_return;
    _friendList = Remember(*profiles);
    _emptyFriendList->SetActive(_friendList.empty());
    _friendListView->SetData(SocialManager::Instance().GetProfiles(_friendList));
}

Task<> TabViewCommunity::LikeAsync(Ref<SocialProfileListItemView> item) {
    if (!item->Model || item->Model->Liked()) co_return;
    const auto liked = co_await AskServer("LikeAsync", &APIManager::LikeUserAsync, item->Model->Uid());
    if (!liked) co_return;
    SocialManager::Instance().CacheProfile(*liked);
    _friendListView->ForceUpdateVisibleItems();
}

void TabViewCommunity::OpenProfile(const Ref<SocialProfileListItemView>& item) {
    if (item->Model && !IsPending(_profileOpened)) _profileOpened = PageProfile::Open(item->Model->Uid());
}

}  // namespace Zorvala
