#pragma once

#include "Game/Common/Rewards/CollectPage.h"
#include "Game/Common/Rewards/PageCollectResourceParam.h"

namespace Zorvala {

class CollectResourceAnimation;

/// Several received pets in a grid. The HUD's pause stays with whoever opened the page.
class PageCollectMultiplePet : public CollectPage<PageCollectResourceParam> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;
    Task<> TransitOutAsync() override;

private:
    Ref<CollectResourceAnimation> _resourceAnimation;
};

}  // namespace Zorvala
