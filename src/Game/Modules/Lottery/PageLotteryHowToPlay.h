/*
 * Declares a page that takes no parameter and holds just its close button.
 */
#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// The lottery's rules.
class PageLotteryHowToPlay : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<ZorvalaButton> _closeButton;
};

}  // namespace Zorvala
