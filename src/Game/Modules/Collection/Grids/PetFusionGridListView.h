/*
 * Declares the fused pet grid and its cell, which adds a fusion info view to the common image
 * cell.
 */
#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/VantorGridListView.h"

namespace Zorvala {

class InstancePetFusion;
class PetFusionInfoView;

/// One cell of a PetFusionGridListView.
class PetFusionGridListItemView : public ImageScrollListItemView<ImageModel<Ref<InstancePetFusion>>> {
public:
    using ImageScrollListItemView::UpdateViews;
    // Takes a null model for an empty cell; the using line above keeps the base's other overloads
    // from being hidden.
    void UpdateViews(int index, const ImageModel<Ref<InstancePetFusion>>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<PetFusionInfoView> _petFusionInfoView;
};

/// A grid of fused pets.
class PetFusionGridListView : public VantorGridListView<ImageModel<Ref<InstancePetFusion>>, PetFusionGridListItemView> {
public:
    // Looks the pets up when called, so it has to be called again to show later changes to the
    // inventory.
    void ListPetFusion(int basePetId);
    void ListPets(const std::vector<Ref<InstancePetFusion>>& pets);
};

}  // namespace Zorvala
