#include "Game/Modules/Community/Editors/CosmeticGrids.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(CosmeticGridListItemView);
ZORVALA_COMPONENT(CosmeticGridListView);
ZORVALA_COMPONENT(AvatarCategoryGridListView);

void CosmeticGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("view", _view);
}

void CosmeticGridListItemView::UpdateViews(int index, const CosmeticModel& model) {
    _view->SetActive(model && model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

void AvatarCategoryGridCategoryView::ShowHeader(const std::string& category) {
    MyCellGroupViewsHolder::ShowHeader(category);
    _headerPanel->Find("HeaderText")->GetComponent<Text>()->SetText(category);
}

}  // namespace Zorvala
