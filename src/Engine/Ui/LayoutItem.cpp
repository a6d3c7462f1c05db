/*
 * Reads the per-child settings that LayoutGroup::ItemOf consults; each of them may be left out.
 */
#include "Engine/Ui/LayoutItem.h"

namespace Zorvala {

ZORVALA_COMPONENT(LayoutItem);

void LayoutItem::DeclareFields(Fields& fields) {
    fields.Optional("flex", Flex);
    fields.Optional("ignore", Ignore);
    fields.Optional("autoWidth", AutoWidth);
    fields.Optional("autoHeight", AutoHeight);
}

}  // namespace Zorvala
