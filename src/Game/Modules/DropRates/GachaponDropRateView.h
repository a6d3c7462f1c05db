#pragma once

#include "Game/Modules/DropRates/GachaponDropRatesItemView.h"
#include "Game/Runtime/Util/SimplePrefabPoolView.h"

namespace Zorvala {

class InstanceGachapon;

/// A machine's drop shares by group, among pets and items, at its level and at the next.
class GachaponDropRateView : public SimplePrefabPoolView<GachaponDropRatesItemViewModel, GachaponDropRatesItemView> {
public:
    void SetData(const Ref<InstanceGachapon>& machine);

    void UpdateComp(const GachaponDropRatesItemViewModel& model, const Ref<GachaponDropRatesItemView>& view) override;
    void DeclareFields(Fields& fields) override;

private:
    std::vector<GachaponDropRatesItemViewModel> GetRateItemViewModels(const InstanceGachapon& machine) const;

    /// By group number.
    std::vector<Color> _groupColors;
    Ref<GachaponDropRatesItemView> _header;
};

}  // namespace Zorvala
