/*
 * Declares the list row that wraps an AchievementView and gives the list access to it.
 */
#pragma once

#include "Game/Common/Lists/VantorScrollListItemView.h"
#include "Game/Modules/Achievement/AchievementView.h"

namespace Zorvala {

/// One row of an achievement list.
class AchievementListItemView : public VantorScrollListItemView<AchievementListItemModel> {
public:
    // The type is qualified because the accessor's name hides the class of the same name in here.
    const Ref<Zorvala::AchievementView>& AchievementView() const { return _achievementView; }

    using VantorScrollListItemView::UpdateViews;
    void UpdateViews(int index, const AchievementListItemModel& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<Zorvala::AchievementView> _achievementView;
};

}  // namespace Zorvala
