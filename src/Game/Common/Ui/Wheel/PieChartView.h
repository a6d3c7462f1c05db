#pragma once

#include "Game/Common/Ui/Wheel/PieView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

using PieModels = std::vector<Ref<PieModel>>;

/// Draws slices end to end, clockwise from the top.
class PieChartView : public SimplePrefabPoolView<Ref<PieModel>, PieView> {
public:
    /// Writes each slice's start: the sum of the sizes before it.
    static void ProcessPieStartAngle(const PieModels& models);

    void AddModels(const PieModels& models) override;
    void UpdateComp(const Ref<PieModel>& model, const Ref<PieView>& comp) override;
};

}  // namespace Zorvala
