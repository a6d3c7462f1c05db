/*
 * Adds rarity colours, resources and nails to the general wheel. SetEvenlySpacedModels lets the
 * base lay out the slices first, and only then moves each icon under its sector, as it needs both
 * the item view and the pie.
 */
#include "Game/Modules/MiniGame/SpinWheel/MiniGameSpinWheelView.h"

namespace Zorvala {

ZORVALA_COMPONENT(MiniGameSpinWheelView);

void MiniGameSpinWheelView::DeclareFields(Fields& fields) {
    SpinWheelView::DeclareFields(fields);
    fields.Required("colors", Colors);
}

void MiniGameSpinWheelView::SetEvenlySpacedModels(std::vector<WheelPrize> prizes, const std::vector<Color>& colors) {
    std::vector<Color> byRarity = colors;
    if (byRarity.empty()) {
        // One colour for each prize, in prize order; this has to come before the prizes are moved
        // into the base call.
        for (const WheelPrize& prize : prizes)
            byRarity.push_back(Colors.at(static_cast<size_t>(prize->Resource->Rarity())));
    }
    SpinWheelView::SetEvenlySpacedModels(std::move(prizes), byRarity);
    for (const auto& model : Models()) {
        const auto slice = GetComp(model);
        const auto pie = GetPieView(model);
        if (slice && pie) slice->SetToPieView(pie);
    }
}

void MiniGameSpinWheelView::UpdateComp(const Ref<SpinWheelModel<WheelPrize>>& model,
                                       const Ref<MiniGameSpinWheelItemView>& view) {
    SpinWheelView::UpdateComp(model, view);
    view->SetResource(model->Data->Resource);
    // NailSubDivider is read here, so set it before the slices are filled.
    view->SetNail(*model, NailSubDivider);
}

}  // namespace Zorvala
