#pragma once

#include "Game/Common/Rewards/PageCollectResource.h"

namespace Zorvala {

/// The grid of rewards after a roll: it has no button, and closes itself.
class PageCollectResourceQuick : public PageCollectResource {
public:
    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;

private:
    int _closeDelay = 0;
};

}  // namespace Zorvala
