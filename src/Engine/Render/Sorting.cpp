/*
 * Feeds the layout's values into the draw state that the scene walk sorts by.
 */
#include "Engine/Render/Sorting.h"

namespace Zorvala {

ZORVALA_COMPONENT(Sorting);

void Sorting::DeclareFields(Fields& fields) {
    fields.Optional("order", Order);
    fields.Optional("layer", Layer);
    fields.Optional("group", IsGroup);
}

void Sorting::Affect(DrawState& state, const View& view) const {
    state.Order = Order.value_or(state.Order);
    if (Layer) state.Layer = *Layer;
    // Unlike the two above, overwritten even when the layout leaves it out.
    state.IsSortedAsOne = IsGroup;
}

}  // namespace Zorvala
