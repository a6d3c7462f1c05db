/*
 * Forwards an inventory's error to the game log with its name.
 */
#include "Game/Data/Manager/BaseInstanceResourceInventory.h"

#include "Game/MainAppLog.h"

namespace Zorvala {

void LogInventoryError(const std::string& inventory, const std::string& message) {
    MainAppLog::LogError(inventory, message);
}

}  // namespace Zorvala
