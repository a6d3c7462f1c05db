/*
 * Lists milestone groups as icon tiles and shows a star goal that the player has yet to reach.
 * RefreshList draws both from the star progress held by AchievementManager. A click on a tile
 * opens the detail page of its group as an overlay.
 */
#include "Game/Modules/StarMilestone/PageStarMilestoneV2.h"

#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceStarProgress.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/StarMilestone/PageStarMilestoneDetail.h"
#include "Game/Modules/StarMilestone/StarMilestoneCategoryGridListView.h"
#include "Game/Modules/StarMilestone/StarProgressItemView.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

namespace {

using Category = StarMilestoneCategoryGridListView::Category;
using Group = Ref<InstanceStarMilestoneGroup>;

// Each model carries its group beside the icon, which is how the click handler later gets the
// group back. The icon is that of the current milestone, so every group passed in needs one.
Category GetCategoryModels(std::string category, const std::vector<Group>& groups) {
    Category models{.Category = std::move(category)};
    for (const Group& group : groups) {
        const std::string& icon = group->CurrentDStarMilestone()->GetSIconAssetAddress();
        models.Items.push_back({MakeRef<ImageScrollListModel<Group>>(group, icon, ImageType::Addressable, false)});
    }
    return models;
}

}  // namespace

ZORVALA_COMPONENT(PageStarMilestoneV2);

void PageStarMilestoneV2::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("categoryGridListView", _categoryGridListView);
    fields.Required("starProgressItemView", _starProgressItemView);
}

void PageStarMilestoneV2::TransitInStarted() {
    _closeButton->OnClick(this, &PageStarMilestoneV2::ClosePage);
    _categoryGridListView->IconClickedEvt.Add(this, &PageStarMilestoneV2::CategoryGridListViewOnIconClickedEvt);
    RefreshList();
    ZorvalaPage::TransitInStarted();
}

void PageStarMilestoneV2::RefreshList() {
    const auto goals = AchievementManager::Instance().GetAllStarProgress();

    std::vector<Group> groups;
    for (const auto& goal : goals) {
        // A goal without a group gets no tile but still takes part in the search for the next goal
        // below.
        if (goal->StarMilestoneGroup()) groups.push_back(goal->StarMilestoneGroup());
    }
    // False sorts before true, so unlocked groups come first and each half keeps its order: locked
    // A, open B, locked C, open D becomes B, D, A, C.
    std::ranges::stable_sort(groups, {}, [](const Group& group) { return group->IsLock(); });
    std::vector<Category> categories;
    // Without groups no category is added, so no header is requested for an empty grid.
    if (!groups.empty()) categories.push_back(GetCategoryModels("Active", groups));
    _categoryGridListView->ResetData(std::move(categories));

    // The first match is taken, so it is the nearest goal only if the goals arrive in ascending
    // order. A goal equal to the current stars counts as reached.
    const auto next = std::ranges::find_if(
        goals, [](const auto& goal) { return goal->NextTotalProgress() > InstancePlayer::CurrentStars(); });
    if (next != goals.end()) _starProgressItemView->SetUi(**next);
}

void PageStarMilestoneV2::CategoryGridListViewOnIconClickedEvt(const Ref<StarMilestoneGridListItemView>& view) {
    if (!view->Model) return;
    PageOpening::OpenSimpleZorvalaPage<PageStarMilestoneDetail>(view->Model->Data, PageLayer::Overlay);
}

}  // namespace Zorvala
