#pragma once

#include "Game/Common/Pets/ZorvalaInstancePetIconPoolView.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/ResourceList.h"

namespace Zorvala {

class InstanceGachapon;

struct PageGachaponDropListParam : ZorvalaPageParam<> {
    /// What the machine gives at its current level.
    static PageGachaponDropListParam Of(const InstanceGachapon& machine);

    ResourceList Pets;
    ResourceList Items;
    std::vector<ZorvalaInstancePetIconPoolModel> GachaponPetDropRate;
    /// The machine's bosses, at a rate of 0.
    std::vector<ZorvalaInstancePetIconPoolModel> DiscoveryPetDropRate;
};

/// The pets that a machine's rolls give, with their chances, and those that its bosses bring.
class PageGachaponDropList : public ZorvalaPage<PageGachaponDropListParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<ZorvalaButton> _closeButton;
    Ref<ZorvalaInstancePetIconPoolView> _gachaponList, _discoveryList;
};

}  // namespace Zorvala
