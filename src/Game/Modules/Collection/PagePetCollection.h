/*
 * Declares a page with two grids, of which one is current. _currentMode selects the grid that
 * refreshes work on, and _elementFilter narrows both lists and survives a change of mode.
 */
#pragma once

#include "Game/Common/Ui/VantorToggleController.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Collection/Grids/PetCategoryGridListView.h"
#include "Schema/Enums.h"

namespace Zorvala {

class ElementToggleGroup;
class InstancePet;
class InstanceResource;
class PetRecipeGridListView;
class VantorToggle;
class ZorvalaButton;

/// Lists the player's pets, those still missing, and the recipes, by element.
class PagePetCollection : public ZorvalaPage<> {
public:
    enum class ListMode { Pet, Recipe };

    // Uses nothing but its arguments, so it can build a titled group without an open page.
    static PetCategoryGridListView::Category GetCategoryModels(const std::string& title,
                                                               const std::vector<Ref<InstancePet>>& pets,
                                                               Element elementFilter);

    void ShowPet();
    void ShowRecipe();
    // Rebuilds the current mode's list only; the other one waits until its mode is shown.
    void RefreshList();

    void TransitInStarted() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void ShowMode(ListMode mode);
    void RefreshPetList();
    void RefreshRecipeList();
    void OnResourceChanged(const Ref<InstanceResource>& resource, int64_t quantity);

    Ref<ZorvalaButton> _closeButton;
    Ref<VantorToggle> _petToggle, _recipeToggle;
    Ref<ElementToggleGroup> _elementToggleGroup;
    Ref<PetCategoryGridListView> _petCategoryGridListView;
    Ref<PetRecipeGridListView> _petRecipeGridListView;
    // Set from the layout; when true, the pet list gains a second group.
    bool _showNotOwned = false;

    Ref<VantorToggleController<ListMode>> _toggleController = MakeRef<VantorToggleController<ListMode>>();
    ListMode _currentMode = ListMode::Pet;
    // None means no filter, so the page starts with all elements listed.
    Element _elementFilter = Element::None;
};

}  // namespace Zorvala
