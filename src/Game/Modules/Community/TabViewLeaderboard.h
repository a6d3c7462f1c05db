#pragma once

#include <map>

#include "Game/Common/Ui/VantorToggleController.h"
#include "Game/Modules/Community/Lists/StarRankingListView.h"
#include "Game/Runtime/PageManager/Model/PageModel.h"

namespace Zorvala {

/// The community page's star rankings, of everyone and among friends. Each is fetched once for each opening.
class TabViewLeaderboard : public Component {
public:
    /// Shows the global ranking.
    void RefreshList() { _toggleController->Select(Board::Global, true, true); }
    void DeclareFields(Fields& fields) override;

private:
    enum class Board { Global = 1, Friends = 2 };
    using Ranking = std::vector<Ref<InstanceStarRanking>>;

    void OnCreate() override;
    void SwitchList(Board board, const Ref<VantorToggle>&) { ShowListAsync(board).Forget(); }
    Task<> ShowListAsync(Board board);
    void Show(const Ranking& ranking);

    Ref<VantorToggle> _globalToggle, _friendToggle;
    Ref<Node> _emptyFriendList, _topHolder;
    Ref<StarRankingListView> _listView;
    std::vector<Ref<StarRankingListItemView>> _topListing;
    Ref<VantorToggleController<Board>> _toggleController = MakeRef<VantorToggleController<Board>>();
    std::map<Board, Ranking> _cached;
    PageHandle _profileOpened;
};

}  // namespace Zorvala
