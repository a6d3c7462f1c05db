#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// Lies over everything while the machine rolls by itself. A touch anywhere stops it, also one that the screen's input
/// blocker takes while a ball is shot, a reward flies or a page comes in.
class PageAutoRollBlocker : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void BlockerClicked();
    /// A tap that something above the page took.
    void TappedElsewhere(Vec2 screenPoint);

    Ref<VantorButton> _button;
};

}  // namespace Zorvala
