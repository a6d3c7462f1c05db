/*
 * Fills a row of item views, one for each first-level growth row that brings a feature, and
 * measures them against the player's highest machine.
 */
#include "Game/Modules/FeatureUnlock/PageStageUnlock.h"

#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/FeatureUnlock/StageUnlockItemView.h"
#include "Schema/Tables/DGachaponGrowth.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageStageUnlock);

void PageStageUnlock::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("unlockItemViews", _unlockItemViews);
    fields.Required("closeButton", _closeButton);
}

void PageStageUnlock::OnCreate() {
    _closeButton->OnClick(this, &PageStageUnlock::ClosePage);
}

void PageStageUnlock::TransitInStarted() {
    const auto rows = DGachaponGrowth::FindEntities([](const DGachaponGrowth* row) {
        return row->IFeatureUnlock() != FeatureUnlockType::None && row->ILevel() == 1;
    });
    // With no machine yet the id passed on is 0, which makes machine 1 the next stage.
    const Ref<InstanceGachapon> highest = GachaponInventory::Instance().HighestUnlockGachapon();
    // Stops at the shorter list: surplus rows are not shown, and surplus views keep their layout
    // state.
    for (size_t i = 0; i < std::min(rows.size(), _unlockItemViews.size()); ++i) {
        _unlockItemViews[i]->SetStageInfo(rows[i]->IFeatureUnlock(), highest ? highest->TypeId() : 0);
    }
    ZorvalaPage::TransitInStarted();
}

}  // namespace Zorvala
