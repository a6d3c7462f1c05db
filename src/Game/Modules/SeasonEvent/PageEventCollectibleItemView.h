#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class DEventMilestone;
class VantorImage;

/// One treasure of a collectible event: an outline until it has been collected.
class PageEventCollectibleItemView : public Component {
public:
    void SetIcon(const DEventMilestone* milestone);
    void SetIconActive(bool collected);
    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _activeItemIcon, _itemIconOutline;
};

}  // namespace Zorvala
