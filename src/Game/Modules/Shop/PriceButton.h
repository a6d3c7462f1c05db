#pragma once

#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Data/InstanceResource.h"

namespace Zorvala {

class ZorvalaResourceIconView;

/// Writes a price on a buy button, which has a cost icon among its children.
namespace PriceButton {

void ShowLabel(ZorvalaButton& button, const std::string& label);

/// The first resource of the cost, or "Free". Gives the cost icon.
Ref<ZorvalaResourceIconView> ShowCost(ZorvalaButton& button, const ResourceList& cost);

/// Also greys the button and drops its click callbacks.
void ShowSoldOut(ZorvalaButton& button);

}  // namespace PriceButton

}  // namespace Zorvala
