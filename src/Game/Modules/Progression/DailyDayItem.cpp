/*
 * Draws one calendar day: its title, rewards and state marks. Init fills the whole item, while
 * UpdateUi touches only the marks, so a claim can be shown without giving the reward icons new
 * models.
 */
#include "Game/Modules/Progression/DailyDayItem.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Views/InstanceResourcePoolView.h"

namespace Zorvala {

ZORVALA_COMPONENT(DailyDayItem);

void DailyDayItem::DeclareFields(Fields& fields) {
    fields.Required("txtTitle", _txtTitle);
    fields.Required("rewardIcons", _rewardIcons);
    fields.Required("claimed", _claimed);
    fields.Required("highlight", _highlight);
}

void DailyDayItem::Init(const std::string& title, const ResourceList& rewards, bool isClaimed, bool isHighlighted) {
    _txtTitle->SetText(title);
    UpdateUi(isClaimed, isHighlighted);
    _rewardIcons->SetModels(rewards);
}

void DailyDayItem::UpdateUi(bool isClaimed, bool isHighlighted) {
    _claimed->SetActive(isClaimed);
    _highlight->SetActive(isHighlighted);
}

// These are the icons spawned for the rewards, from which the claim flights start.
std::vector<Ref<ZorvalaResourceIconView>> DailyDayItem::Icons() const {
    return _rewardIcons->SpawnedList();
}

}  // namespace Zorvala
