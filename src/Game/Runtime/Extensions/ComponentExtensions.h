#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// The component of class T on the node, added when it has none.
template <class T>
Ref<T> FGetComp(const Ref<Node>& node) {
    return node->GetOrAddComponent<T>();
}

template <class T>
Ref<T> FGetComp(const Component& sibling) {
    return FGetComp<T>(sibling.GetNode());
}

}  // namespace Zorvala
