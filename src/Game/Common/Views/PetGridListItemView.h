#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/ImageScrollListModel.h"

namespace Zorvala {

class InstancePet;
class PetFusionViewUi;
class PetInfoView;
class ZorvalaButton;

/// One pet of a grid, with the marks of how it fares against an opponent.
class PetGridListItemView : public ImageScrollListItemView<ImageModel<Ref<InstancePet>>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const ImageModel<Ref<InstancePet>>& model) override;

    void DeclareFields(Fields& fields) override;

    /// It may be absent.
    Ref<ZorvalaButton> InfoButton;
    /// For those who point at the cell.
    Ref<Node> SelectionRect;

private:
    void ShowPet(const Ref<InstancePet>& pet);

    Ref<PetInfoView> _petInfoView;
    Ref<PetFusionViewUi> _petFusionView;
    Ref<Node> _petIcon;
    Ref<Node> _weakHolder;
    Ref<Node> _effectiveHolder;
};

}  // namespace Zorvala
