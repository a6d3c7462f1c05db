/*
 * Shows a list of resources as a grid and keeps the player's picks in order, oldest first. Opening
 * the page fills the labels, adds the preselected picks and builds one model for each resource. A
 * tapped cell toggles its resource, after which the models' selected flags are recomputed from the
 * picks and the visible cells redrawn. The confirm callback receives the page itself and reads the
 * picks from it.
 */
#include "Game/Common/Views/PageResourceSelection.h"

#include <algorithm>
#include "Engine/Ui/Text.h"

namespace Zorvala {

namespace {

bool Contains(const ResourceList& resources, const Ref<InstanceResource>& resource) {
    return std::find(resources.begin(), resources.end(), resource) != resources.end();
}

}  // namespace

ZORVALA_COMPONENT(PageResourceSelection);

void PageResourceSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("confirmButton", _confirmButton);
    fields.Required("closeButton", _closeButton);
    fields.Required("titleLabel", _titleLabel);
    fields.Required("infoLabel", _infoLabel);
    fields.Required("gridListView", _gridListView);
}

void PageResourceSelection::OnCreate() {
    ZorvalaPage::OnCreate();
    _confirmButton->OnClick(this, [this] { Data().ConfirmCallback(this); });
    _closeButton->OnClick(this, &PageResourceSelection::ClosePage);
    _gridListView->IconClickedEvt.Add(this, &PageResourceSelection::OnIconClicked);
}

void PageResourceSelection::TransitInStarted() {
    _titleLabel->SetText(Data().Title);
    _infoLabel->SetText(Data().Info);
    _confirmButton->SetLabel(Data().ButtonLabel);
    _closeButton->SetActive(Data().ShowCloseButton);

    const ResourceList& preselected = Data().SelectedResources;
    _selectedResources.insert(_selectedResources.end(), preselected.begin(), preselected.end());
    _currentModels.clear();
    for (const Ref<InstanceResource>& resource : Data().Resources) {
        _currentModels.push_back(MakeRef<ImageScrollListModel<Ref<InstanceResource>>>(
            resource, resource->IconAddress340(), ImageType::Addressable, Contains(_selectedResources, resource)));
    }
    _gridListView->SetData(_currentModels);
    ZorvalaPage::TransitInStarted();
}

Ref<ZorvalaResourceIconGridListItemView> PageResourceSelection::GetResourceRectIfVisible(ResourceType resourceType,
                                                                                         int typeId) const {
    // A model's index is also its cell's index, because the grid was given this same list in this
    // order.
    for (int i = 0; i < std::ssize(_currentModels); ++i) {
        const Ref<InstanceResource>& resource = _currentModels[i]->Data;
        if (resource->ResourceType() == resourceType && resource->TypeId() == typeId)
            return _gridListView->GetCellViewIfVisible(i);
    }
    return nullptr;
}

void PageResourceSelection::OnIconClicked(const Ref<ZorvalaResourceIconGridListItemView>& cell) {
    // A tap on an empty cell has no resource to toggle.
    if (!cell->Model || !cell->Model->Data) return;
    Toggle(cell->Model->Data);
    MarkSelection();
}

void PageResourceSelection::Toggle(const Ref<InstanceResource>& resource) {
    // The erase runs first, so a second tap removes a pick whatever the limit is; a limit of zero
    // or less then refuses new picks.
    if (std::erase(_selectedResources, resource) > 0 || Data().MaxSelectionCount <= 0) return;
    // With a limit of 2 and the picks A and B, a tap on C drops A and leaves B and C; without
    // automatic deselection the picks stay A and B.
    if (std::ssize(_selectedResources) >= Data().MaxSelectionCount) {
        if (!Data().AutoDeselect) return;
        _selectedResources.erase(_selectedResources.begin());
    }
    _selectedResources.push_back(resource);
}

void PageResourceSelection::MarkSelection() {
    // One tap can change two models, the new pick and the one it displaced, so all flags are
    // derived afresh from the picks.
    for (const ResourceModel& model : _currentModels) model->IsSelected = Contains(_selectedResources, model->Data);
    _gridListView->ForceUpdateVisibleItems();
}

}  // namespace Zorvala
