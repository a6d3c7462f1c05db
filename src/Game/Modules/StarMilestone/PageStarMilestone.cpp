/*
 * Fills a page with the milestone the player is heading for and a list of milestones, highest
 * first. The list starts at most two rows beyond the upcoming milestone, runs down to the lowest
 * one, and is scrolled so that the upcoming one is centred.
 */
#include "Game/Modules/StarMilestone/PageStarMilestone.h"

#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceStarMilestone.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"
#include "Game/Modules/StarMilestone/StarMilestoneListView.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {

namespace {

constexpr int kRowsAhead = 2;
constexpr float kCentre = 0.5f;

}  // namespace

ZORVALA_COMPONENT(PageStarMilestone);

void PageStarMilestone::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("currentMilestoneView", _currentMilestoneView);
    fields.Required("listView", _listView);
}

void PageStarMilestone::TransitInStarted() {
    _closeButton->OnClick(this, &PageStarMilestone::ClosePage);
    RefreshList();
    ZorvalaPage::TransitInStarted();
}

void PageStarMilestone::RefreshList() {
    const auto* upcoming = AchievementManager::Instance().GetMilestoneByProgress(InstancePlayer::CurrentStars());
    if (!upcoming) return;
    _currentMilestoneView->SetUi(upcoming);

    std::vector<const DStarMilestone*> rows = DStarMilestone::All();
    std::ranges::stable_sort(rows, {}, &DStarMilestone::IStarCount);
    // Rows are compared by pointer, so the upcoming milestone has to be a row of this same table
    // to be found.
    const int active = static_cast<int>(std::ranges::find(rows, upcoming) - rows.begin());
    const int highest = std::min<int>(active + kRowsAhead, std::ssize(rows) - 1);

    std::vector<Ref<InstanceStarMilestone>> ladder;
    for (int i = highest; i >= 0; --i) {
        const auto milestone = MakeRef<InstanceStarMilestone>(rows[i]);
        milestone->SetIsActive(i == active);
        milestone->SetIsFirst(i == 0);
        // Compared with the whole table, not with the ladder: a ladder cut off below the top has
        // no last entry.
        milestone->SetIsLast(rows[i] == rows.back());
        ladder.push_back(milestone);
    }
    _listView->SetData(std::move(ladder));
    // The ladder is reversed, so row i sits at highest - i: with active 3 and highest 5, the
    // active entry is at 2.
    _listView->ScrollTo(highest - active, kCentre, kCentre);
}

}  // namespace Zorvala
