/*
 * Declares the grids that offer avatars, frames, backgrounds and emblems, together with the cells
 * they show. The frame, background and emblem grids only tie a model type to a cell type. The
 * avatar grid also groups its models under string categories, and so needs a row type that can
 * show a header.
 */
#pragma once

#include "Game/Common/Lists/ImageScrollListItemView.h"
#include "Game/Common/Lists/VantorCategoryGridListView.h"
#include "Game/Common/Lists/VantorGridListView.h"
#include "Game/Data/PlainResources.h"

namespace Zorvala {

class AvatarView;
class Text;
class VantorImage;

// One cosmetic as a list sees it: the item in Data, its icon and whether it is selected. Both the
// model and its Data can be null, and the cells test both before they read.
template <class T>
using CosmeticModel = ImageModel<Ref<T>>;

/// One avatar to choose. The cells that only fill out a row show nothing.
class AvatarGridListItemView : public ImageScrollListItemView<CosmeticModel<InstanceAvatar>> {
public:
    using ImageScrollListItemView::UpdateViews;
    // The base is updated even when the model is empty, after the avatar view has been hidden.
    void UpdateViews(int index, const CosmeticModel<InstanceAvatar>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<AvatarView> _avatarView;
};

/// One frame to choose.
class FrameGridListItemView : public ImageScrollListItemView<CosmeticModel<InstanceFrame>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const CosmeticModel<InstanceFrame>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    Ref<AvatarView> _avatarView;
};

/// One background to choose.
class BackgroundGridListItemView : public ImageScrollListItemView<CosmeticModel<InstanceBackground>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const CosmeticModel<InstanceBackground>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    // Switched on and off with the data, while _avatarView is only given the background to show.
    Ref<Node> _view;
    Ref<AvatarView> _avatarView;
};

/// One emblem to choose.
class EmblemGridListItemView : public ImageScrollListItemView<CosmeticModel<InstanceEmblem>> {
public:
    using ImageScrollListItemView::UpdateViews;
    void UpdateViews(int index, const CosmeticModel<InstanceEmblem>& model) override;
    void DeclareFields(Fields& fields) override;

private:
    // Shown only while the cell has an emblem; _emblemImage just receives the icon.
    Ref<Node> _view;
    Ref<VantorImage> _emblemImage;
};

// The grids are classes of their own rather than aliases, so that they can be forward-declared and
// registered as components.
class FrameGridListView : public VantorGridListView<CosmeticModel<InstanceFrame>, FrameGridListItemView> {};
class BackgroundGridListView
    : public VantorGridListView<CosmeticModel<InstanceBackground>, BackgroundGridListItemView> {};
class EmblemGridListView : public VantorGridListView<CosmeticModel<InstanceEmblem>, EmblemGridListItemView> {};

/// A row of the avatar grid, which may be a category's header.
class AvatarCategoryGridCategoryView : public MyCellGroupViewsHolder<std::string, CosmeticModel<InstanceAvatar>> {
public:
    void ShowHeader(const std::string& category) override;

protected:
    void CollectViews() override;

private:
    // Found by CollectViews and filled by ShowHeader.
    Ref<Text> _categoryLabel;
};

/// Avatars under their categories.
class AvatarCategoryGridListView
    : public VantorCategoryGridListView<CosmeticModel<InstanceAvatar>, std::string, AvatarCategoryGridCategoryView,
                                        AvatarGridListItemView> {};

}  // namespace Zorvala
