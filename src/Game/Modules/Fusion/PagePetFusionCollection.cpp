/*
 * Lists the fused pets that share one body and keeps the list current. The page parameter gives
 * the body and the toggles give an element. Each change of element, and each fused pet added or
 * removed, leads back to RefreshList, which builds the list anew from the inventory. A click on a
 * cell opens the detail page for its pet.
 */
#include "Game/Modules/Fusion/PagePetFusionCollection.h"

#include "Engine/Layout/Layouts.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ElementToggleGroup.h"
#include "Game/Common/Ui/VantorToggle.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageOpening.h"
#include "Game/Data/InstancePetFusion.h"
#include "Game/Data/InstanceResource.h"
#include "Game/Data/Manager/PetFusionInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Collection/Grids/PetFusionGridListView.h"
#include "Game/Modules/Fusion/PagePetFusionDetailLite.h"

namespace Zorvala {

ZORVALA_COMPONENT(PagePetFusionCollection);

void PagePetFusionCollection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("countLabel", _countLabel);
    fields.Required("elementToggleGroup", _elementToggleGroup);
    fields.Required("petFusionGridListView", _petFusionGridListView);
}

void PagePetFusionCollection::OnCreate() {
    _closeButton->OnClick(this, &PagePetFusionCollection::ClosePage);
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &PagePetFusionCollection::OnResourceChanged);
    ZorvalaResourceManager::Instance().ResourceRemovedEvt.Add(this, &PagePetFusionCollection::OnResourceChanged);
    _petFusionGridListView->IconClickedEvt.Add(this, [](const Ref<PetFusionGridListItemView>& cell) {
        // A cell without a model has no pet to open.
        if (!cell->Model) return;
        PageOpening::OpenSimpleZorvalaPage<PagePetFusionDetailLite>(cell->Model->Data, PageLayer::Dialogue);
    });
}

void PagePetFusionCollection::TransitInStarted() {
    // Has to be set before RefreshList, which asks the inventory for this id.
    _basePetId = Data().Data;
    RefreshList();
    ZorvalaPage::TransitInStarted();
    // A change of element needs only a new filter value, since RefreshList starts from the
    // inventory and not from the list already filtered.
    _elementToggleGroup->ToggleOnEvt.Add(this, [this](Element element, const Ref<VantorToggle>&) {
        _elementFilter = element;
        RefreshList();
    });
}

void PagePetFusionCollection::RefreshList() {
    _pets = PetFusionInventory::Instance().GetPetsByBasePetId(_basePetId);
    if (_elementFilter != Element::None)
        std::erase_if(_pets, [this](const auto& pet) { return pet->Element() != _elementFilter; });
    // Highest rarity first, then most stars: a rarer pet with 1 star stands before a less rare one
    // with 5. The sort is stable, so equal pets keep the inventory's order from one refresh to the
    // next.
    std::ranges::stable_sort(_pets, std::greater(), [](const Ref<InstancePetFusion>& pet) {
        return std::pair(pet->Rarity(), pet->BaseStar());
    });
    // Counts what is left after the filter, not all pets of the body.
    _countLabel->SetText(std::to_string(_pets.size()));
    _petFusionGridListView->ListPets(_pets);
}

void PagePetFusionCollection::OnResourceChanged(const Ref<InstanceResource>& resource, int64_t) {
    // The events report other kinds of resource too, and those fail the cast and cost no rebuild.
    if (resource.As<InstancePetFusion>()) RefreshList();
}

}  // namespace Zorvala
