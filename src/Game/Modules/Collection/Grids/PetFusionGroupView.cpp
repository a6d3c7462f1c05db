/*
 * Draws one fusion group, with its lock shown while the group has no pet.
 */
#include "Game/Modules/Collection/Grids/PetFusionGroupView.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Data/PetFusionGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetFusionGroupView);

void PetFusionGroupView::DeclareFields(Fields& fields) {
    // These parts may be missing from a layout, so SetUi tests each of them before using it.
    fields.Optional("icon", _icon);
    fields.Optional("totalStarCountLabel", _totalStarCountLabel);
    fields.Optional("nameLabel", _nameLabel);
    fields.Optional("lock", _lock);
    fields.Optional("desaturateOnLock", DesaturateOnLock);
    _greyedParts.ReadFields(fields);
}

void PetFusionGroupView::SetUi(const Ref<PetFusionGroup>& group) {
    if (_icon) _icon->SetAddressableImage(group->IconAddress()).Forget();
    if (_nameLabel) _nameLabel->SetText(group->Name());
    if (_totalStarCountLabel) _totalStarCountLabel->SetText(std::to_string(group->TotalStarCount()));
    if (_lock) _lock->SetActive(!group->HasPet());
    // With the flag off, the grey state is left alone and stays as SetDesaturated last set it.
    if (DesaturateOnLock) SetDesaturated(!group->HasPet());
}

}  // namespace Zorvala
