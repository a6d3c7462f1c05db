/*
 * Small setters that let views write to parts without checking for each one themselves.
 */
#include "Game/Modules/Achievement/OptionalParts.h"

#include "Engine/Ui/Text.h"

namespace Zorvala {

void SetTextIfPresent(const Ref<Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

void SetActiveIfPresent(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

void SetAllActive(const std::vector<Ref<Node>>& nodes, bool active) {
    // An empty list counts as absent; each entry in it must be set.
    for (const Ref<Node>& node : nodes) node->SetActive(active);
}

}  // namespace Zorvala
