/*
 * Fills the cells of the cosmetic grids from their models. Each cell's DeclareFields lets the base
 * declare its fields and then binds its own views by name; each UpdateViews sets the cell's own
 * views and then hands index and model to the base. A null model, or one without data, hides the
 * cell's picture, so a reused cell doesn't go on showing an earlier item. The header rows of the
 * avatar grid look up their label by path instead.
 */
#include "Game/Modules/Community/Editors/CosmeticGrids.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/AvatarView.h"

namespace Zorvala {

ZORVALA_COMPONENT(AvatarGridListItemView);
ZORVALA_COMPONENT(FrameGridListItemView);
ZORVALA_COMPONENT(BackgroundGridListItemView);
ZORVALA_COMPONENT(EmblemGridListItemView);
ZORVALA_COMPONENT(FrameGridListView);
ZORVALA_COMPONENT(BackgroundGridListView);
ZORVALA_COMPONENT(EmblemGridListView);
ZORVALA_COMPONENT(AvatarCategoryGridListView);

void AvatarGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("avatarView", _avatarView);
}

void AvatarGridListItemView::UpdateViews(int index, const CosmeticModel<InstanceAvatar>& model) {
    _avatarView->SetActive(model && model->Data);
    if (model && model->Data) _avatarView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void FrameGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("avatarView", _avatarView);
}

void FrameGridListItemView::UpdateViews(int index, const CosmeticModel<InstanceFrame>& model) {
    _avatarView->SetActive(model && model->Data);
    if (model && model->Data) _avatarView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void BackgroundGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("view", _view);
    fields.Required("avatarView", _avatarView);
}

void BackgroundGridListItemView::UpdateViews(int index, const CosmeticModel<InstanceBackground>& model) {
    _view->SetActive(model && model->Data);
    // Without data the avatar view keeps the last background it was given; only _view is switched
    // off.
    if (model && model->Data) _avatarView->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void EmblemGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("view", _view);
    fields.Required("emblemImage", _emblemImage);
}

void EmblemGridListItemView::UpdateViews(int index, const CosmeticModel<InstanceEmblem>& model) {
    _view->SetActive(model && model->Data);
    // The task is let go rather than awaited, so the update goes on without waiting for the icon.
    if (model && model->Data) _emblemImage->SetAddressableImage(model->Data->IconAddress340()).Forget();
    ImageScrollListItemView::UpdateViews(index, model);
}

void AvatarCategoryGridCategoryView::CollectViews() {
    MyCellGroupViewsHolder::CollectViews();
    // ShowHeader uses this label without a test, so CollectViews has to run before the first
    // header is shown.
    _categoryLabel = FindUnderHeader("HeaderPanelFit/HeaderText")->GetComponent<Text>();
}

void AvatarCategoryGridCategoryView::ShowHeader(const std::string& category) {
    MyCellGroupViewsHolder::ShowHeader(category);
    _categoryLabel->SetText(category);
}

}  // namespace Zorvala
