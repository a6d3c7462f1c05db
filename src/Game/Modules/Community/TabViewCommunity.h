#pragma once

#include "Game/Modules/Community/Lists/SocialProfileListView.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

struct SProfileBase1;

/// The community page's first tab: popular players and friends, as the server picks them.
class TabViewCommunity : public Component {
public:
    void RefreshList() { RefreshAsync(false).Forget(); }
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;

    Task<> RefreshAsync(bool emptyFirst);
    Task<> RefreshPopularAsync();
    Task<> RefreshFriendAsync();
    Task<> LikeAsync(Ref<SocialProfileListItemView> item);
    void OpenProfile(const Ref<SocialProfileListItemView>& item);

    Ref<SocialProfileListView> _popularListView, _friendListView;
    Ref<Node> _emptyFriendList;
    Ref<ZorvalaButton> _refreshButton;
    std::vector<std::string> _friendList;
    PageHandle _profileOpened;
    bool _isRefreshing = false;
    bool _needRefresh = false;
};

}  // namespace Zorvala
