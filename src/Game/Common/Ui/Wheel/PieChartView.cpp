/*
 * Lays slices end to end and hands each model to its view.
 */
#include "Game/Common/Ui/Wheel/PieChartView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PieChartView);

void PieChartView::ProcessPieStartAngle(const PieModels& models) {
    float start = 0;
    for (const auto& model : models) {
        // Sizes of 90, 120 and 150 start at 0, 90 and 210.
        model->Start = start;
        start += model->Degree;
    }
}

void PieChartView::AddModels(const PieModels& models) {
    // The starts must be written before UpdateComp draws from them.
    ProcessPieStartAngle(models);
    SimplePrefabPoolView::AddModels(models);
}

void PieChartView::UpdateComp(const Ref<PieModel>& model, const Ref<PieView>& comp) {
    SimplePrefabPoolView::UpdateComp(model, comp);
    comp->SetData(*model);
}

}  // namespace Zorvala
