#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// Says that the battle is lost. Its parameter is what the home button does.
class PageBattleDefeated : public ZorvalaPage<ZorvalaPageParam<Callback<>>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void HomeClicked();

    Ref<ZorvalaButton> _homeButton;
    bool _homeClicked = false;
};

}  // namespace Zorvala
