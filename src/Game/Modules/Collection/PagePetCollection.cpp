/*
 * Shows the player's pets or the pet recipes, narrowed by one element filter. Both toggle groups
 * and the resource events end in the same refresh methods, which read the data again, filter and
 * sort it, and replace the grid's content. The pet list comes in titled groups, Owned and
 * optionally Not Owned, while the recipe list is a single run with the affordable ones first. A
 * click in either grid opens the detail page of a pet.
 */
#include "Game/Modules/Collection/PagePetCollection.h"

#include "Engine/Layout/Layouts.h"
#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/Ui/ElementToggleGroup.h"
#include "Game/Common/Ui/VantorToggle.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Common/Views/PetGridListItemView.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/InstancePetRecipe.h"
#include "Game/Data/InstanceResource.h"
#include "Game/Data/Manager/PetInventory.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Data/PlainResources.h"
#include "Game/Modules/Collection/Grids/PetRecipeGridListView.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"

namespace Zorvala {

namespace {

// Element::None as the filter lets every pet through.
bool Passes(const InstancePet& pet, Element filter) {
    return filter == Element::None || pet.Element() == filter;
}

// The item and the pictured pet are passed separately because a recipe is drawn with its pet's
// icon. For a pet both arguments are the same object.
template <class T>
ImageModel<T> ModelOf(const T& data, const InstancePet& pictured) {
    return MakeRef<ImageScrollListModel<T>>(data, pictured.IconAlignedAddress(), ImageType::Addressable, false);
}

}  // namespace

ZORVALA_COMPONENT(PagePetCollection);

void PagePetCollection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("petToggle", _petToggle);
    fields.Required("recipeToggle", _recipeToggle);
    fields.Required("elementToggleGroup", _elementToggleGroup);
    fields.Required("petCategoryGridListView", _petCategoryGridListView);
    fields.Required("petRecipeGridListView", _petRecipeGridListView);
    fields.Required("showNotOwned", _showNotOwned);
}

void PagePetCollection::OnCreate() {
    _closeButton->OnClick(this, &PagePetCollection::ClosePage);
    _toggleController->AddToggle(ListMode::Pet, _petToggle);
    _toggleController->AddToggle(ListMode::Recipe, _recipeToggle);
    ZorvalaResourceManager::Instance().ResourceAddedEvt.Add(this, &PagePetCollection::OnResourceChanged);
    ZorvalaResourceManager::Instance().ResourceRemovedEvt.Add(this, &PagePetCollection::OnResourceChanged);
}

void PagePetCollection::TransitInStarted() {
    // Fills the list for _currentMode before the handlers are added, so a mode chosen earlier
    // through ShowPet or ShowRecipe is kept.
    RefreshList();
    ZorvalaPage::TransitInStarted();
    _elementToggleGroup->ToggleOnEvt.Add(this, [this](Element element, const Ref<VantorToggle>&) {
        _elementFilter = element;
        RefreshList();
    });
    _toggleController->ToggleOnEvt.Add(this, [this](ListMode mode, const Ref<VantorToggle>&) { ShowMode(mode); });
    _petCategoryGridListView->IconClickedEvt.Add(this, [](const Ref<PetGridListItemView>& cell) {
        // A cell without a model has no pet to open, so the click is dropped.
        if (cell->Model) PagePetDetailLite::Open(cell->Model->Data, true);
    });
    _petRecipeGridListView->IconClickedEvt.Add(this, [](const Ref<PetRecipeGridListItemView>& cell) {
        if (cell->Model) PagePetDetailLite::Open(cell->Model->Data->Pet(), true);
    });
}

void PagePetCollection::ShowPet() {
    ShowMode(ListMode::Pet);
}

void PagePetCollection::ShowRecipe() {
    ShowMode(ListMode::Recipe);
}

void PagePetCollection::ShowMode(ListMode mode) {
    _currentMode = mode;
    _petCategoryGridListView->SetActive(mode == ListMode::Pet);
    _petRecipeGridListView->SetActive(mode == ListMode::Recipe);
    // The grid being shown may be out of date, as resource events refresh only the list of the
    // current mode.
    RefreshList();
}

void PagePetCollection::RefreshList() {
    if (_currentMode == ListMode::Pet) {
        RefreshPetList();
    } else {
        RefreshRecipeList();
    }
}

void PagePetCollection::RefreshPetList() {
    auto pets = PetInventory::Instance().GetAll();
    // Pairs compare by rarity first and by combat power on a tie, highest first: (3, 900) comes
    // before (3, 500), and both before (2, 5000). Full ties keep the order of GetAll.
    std::ranges::stable_sort(pets, std::greater(), [](const Ref<InstancePet>& pet) {
        return std::pair(pet->Rarity(), pet->GetCombatPower());
    });
    // The Owned group is added even when no pet passes the filter; its count is then 0.
    std::vector categories{GetCategoryModels("Owned", pets, _elementFilter)};

    if (_showNotOwned) {
        auto notOwned = PetInventory::Instance().GetNoOwned(true);
        // Missing pets are ranked by rarity alone.
        std::ranges::stable_sort(notOwned, std::greater(), [](const Ref<InstancePet>& pet) { return pet->Rarity(); });
        categories.push_back(GetCategoryModels("Not Owned", notOwned, _elementFilter));
    }
    _petCategoryGridListView->ResetData(std::move(categories));
}

PetCategoryGridListView::Category PagePetCollection::GetCategoryModels(const std::string& title,
                                                                       const std::vector<Ref<InstancePet>>& pets,
                                                                       Element elementFilter) {
    PetCategoryGridListView::Category category;
    // Keeps the order of the input, so callers sort before they call.
    for (const Ref<InstancePet>& pet : pets) {
        if (Passes(*pet, elementFilter)) category.Items.push_back({.Data = ModelOf(pet, *pet)});
    }
    // Counted after the loop, so the number covers the filtered pets: five pets of which two pass
    // give "2".
    category.Category = {title, std::to_string(category.Count())};
    return category;
}

void PagePetCollection::RefreshRecipeList() {
    std::vector<ImageModel<Ref<InstancePetRecipe>>> recipes;
    for (const Ref<InstancePetRecipe>& recipe : InstancePetRecipe::GetAll()) {
        if (Passes(*recipe->Pet(), _elementFilter)) recipes.push_back(ModelOf(recipe, *recipe->Pet()));
    }
    // True ranks above false, so an affordable recipe comes before any other whatever its rarity:
    // (true, 1) goes ahead of (false, 5). Rarity decides only between recipes that are alike in
    // this.
    std::ranges::stable_sort(recipes, std::greater(), [](const auto& model) {
        const bool affordable = ZorvalaResourceManager::Instance().HasSufficientResource(model->Data->RecipeCost());
        return std::pair(affordable, model->Data->Pet()->Rarity());
    });
    _petRecipeGridListView->SetData(std::move(recipes));
}

// Pets matter to the pet list and essences to the recipe list; other resources cause no work. A
// pet gained while recipes are shown appears once ShowMode rebuilds the pet list.
void PagePetCollection::OnResourceChanged(const Ref<InstanceResource>& resource, int64_t) {
    if (_currentMode == ListMode::Pet && resource.As<InstancePet>()) RefreshPetList();
    if (_currentMode == ListMode::Recipe && resource.As<InstancePetEssence>()) RefreshRecipeList();
}

}  // namespace Zorvala
