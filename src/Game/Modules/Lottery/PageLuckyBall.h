#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class LuckyBallCardViewPool;

/// The player's lucky balls in the draw whose id it takes.
class PageLuckyBall : public ZorvalaPage<ZorvalaPageParam<int>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<LuckyBallCardViewPool> _ballCardViewPool;
    Ref<ZorvalaButton> _closeButton;
    Ref<Node> _emptyNote;
};

}  // namespace Zorvala
