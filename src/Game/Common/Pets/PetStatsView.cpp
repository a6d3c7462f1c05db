/*
 * Shows the PetStats of an ordinary or fused pet, one stat to a row, with icons matched by
 * position.
 */
#include "Game/Common/Pets/PetStatsView.h"

#include "Engine/Render/Sprite.h"
#include "Game/Common/Pets/StatsItemView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetFusion.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetStatsView);

void PetStatsView::DeclareFields(Fields& fields) {
    fields.Required("statIcons", _statsIcon);
    fields.Required("statsItemView", _statsItemView);
    // Show indexes the icons by row, so too few would be read past the end; spare icons are
    // harmless.
    if (_statsIcon.size() < _statsItemView.size()) fields.Fail("needs an icon for each row");
}

void PetStatsView::SetUi(const Ref<InstancePet>& pet) {
    Show(*pet->PetStats());
}

void PetStatsView::SetUi(const Ref<InstancePetFusion>& pet) {
    Show(*pet->PetStats());
}

void PetStatsView::Show(const PetStats& stats) {
    for (size_t i = 0; i < _statsItemView.size(); ++i) {
        // Rows count from 0 and stat types from 1: row 0 shows type 1, so the rows must follow the
        // enum's order.
        const auto type = static_cast<StatType>(i + 1);
        _statsItemView[i]->SetUi(_statsIcon[i], type, stats.GetStats(type));
    }
}

}  // namespace Zorvala
