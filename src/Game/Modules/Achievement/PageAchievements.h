/*
 * Declares a page without parameters, which fetches its achievements from the manager itself and
 * needs nothing from whoever opens it but the layer.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class AchievementListView;

/// The all-time achievements.
class PageAchievements : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    void RefreshList();
    void AllTimeListViewOnListRefreshedEvt();

    Ref<Text> _achievementCountLabel;
    Ref<ZorvalaButton> _closeButton;
    Ref<AchievementListView> _allTimeListView;
};

}  // namespace Zorvala
