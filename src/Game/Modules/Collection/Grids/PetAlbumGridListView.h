/*
 * Declares the album grid and its cell, which adds an album info view to the common image cell.
 */
#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/VantorGridListView.h"
#include "Schema/Enums.h"

namespace Zorvala {

class InstancePetAlbum;
class PetAlbumInfoView;

/// One cell of a PetAlbumGridListView.
class PetAlbumGridListItemView : public ImageScrollListItemView<ImageModel<Ref<InstancePetAlbum>>> {
public:
    using ImageScrollListItemView::UpdateViews;
    // The using line above keeps the base's other overloads visible, which this override would
    // otherwise hide. The model may be null.
    void UpdateViews(int index, const ImageModel<Ref<InstancePetAlbum>>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<PetAlbumInfoView> _petAlbumInfoView;
};

/// A grid of the albums of one kind.
class PetAlbumGridListView : public VantorGridListView<ImageModel<Ref<InstancePetAlbum>>, PetAlbumGridListItemView> {
public:
    // Replaces whatever the grid listed before.
    void ListAlbum(PetAlbumType albumType);
};

}  // namespace Zorvala
