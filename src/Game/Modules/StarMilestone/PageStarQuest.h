#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class AchievementView;

/// The chain of star quests around the latest one. It claims those that are finished.
class PageStarQuest : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void FillSlots();
    Task<> AutoClaimStarQuest();

    Ref<ZorvalaButton> _closeButton;
    std::vector<Ref<AchievementView>> _achievementViews;
};

}  // namespace Zorvala
