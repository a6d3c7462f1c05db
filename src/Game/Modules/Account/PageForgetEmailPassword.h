#pragma once

#include <string>

#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

/// Tells the player to which address the new password was sent.
class PageForgetEmailPassword : public ZorvalaPage<ZorvalaPageParam<std::string>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    Ref<ZorvalaButton> _closeButton;
    Ref<Text> _messageLabel;
};

}  // namespace Zorvala
