#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class StageUnlockItemView;

/// The road of the features that new machines bring.
class PageStageUnlock : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;

    std::vector<Ref<StageUnlockItemView>> _unlockItemViews;
    Ref<ZorvalaButton> _closeButton;
};

}  // namespace Zorvala
