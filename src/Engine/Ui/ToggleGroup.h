#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// Of the toggles inside its node at most one is on.
class ToggleGroup : public Component {
public:
    /// Whether a tap on the toggle that is on turns it off.
    bool AllowsSwitchOff() const { return _allowSwitchOff; }

    void DeclareFields(Fields& fields) override;

private:
    bool _allowSwitchOff = false;
};

}  // namespace Zorvala
