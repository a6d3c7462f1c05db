#pragma once

#include "Base/OrderedMap.h"
#include "Game/Modules/SeasonEvent/EventPanel.h"

namespace Zorvala {

class InstanceEventRanking;
class PageEventListView;
class PageEventPlayerRank;
class PageEventPointInfo;
class ZorvalaButton;

/// The panel of a leaderboard event. It fetches the next places whenever the list is scrolled to its end.
class PageEventLeaderboard : public EventPanel {
public:
    void Init(Ref<InstanceEvent> event);
    Task<> GetLeaderboard();
    void DeclareFields(Fields& fields) override;

private:
    void Update() override;
    void ShowRanks();

    Ref<ZorvalaResourceIconView> _rewardIcon;
    Ref<PageEventListView> _rankList;
    Ref<PageEventPlayerRank> _rankRow;
    Ref<ZorvalaButton> _btnInfo;
    Ref<PageEventPointInfo> _infoPopup;
    OrderedMap<int64_t, Ref<InstanceEventRanking>> _ranks;
    int _pagesLoaded = 0;
    bool _isLoading = false;
    bool _leaderboardEnd = false;
};

}  // namespace Zorvala
