#pragma once

#include "Game/Common/Ui/VantorToggleController.h"
#include "Game/Modules/Community/Lists/StarRankingListView.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// The community page's star rankings, of everyone and among friends. Each is fetched once for each opening.
class TabViewLeaderboard : public Component {
public:
    /// Shows the global ranking, with its toggle on.
    void RefreshList() { _toggleController->Select(kGlobal, true, true); }
    /// 1 shows the global ranking and 2 the friends ranking, without waiting; any other value does nothing.
    void SwitchList(int index);
    Task<> ShowGlobalList();
    Task<> ShowFriendList();

    void DeclareFields(Fields& fields) override;

private:
    static constexpr int kGlobal = 1;
    static constexpr int kFriends = 2;
    using Ranking = std::vector<Ref<InstanceStarRanking>>;

    void OnCreate() override;
    /// Empties the board and fetches the ranking unless it was fetched once. False when the other ranking's toggle
    /// was chosen meanwhile.
    Task<bool> FetchAsync(int index);
    /// Fills the podium, and the list with the rows after it.
    void Show(const Ranking& ranking);

    Ref<VantorToggle> _globalToggle, _friendToggle;
    Ref<Node> _emptyFriendList, _topHolder;
    Ref<StarRankingListView> _listView;
    std::vector<Ref<StarRankingListItemView>> _topListing;
    Ref<VantorToggleController<int>> _toggleController = MakeRef<VantorToggleController<int>>();
    Ranking _globalList, _friendList;
    bool _globalCached = false;
    bool _friendCached = false;
    PageHandle _profileOpened;
};

}  // namespace Zorvala
