#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Schema/Enums.h"

namespace Zorvala {

class BaseAnimation;
class ElementToggleGroup;
class InstancePet;
class PetGridListItemView;
class PetGridListView;

/// Lets the player choose who fights the opponent, which is its parameter. The page stays open for the whole battle;
/// its panel comes and goes.
class PagePetSelection : public ZorvalaPage<ZorvalaPageParam<Ref<InstancePet>>> {
public:
    Task<> ShowPanel();
    void ClosePanel();

    /// None unless the pet's cell is in sight.
    Ref<PetGridListItemView> GetBattleTutorialPetRect(int petId) const;
    Task<> ScrollTo(int petId, float duration);

    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

    Event<Ref<InstancePet>> OnPetSelectedEvt;
    /// Once the panel has gone.
    Event<> OnPanelClosedEvt;

private:
    void OnCreate() override;

    void Refresh();
    /// Among the listed pets; -1 when it is not.
    int IndexOf(int petId) const;
    void OnFilterChanged(Element element);
    void OnPetClicked(Ref<PetGridListItemView> cell);
    Task<> OnInfoClicked(Ref<PetGridListItemView> cell);

    Ref<VantorButton> _closeButton;
    Ref<BaseAnimation> _panelTransition;
    Ref<ElementToggleGroup> _elementToggleGroup;
    Ref<PetGridListView> _petGridListView;

    Element _elementFilter = Element::None;
    std::vector<Ref<InstancePet>> _pets;
    Ref<InstancePet> _selectedPet;
    bool _canClick = false;
    bool _detailOpened = false;
};

}  // namespace Zorvala
