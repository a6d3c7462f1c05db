#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class StageListItemView;
class StageListView;

/// The list of stages, which switches the scenery of the discovery scene.
class PageStageSelection : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void RowClicked(const Ref<StageListItemView>& row);

    Ref<ZorvalaButton> _closeButton;
    Ref<StageListView> _stageListView;
};

}  // namespace Zorvala
