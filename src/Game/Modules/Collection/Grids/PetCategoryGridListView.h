#pragma once

#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Lists/MyCellGroupViewsHolder.h"
#include "Game/Common/Lists/VantorCategoryGridListView.h"
#include "Game/Common/Views/PetGridListItemView.h"

namespace Zorvala {

class InstancePet;
class Text;

/// The title and the count of a header.
using PetCategory = std::pair<std::string, std::string>;

/// A row of the grid below, which may be a header.
class PetCategoryGridCategoryView : public MyCellGroupViewsHolder<PetCategory, ImageModel<Ref<InstancePet>>> {
public:
    void ShowHeader(const PetCategory& category) override;

private:
    void CollectViews() override;

    Ref<Text> _categoryLabel, _countLabel;
};

/// A grid of pets under headers.
class PetCategoryGridListView : public VantorCategoryGridListView<ImageModel<Ref<InstancePet>>, PetCategory,
                                                                  PetCategoryGridCategoryView, PetGridListItemView> {
public:
    void OnInfoClicked(const Ref<PetGridListItemView>& cell) { InfoClickedEvt(cell); }

    Event<Ref<PetGridListItemView>> InfoClickedEvt;

private:
    void CellViewCreated(const Ref<PetGridListItemView>& cell) override;
};

}  // namespace Zorvala
