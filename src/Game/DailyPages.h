#pragma once

namespace Zorvala {

/// Shows the daily login page, then the pop-up bundles, as far as each is unlocked.
void ShowDaily();

}  // namespace Zorvala
