#include "Game/Modules/MiniGame/SpinWheel/MiniGameSpinWheelView.h"

namespace Zorvala {

ZORVALA_COMPONENT(MiniGameSpinWheelView);

void MiniGameSpinWheelView::DeclareFields(Fields& fields) {
    SpinWheelView::DeclareFields(fields);
    fields.Required("colors", Colors);
}

void MiniGameSpinWheelView::SetPrizes(const std::vector<WheelPrize>& prizes) {
    std::vector<Color> colors;
    for (const WheelPrize& prize : prizes) colors.push_back(Colors.at(static_cast<size_t>(prize->Resource->Rarity())));
    SetEvenlySpacedModels(prizes, colors);
}

void MiniGameSpinWheelView::UpdateComp(const Ref<SpinWheelModel<WheelPrize>>& model,
                                       const Ref<MiniGameSpinWheelItemView>& view) {
    SpinWheelView::UpdateComp(model, view);
    view->SetResource(model->Data->Resource);
    view->SetNail(*model, NailSubDivider);
}

}  // namespace Zorvala
