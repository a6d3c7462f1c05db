/*
 * Binds a resource icon and the highlight node that SetHighlight switches on and off, both of them
 * required fields.
 */
#include "Game/Modules/MiniGame/MatchThree/LightUpResourceIconView.h"

#include "Game/Common/Views/ZorvalaResourceIconView.h"

namespace Zorvala {

ZORVALA_COMPONENT(LightUpResourceIconView);

void LightUpResourceIconView::DeclareFields(Fields& fields) {
    fields.Required("resourceIcon", ResourceIcon);
    fields.Required("highlight", Highlight);
}

}  // namespace Zorvala
