/*
 * Of gathers the drops from a machine into the page's parameter, so the page itself never needs
 * the machine. When the page starts to come in, it passes the rolled pets and the bosses to their
 * separate icon lists.
 */
#include "Game/Modules/DropRates/PageGachaponDropList.h"

#include "Game/Data/InstanceGachapon.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageGachaponDropList);

PageGachaponDropListParam PageGachaponDropListParam::Of(const InstanceGachapon& machine) {
    PageGachaponDropListParam drops{.Pets = machine.GetPetDropList(true), .Items = machine.GetItemDropList(true)};
    for (const auto& [pet, rate] : machine.GetPetDropRate()) drops.GachaponPetDropRate.push_back({pet, rate});
    // Bosses have no rate in the source list; the 0 only fills the field that both lists' shared
    // model requires.
    for (const Ref<InstancePet>& boss : machine.GetDiscoveryPets()) drops.DiscoveryPetDropRate.push_back({boss, 0});
    return drops;
}

void PageGachaponDropList::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("gachaponList", _gachaponList);
    fields.Required("discoveryList", _discoveryList);
}

void PageGachaponDropList::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _closeButton->OnClick(this, &PageGachaponDropList::ClosePage);
    _gachaponList->SetModels(Data().GachaponPetDropRate);
    _discoveryList->SetModels(Data().DiscoveryPetDropRate);
}

}  // namespace Zorvala
