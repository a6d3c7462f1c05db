#pragma once

#include "Game/Common/Lists/VantorGridListView.h"
#include "Game/Common/Views/PetGridListItemView.h"

namespace Zorvala {

/// A grid of pets, each with a button for its details.
class PetGridListView : public VantorGridListView<ImageModel<Ref<InstancePet>>, PetGridListItemView> {
public:
    void OnInfoClicked(const Ref<PetGridListItemView>& cell) { InfoClickedEvt(cell); }

    Event<Ref<PetGridListItemView>> InfoClickedEvt;

protected:
    void CellViewCreated(const Ref<PetGridListItemView>& cell) override;
};

}  // namespace Zorvala
