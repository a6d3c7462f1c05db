/*
 * Fills a list with the inventory's machines whenever the page starts to transit in, and scrolls
 * it to the active one. A change click makes the clicked machine active and then closes the page;
 * a click on the current machine or on the close button closes it and changes nothing.
 */
#include "Game/Modules/MachineList/PageGachaponSelection.h"

#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/Modules/MachineList/GachaponListView.h"

namespace Zorvala {
namespace {

constexpr float kCentre = 0.5f;

}  // namespace

ZORVALA_COMPONENT(PageGachaponSelection);

void PageGachaponSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("gachaponListView", _gachaponListView);
}

void PageGachaponSelection::OnCreate() {
    _closeButton->OnClick(this, &PageGachaponSelection::ClosePage);
    _gachaponListView->ChangeClickedEvt.Add(this, &PageGachaponSelection::OnChangeClicked);
    _gachaponListView->CurrentClickedEvt.Add(this, &PageGachaponSelection::ClosePage);
}

void PageGachaponSelection::TransitInStarted() {
    RefreshList();
    ZorvalaPage::TransitInStarted();
}

void PageGachaponSelection::RefreshList() {
    const Ref<InstanceGachapon> active = GachaponInventory::Instance().CurrentActive();
    auto machines = GachaponInventory::Instance().GetAllFromDb();
    std::ranges::reverse(machines);

    const int last = std::ssize(machines) - 1;
    // Without an active machine, or with one that is not in the list, the target stays at the last
    // entry. The list has been reversed, so that is the first machine GetAllFromDb returned: 1, 2,
    // 3 becomes 3, 2, 1, and index 2 is machine 1.
    int target = last;
    std::vector<GachaponListModel> models;
    for (int i = 0; i <= last; ++i) {
        const Ref<InstanceGachapon>& machine = machines[i];
        const auto model = MakeRef<ImageScrollListModel<Ref<InstanceGachapon>>>(machine, machine->IconAddress340(),
                                                                                ImageType::Addressable, false);
        model->IsFirst = i == 0;
        model->IsLast = i == last;
        models.push_back(model);
        if (active && machine->GachaponId() == active->GachaponId()) target = i;
    }
    _gachaponListView->SetData(std::move(models));
    _gachaponListView->ScrollTo(target, kCentre, kCentre);
}

void PageGachaponSelection::OnChangeClicked(const Ref<InstanceGachapon>& machine) {
    GachaponInventory::Instance().SetActive(machine);
    ClosePage();
}

}  // namespace Zorvala
