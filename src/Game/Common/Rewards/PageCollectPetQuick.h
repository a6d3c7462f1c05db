#pragma once

#include "Game/Common/Rewards/ReceivedPetPage.h"

namespace Zorvala {

/// A received pet that the player knows already: it has no button, and closes itself.
class PageCollectPetQuick : public ReceivedPetPage {
public:
    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;
    Task<> TransitOutAsync() override;

private:
    // In milliseconds: how long the page stays, and how long it then lets the stars fly.
    int _claimDelay = 0;
    int _closeDelay = 0;
};

}  // namespace Zorvala
