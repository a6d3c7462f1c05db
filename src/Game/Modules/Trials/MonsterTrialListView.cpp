/*
 * Fills a row for one opponent of the trials with its icon, stars, name and mission count. Both
 * the trial and its monster must be present, as neither is checked before use.
 */
#include "Game/Modules/Trials/MonsterTrialListView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/PetBaseStarView.h"
#include "Game/Data/InstanceMonsterTrial.h"
#include "Schema/Tables/DMonster.h"

namespace Zorvala {

ZORVALA_COMPONENT(MonsterTrialListItemView);
ZORVALA_COMPONENT(MonsterTrialListView);

void MonsterTrialListItemView::DeclareFields(Fields& fields) {
    VantorScrollListItemView::DeclareFields(fields);
    fields.Required("petIcon", _petIcon);
    fields.Required("petNameLabel", _petNameLabel);
    fields.Required("trialCountLabel", _trialCountLabel);
    fields.Required("petStars", _petStars);
}

void MonsterTrialListItemView::UpdateViews(int index, const Ref<InstanceMonsterTrial>& trial) {
    const Ref<InstanceMonster> monster = trial->Monster();
    // The icon load is not awaited, so the rest of the row is filled without waiting for it.
    _petIcon->SetAddressableImage(monster->IconAddress340()).Forget();
    _petStars->SetStars(monster->BaseStar());
    _petNameLabel->SetText(monster->DMonster()->name());
    // Completed before total: 2 of 5 missions shows as "2/5".
    _trialCountLabel->SetText(Format("{0}/{1}", trial->CompletedTrialCount(), trial->TrialCount()));
    VantorScrollListItemView::UpdateViews(index, trial);
}

}  // namespace Zorvala
