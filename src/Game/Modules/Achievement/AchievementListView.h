#pragma once

#include <set>
#include "Game/Common/Lists/VantorScrollListView.h"
#include "Game/Modules/Achievement/AchievementListItemView.h"
#include "Game/Modules/Achievement/AchievementManager.h"

namespace Zorvala {

/// A list of achievements. A tap claims a finished one, and leads to where an open one can be advanced.
class AchievementListView : public VantorScrollListView<AchievementListItemModel, AchievementListItemView> {
public:
    using VantorScrollListView::SetData;
    void SetData(AchievementList achievements);
    const AchievementList& RawData() const { return _rawData; }
    int ClaimedCount() const;
    void RefreshList();

    /// Ends when the rewards have reached the HUD.
    Task<> ClaimAchievement(Ref<AchievementListItemView> view);

    Event<> ListRefreshedEvt;

protected:
    void OnIconClicked(const Ref<AchievementListItemView>& view) override;

private:
    AchievementList _rawData;
    std::set<int> _claimingIds;
};

}  // namespace Zorvala
