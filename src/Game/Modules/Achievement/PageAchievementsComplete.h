#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Achievement/AchievementManager.h"

namespace Zorvala {

class AchievementListView;

/// The finished all-time achievements, with one button that claims them all.
class PageAchievementsComplete : public ZorvalaPage<ZorvalaPageParam<AchievementList>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    Task<> ClaimClickAsync();

    Ref<ZorvalaButton> _claimButton;
    Ref<AchievementListView> _listView;
    bool _isClaiming = false;
};

}  // namespace Zorvala
