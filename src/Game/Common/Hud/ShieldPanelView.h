#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class Sprite;

/// One mark for each shield held, over a picture of as many sockets as may be held.
class ShieldPanelView : public Component {
public:
    void SetShieldCount(int shieldCount);
    /// A cap beyond the pictures shows the last of them.
    void SetShieldCap(int shieldCap);

    void DeclareFields(Fields& fields) override;

private:
    std::vector<Ref<Node>> _shields;
    std::vector<Ref<Sprite>> _shieldCap;
    Ref<Image> _capVisual;
};

}  // namespace Zorvala
