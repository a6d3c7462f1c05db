#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// The boot scene's one component: it installs the configuration, starts the application and loads "SetupScene".
class ApplicationInitializer : public Component {
protected:
    void Start() override { InitAsync().Forget(); }

private:
    Task<> InitAsync();
    Task<> UpdateCatalogs();
};

}  // namespace Zorvala
