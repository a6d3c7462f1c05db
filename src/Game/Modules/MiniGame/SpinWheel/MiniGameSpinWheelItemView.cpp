#include "Game/Modules/MiniGame/SpinWheel/MiniGameSpinWheelItemView.h"

#include "Game/Common/Views/ZorvalaResourceIconView.h"

namespace Zorvala {

ZORVALA_COMPONENT(MiniGameSpinWheelItemView);

void MiniGameSpinWheelItemView::DeclareFields(Fields& fields) {
    fields.Required("iconView", IconView);
    fields.Required("nail", Nail);
}

void MiniGameSpinWheelItemView::SetResource(const Ref<InstanceResource>& resource) {
    IconView->SetUi(resource);
}

void MiniGameSpinWheelItemView::SetNail(const PieModel& model, int count) {
    if (_nailPool.empty()) _nailPool.push_back(Nail);
    while (std::ssize(_nailPool) < count) _nailPool.push_back(Clone(Nail, GetNode()));
    for (int i = 0; i < std::ssize(_nailPool); ++i) {
        _nailPool[i]->SetActive(i < count);
        if (i < count) _nailPool[i]->SetRotation(-model.Degree / 2 + i * model.Degree / count);
    }
}

}  // namespace Zorvala
