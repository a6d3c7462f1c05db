/*
 * Lights the first marks of the row up to the given level; zero lights none, a number beyond the
 * row lights all.
 */
#include "Game/Common/Pets/PetLevelView.h"

namespace Zorvala {

ZORVALA_COMPONENT(PetLevelView);

void PetLevelView::DeclareFields(Fields& fields) {
    fields.Required("levelHolders", _levelHolders);
}

void PetLevelView::SetLevel(int level) {
    for (int i = 0; i < std::ssize(_levelHolders); ++i) _levelHolders[i]->SetActive(i < level);
}

}  // namespace Zorvala
