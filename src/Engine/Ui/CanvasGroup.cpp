/*
 * Passes a group's opacity and grey on through the draw state.
 */
#include "Engine/Ui/CanvasGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(CanvasGroup);

void CanvasGroup::DeclareFields(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("grey", _grey);
    fields.Optional("interactable", _interactable);
    fields.Optional("blocksRaycasts", _blocksRaycasts);
}

void CanvasGroup::Affect(DrawState& state, const View& view) const {
    // Opacities multiply, so 0.5 inside 0.5 gives 0.25, whereas the strongest grey wins.
    state.Opacity *= Clamp01(_alpha);
    state.Grey = std::max(state.Grey, _grey);
}

}  // namespace Zorvala
