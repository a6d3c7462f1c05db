#pragma once

#include "Game/Common/Lists/ImageScrollListModel.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class InstancePet;
class PetGridListItemView;
class PetGridListView;
class SBattle;
class ZorvalaButton;

/// Lists the wild pets of the stage; a tap starts the battle against one.
class PagePetSpotted : public ZorvalaPage<> {
public:
    Task<> TransitInAsync() override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void RefreshList();
    void PetGridListViewOnIconClickedEvt(const Ref<PetGridListItemView>& cell);

    Ref<ZorvalaButton> _closeButton;
    Ref<PetGridListView> _petGridListView;

    std::vector<Ref<SBattle>> _battles;
    /// The cells shown.
    std::vector<ImageModel<Ref<InstancePet>>> _displayedPets;
};

}  // namespace Zorvala
