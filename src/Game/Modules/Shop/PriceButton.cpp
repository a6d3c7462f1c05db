/*
 * Switches a buy button between a text and a cost icon. ShowLabel shows one and hides the other,
 * depending on whether the label is empty, and the other functions go through it.
 */
#include "Game/Modules/Shop/PriceButton.h"

#include "Engine/Ui/Text.h"
#include "Game/Common/Views/ZorvalaResourceIconView.h"

namespace Zorvala {

namespace {

Ref<ZorvalaResourceIconView> CostIcon(ZorvalaButton& button) {
    return button.GetNode()->GetComponentInChildren<ZorvalaResourceIconView>(true);
}

}  // namespace

void PriceButton::ShowLabel(ZorvalaButton& button, const std::string& label) {
    button.SetLabel(label);
    button.Label()->SetActive(!label.empty());
    CostIcon(button)->SetActive(label.empty());
}

Ref<ZorvalaResourceIconView> PriceButton::ShowCost(ZorvalaButton& button, const ResourceList& cost) {
    ShowLabel(button, cost.empty() ? "Free" : "");
    // The icon is returned even for "Free", when it is hidden, so a caller can colour it without
    // checking.
    const auto icon = CostIcon(button);
    if (!cost.empty()) icon->SetUi(cost.front());
    return icon;
}

void PriceButton::ShowSoldOut(ZorvalaButton& button) {
    ShowLabel(button, "Sold Out");
    button.SetDisabled(true);
    button.ClearOnClick();
}

}  // namespace Zorvala
