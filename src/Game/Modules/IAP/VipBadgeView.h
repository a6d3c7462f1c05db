#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class ZorvalaResourceIconView;

/// The VIP points that come with a bundle.
class VipBadgeView : public Component {
public:
    void SetVipPoints(int amount);

    void DeclareFields(Fields& fields) override;

private:
    Ref<ZorvalaResourceIconView> _iconView;
};

}  // namespace Zorvala
