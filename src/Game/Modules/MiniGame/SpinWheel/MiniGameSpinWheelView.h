#pragma once

#include "Game/Common/Ui/Wheel/SpinWheelView.h"
#include "Game/Data/InstanceResource.h"
#include "Game/Modules/MiniGame/SpinWheel/MiniGameSpinWheelItemView.h"

namespace Zorvala {

/// One slice of the prize wheel.
struct MiniGameSpinWheelItemModel : Object {
    MiniGameSpinWheelItemModel(Ref<InstanceResource> resource, std::string rawResource)
        : Resource(std::move(resource)), RawResource(std::move(rawResource)) {}

    Ref<InstanceResource> Resource;
    /// Empty for a filler, on which the wheel never stops.
    std::string RawResource;
};
using WheelPrize = Ref<MiniGameSpinWheelItemModel>;

/// The prize wheel, each slice in the colour of its rarity.
class MiniGameSpinWheelView : public SpinWheelView<WheelPrize, SpinWheelModel<WheelPrize>, MiniGameSpinWheelItemView> {
public:
    /// Without colours, each slice takes the colour of its prize's rarity.
    void SetEvenlySpacedModels(std::vector<WheelPrize> prizes, const std::vector<Color>& colors = {}) override;
    void UpdateComp(const Ref<SpinWheelModel<WheelPrize>>& model, const Ref<MiniGameSpinWheelItemView>& view) override;
    void DeclareFields(Fields& fields) override;

    /// By rarity.
    std::vector<Color> Colors;
    /// Nails on each slice.
    int NailSubDivider = 1;
};

}  // namespace Zorvala
