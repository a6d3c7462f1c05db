#pragma once

#include "Game/Modules/Community/Lists/SocialProfileListView.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

struct SProfile;

/// The community page's first tab: popular players and friends, as the server picks them.
class TabViewCommunity : public Component {
public:
    /// Fetches both lists, without waiting for them.
    void RefreshList() { RefreshAsync().Forget(); }
    /// Does nothing while a refresh runs.
    Task<> RefreshAsync();
    /// The same, with both lists emptied first.
    Task<> ForceRefreshAsync();
    Task<> RefreshPopularAsync();
    Task<> RefreshFriendAsync();
    Task<> LikeAsync(Ref<InstanceProfile> profile);
    void UpdateSProfile(const SProfile& sProfile);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Task<> RefreshBothAsync(bool emptyFirst);
    void LikeClicked(const Ref<SocialProfileListItemView>& item);
    void OpenProfile(const Ref<SocialProfileListItemView>& item);

    Ref<SocialProfileListView> _popularListView, _friendListView;
    Ref<Node> _emptyFriendList;
    Ref<ZorvalaButton> _refreshButton;
    std::vector<std::string> _popularList;
    std::vector<std::string> _friendList;
    PageHandle _profileOpened;
    bool _isRefreshing = false;
    bool _needRefresh = false;
};

}  // namespace Zorvala
