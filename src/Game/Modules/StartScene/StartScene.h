#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// The scene of the title page.
class StartScene : public Component {
protected:
    void Start() override;
};

}  // namespace Zorvala
