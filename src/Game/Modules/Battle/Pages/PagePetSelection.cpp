/*
 * Lists the player's pets, strongest first, and reports the one chosen to fight. The pets are
 * gathered once, when the page is created; after that Refresh rebuilds the cells from that list
 * whenever the filter or the selection changes. Closing the panel leaves the page and its
 * selection in place, so ShowPanel can bring it back. One flag, raised by ShowPanel and lowered by
 * ClosePanel, decides whether clicks on cells count.
 */
#include "Game/Modules/Battle/Pages/PagePetSelection.h"

#include "Base/ScopeGuard.h"
#include "Game/Common/Ui/ElementToggleGroup.h"
#include "Game/Common/Views/PetGridListView.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Battle/Rules/BattleCombat.h"
#include "Game/Modules/PetGrowth/PagePetDetailLite.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

namespace {

std::vector<Ref<InstancePet>> OwnedPetsBestFirst() {
    const ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    std::vector<Ref<InstancePet>> pets = resources.PetInventory().GetAll();
    // Fused pets live in an inventory of their own and are wrapped as ordinary pets, so the rest
    // of the page treats both alike.
    for (const auto& fused : resources.PetFusionInventory().GetAll()) pets.push_back(MakeRef<InstancePet>(fused));

    std::stable_sort(pets.begin(), pets.end(), [](const auto& a, const auto& b) {
        // Compares combat power first and rarity on a tie, both descending: (500, 2), (450, 3),
        // (500, 1) become (500, 2), (500, 1), (450, 3). Full ties keep their inventory order.
        return std::pair(a->GetCombatPower(), a->Rarity()) > std::pair(b->GetCombatPower(), b->Rarity());
    });
    return pets;
}

}  // namespace

ZORVALA_COMPONENT(PagePetSelection);

Task<> PagePetSelection::ShowPanel() {
    _canClick = true;
    return _panelTransition->TransitInAsync();
}

void PagePetSelection::ClosePanel() {
    // Lowered before the panel moves, so cells cannot be clicked while it slides away.
    _canClick = false;
    _panelTransition->TransitOutAsync().Forget();
}

Ref<PetGridListItemView> PagePetSelection::GetBattleTutorialPetRect(int petId) const {
    const int index = IndexOf(petId);
    return index < 0 ? nullptr : _petGridListView->GetCellViewIfVisible(index);
}

Task<> PagePetSelection::ScrollTo(int petId, float duration) {
    const int index = IndexOf(petId);
    // A pet that the filter hides has no index, and there is nothing to scroll to.
    return index < 0 ? Task<>() : _petGridListView->SmoothScrollTo(index, duration);
}

void PagePetSelection::DeclareFields(Fields& fields) {
    ZorvalaPage::DeclareFields(fields);
    fields.Required("closeButton", _closeButton);
    fields.Required("panelTransition", _panelTransition);
    fields.Required("elementToggleGroup", _elementToggleGroup);
    fields.Required("petGrid", _petGridListView);
}

void PagePetSelection::TransitInStarted() {
    ZorvalaPage::TransitInStarted();
    _elementToggleGroup->ToggleOnEvt.Add(this,
                                         [this](Element element, Ref<VantorToggle>) { OnFilterChanged(element); });
    _petGridListView->IconClickedEvt.Add(this, &PagePetSelection::OnPetClicked);
    _petGridListView->InfoClickedEvt.Add(this, &PagePetSelection::OnInfoClicked);
    Refresh();
}

void PagePetSelection::OnCreate() {
    _pets = OwnedPetsBestFirst();
    _closeButton->OnClick(this, &PagePetSelection::ClosePanel);
    if (_base) _base->OnClick(this, &PagePetSelection::ClosePanel);
    _panelTransition->TransitOutEndedEvt.Add(this, [this] { OnPanelClosedEvt(); });
}

// Rebuilds all cells for the current filter, measured against the opponent's element. Needs the
// pet list that OnCreate fills.
void PagePetSelection::Refresh() {
    const Element weak = BattleCombat::ElementThatIsWeakAgainst(Data().Data->Element());
    const Element effective = BattleCombat::ElementThatIsEffectiveAgainst(Data().Data->Element());

    std::vector<ImageModel<Ref<InstancePet>>> cells;
    for (const Ref<InstancePet>& pet : _pets) {
        if (_elementFilter != Element::None && pet->Element() != _elementFilter) continue;
        // These marks are set on the pet itself, not on the cell, so they are worked out anew for
        // each pet listed.
        pet->SetIsWeak(pet->Element() == weak);
        pet->SetIsEffective(pet->Element() == effective);
        // Compared by unique id, so two pets of one species are not both highlighted.
        const bool isSelected = _selectedPet && _selectedPet->Uid() == pet->Uid();
        cells.push_back(MakeRef<ImageScrollListModel<Ref<InstancePet>>>(pet, pet->IconAlignedAddress(),
                                                                        ImageType::Addressable, isSelected));
    }
    _petGridListView->SetData(std::move(cells));
}

int PagePetSelection::IndexOf(int petId) const {
    const auto& cells = _petGridListView->Data().DataList();
    // Searches the cells on show, not the full pet list, so the index fits the grid under the
    // current filter. With several pets of one species, the first cell wins.
    const auto found =
        std::ranges::find_if(cells, [&](const auto& cell) { return cell && cell->Data->PetId() == petId; });
    return found == cells.end() ? -1 : static_cast<int>(found - cells.begin());
}

void PagePetSelection::OnFilterChanged(Element element) {
    _elementFilter = element;
    Refresh();
}

void PagePetSelection::OnPetClicked(Ref<PetGridListItemView> cell) {
    if (!_canClick || !cell->Model) return;

    _selectedPet = cell->Model->Data;
    // Listeners hear of the choice before the panel starts to close, and so before
    // OnPanelClosedEvt.
    OnPetSelectedEvt(_selectedPet);
    Refresh();
    ClosePanel();
}

Task<> PagePetSelection::OnInfoClicked(Ref<PetGridListItemView> cell) {
    if (!_canClick || _detailOpened || !cell->Model) co_return;

    // Holds the flag until the detail page is removed, so further info clicks cannot open a second
    // one. The guard lowers it however the coroutine ends.
    const ScopeGuard opened = RaiseFlag(_detailOpened);
    co_await PageManager::WaitUntilPageIsRemoved(PagePetDetailLite::Open(cell->Model->Data, false));
}

}  // namespace Zorvala
