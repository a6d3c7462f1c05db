/*
 * Names the elements on the chart in the player's language and lets the close button shut the
 * page.
 */
#include "Game/Modules/Battle/Pages/PageElementalChart.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Views/EnumIcon.h"
#include "Game/Core/LocalisationManager.h"
#include "Schema/Enums.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageElementalChart);

void PageElementalChart::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("elementalLabels", _elementalLabels);
    fields.Required("closeButton", _closeButton);
}

void PageElementalChart::TransitInStarted() {
    _closeButton->OnClick(this, &PageElementalChart::ClosePage);
    for (size_t i = 0; i < _elementalLabels.size(); ++i) {
        // Labels count from 0 but elements from 1 here: label 0 gets the element of value 1, label
        // 1 that of value 2.
        _elementalLabels[i]->SetText(LocalisationManager::Get(EnumIcon::GetEnumName(static_cast<Element>(i + 1))));
    }
    ZorvalaPage::TransitInStarted();
}

}  // namespace Zorvala
