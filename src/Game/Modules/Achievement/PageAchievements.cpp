/*
 * Lists all all-time achievements and shows how many of them are claimed. The page subscribes to
 * the list when it is created and fills it when it starts to appear, and the label is written
 * whenever the list reports a refresh.
 */
#include "Game/Modules/Achievement/PageAchievements.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Modules/Achievement/AchievementListView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageAchievements);

void PageAchievements::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("achievementCountLabel", _achievementCountLabel);
    fields.Required("closeButton", _closeButton);
    fields.Required("allTimeListView", _allTimeListView);
}

void PageAchievements::OnCreate() {
    _closeButton->OnClick(this, &PageAchievements::ClosePage);
    _allTimeListView->ListRefreshedEvt.Add(this, &PageAchievements::AllTimeListViewOnListRefreshedEvt);
}

void PageAchievements::TransitInStarted() {
    // Runs before the base class starts the transition, so the list has been given its data by
    // then.
    RefreshList();
    ZorvalaPage::TransitInStarted();
}

void PageAchievements::RefreshList() {
    _allTimeListView->SetData(AchievementManager::Instance().GetAllTimeAchievements());
}

void PageAchievements::AllTimeListViewOnListRefreshedEvt() {
    _achievementCountLabel->SetText(
        Format("Achievement completed {0}/{1}", _allTimeListView->ClaimedCount(), _allTimeListView->RawData().size()));
}

}  // namespace Zorvala
