/*
 * Registers a page that adds nothing to its mini game base.
 */
#include "Game/Modules/MiniGame/PageMiniGameFreeRoll.h"

namespace Zorvala {

ZORVALA_COMPONENT(PageMiniGameFreeRoll);

}  // namespace Zorvala
