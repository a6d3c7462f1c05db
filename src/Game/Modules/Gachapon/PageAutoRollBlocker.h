#pragma once

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// Lies over everything while the machine rolls by itself. A touch anywhere stops it.
class PageAutoRollBlocker : public ZorvalaPage<> {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override { _button->OnClick(this, &PageAutoRollBlocker::BlockerClicked); }
    void BlockerClicked();

    Ref<VantorButton> _button;
};

}  // namespace Zorvala
