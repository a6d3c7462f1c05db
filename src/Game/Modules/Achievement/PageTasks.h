#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Schema/Enums.h"

namespace Zorvala {

class AchievementListItemView;
class AchievementListView;
class AchievementView;
class SimpleTimerView;

/// Today's tasks, the chest for finishing enough of them, and the time left.
class PageTasks : public ZorvalaPage<> {
public:
    /// The first row of that category; none when there is none, or it is out of sight.
    Ref<AchievementListItemView> GetListItemView(AchievementCategory category) const;
    /// Claims that row.
    void ClaimAchievement(AchievementCategory category);

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void RefreshList();
    void DailyListViewOnListRefreshedEvt();
    void RefreshMilestone();
    void GoToAchievement();
    Task<> MilestoneClicked();

    Ref<Text> _achievementCountLabel;
    Ref<SimpleTimerView> _countdownTimer;
    Ref<ZorvalaButton> _closeButton, _achievementButton, _milestoneButton;
    Ref<AchievementView> _milestoneView;
    Ref<AchievementListView> _dailyListView;
    bool _isClaimingMilestone = false;
};

}  // namespace Zorvala
