#include "Game/Common/Views/PetGridListItemView.h"

#include "Base/Format.h"
#include "Engine/Ui/Image.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/PetNameView.h"
#include "Game/Data/InstancePet.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetGridListItemView);

void PetGridListItemView::UpdateViews(int index, const ImageModel<Ref<InstancePet>>& model) {
    SelectionRect->SetActive(static_cast<bool>(model));
    if (model) ShowPet(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void PetGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Optional("infoButton", InfoButton);
    fields.Required("selectionRect", SelectionRect);
    fields.Required("card", _card);
    fields.Required("window", _window);
    fields.Required("nameView", _nameView);
    fields.Optional("weakHolder", _weakHolder);
    fields.Optional("effectiveHolder", _effectiveHolder);
}

void PetGridListItemView::ShowPet(const Ref<InstancePet>& pet) {
    // TODO(PetFusionViewUi): draw a fused pet in place of the icon.
    // TODO(PetInfoView): let it fill the card, with the stars and the level.
    const int rarity = static_cast<int>(pet->Rarity());
    _card->SetSprite(Format("card_{0}", rarity));
    _window->SetSprite(Format("card_window_{0}", rarity));
    _nameView->SetUi(pet);
    if (_weakHolder) _weakHolder->SetActive(pet->IsWeak());
    if (_effectiveHolder) _effectiveHolder->SetActive(pet->IsEffective());
}

}  // namespace Zorvala
