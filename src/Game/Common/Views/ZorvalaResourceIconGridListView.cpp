/*
 * Fills a grid cell's resource icon from its model, then passes the model on to the base cell.
 */
#include "Game/Common/Views/ZorvalaResourceIconGridListView.h"

#include "Game/Common/Views/ZorvalaResourceIconView.h"

namespace Zorvala {

ZORVALA_COMPONENT(ZorvalaResourceIconGridListItemView);
ZORVALA_COMPONENT(ZorvalaResourceIconGridListView);

void ZorvalaResourceIconGridListItemView::DeclareFields(Fields& fields) {
    ImageScrollListItemView::DeclareFields(fields);
    fields.Required("view", _view);
    fields.Required("resourceIcon", _resourceIcon);
}

void ZorvalaResourceIconGridListItemView::UpdateViews(int index, const ResourceModel& model) {
    // A missing model and a model without a resource both count as empty: the content is hidden,
    // and the icon is not refilled.
    const bool isFilled = model && model->Data;
    _view->SetActive(isFilled);
    if (isFilled) _resourceIcon->SetUi(model->Data);
    ImageScrollListItemView::UpdateViews(index, model);
}

}  // namespace Zorvala
