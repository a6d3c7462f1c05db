/*
 * Sets a holder's root and index first, so that an overridden CollectViews finds both.
 */
#include "Engine/Ui/ItemHolder.h"

#include "Engine/Layout/Layouts.h"

namespace Zorvala {

void ItemHolder::Init(const Ref<Node>& prototype, const Ref<Node>& parent, int itemIndex) {
    Root = prototype ? Clone(prototype, parent) : Node::Create("Item", parent);
    ItemIndex = itemIndex;
    CollectViews();
}

}  // namespace Zorvala
