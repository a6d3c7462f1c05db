#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;

/// Drops a copy of a bought item's picture to the foot of the exchange shop.
class ShopExchangeAnimation : public Component {
public:
    Task<> DoAnimationAsync(Ref<Image> source);
    void DoAnimation(const Ref<Image>& source) { DoAnimationAsync(source).Forget(); }

    void DeclareFields(Fields& fields) override;

    Ref<Node> TakeItemPosition;
};

}  // namespace Zorvala
