#pragma once

#include "Backend/Routes/Router.h"

namespace Zorvala::Backend {

/// The gateway and the account API.
void AddAccountRoutes(Router& router);
/// The game node.
void AddGameRoutes(Router& router);
/// What needs no token: the probe, the assets, the web pages and the stand-in for the generative service.
void AddPublicRoutes(Router& router);

}  // namespace Zorvala::Backend
