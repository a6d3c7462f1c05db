#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// The logo at start-up. It leaves as soon as it has played in.
class PageSplash : public ZorvalaPage<> {
public:
    void TransitInEnded() override;
};

}  // namespace Zorvala
