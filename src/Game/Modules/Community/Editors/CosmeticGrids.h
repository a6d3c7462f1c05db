#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/VantorCategoryGridListView.h"
#include "Game/Common/Lists/VantorGridListView.h"
#include "Game/Data/InstanceResource.h"

namespace Zorvala {

/// A cell's model carries the cosmetic and the address of its picture, so one cell class serves all four kinds.
using CosmeticModel = ImageModel<Ref<InstanceResource>>;

/// One avatar, frame, background or emblem to choose. The cells that only fill out a row show nothing.
class CosmeticGridListItemView : public ImageScrollListItemView<CosmeticModel> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const CosmeticModel& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<Node> _view;
};

/// Frames, backgrounds or emblems.
class CosmeticGridListView : public VantorGridListView<CosmeticModel, CosmeticGridListItemView> {};

/// A row of the avatar grid, which may be a category's header.
class AvatarCategoryGridCategoryView : public MyCellGroupViewsHolder<std::string, CosmeticModel> {
public:
    void ShowHeader(const std::string& category) override;
};

/// Avatars under their categories.
class AvatarCategoryGridListView
    : public VantorCategoryGridListView<CosmeticModel, std::string, AvatarCategoryGridCategoryView,
                                        CosmeticGridListItemView> {};

}  // namespace Zorvala
