#include "Game/Modules/Community/Editors/CosmeticGrids.h"

#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(CosmeticGridListItemView);
ZORVALA_COMPONENT(CosmeticGridListView);
ZORVALA_COMPONENT(AvatarCategoryGridListView);

void AvatarCategoryGridCategoryView::ShowHeader(const std::string& category) {
    MyCellGroupViewsHolder::ShowHeader(category);
    _headerPanel->Find("HeaderText")->GetComponent<Text>()->SetText(category);
}

}  // namespace Zorvala
