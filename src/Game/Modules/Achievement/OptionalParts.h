#pragma once

#include <string>
#include <vector>
#include "Engine/Core/Ref.h"

namespace Zorvala {

class Node;
class Text;

// For views whose layouts may leave parts out: each of these does nothing without its part.

void SetTextIfPresent(const Ref<Text>& label, const std::string& text);
void SetActiveIfPresent(const Ref<Node>& node, bool active);
void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active);

}  // namespace Zorvala
