#pragma once

#include "Engine/Layout/Blueprint.h"

namespace Zorvala {

/// Whether an attribute of that name belongs to the node itself and not to its component.
bool IsNodeField(std::string_view name);

/// Works a node's rectangle and transform out from its attributes. Throws LayoutError.
void ReadNodeFields(Blueprint& blueprint);

}  // namespace Zorvala
