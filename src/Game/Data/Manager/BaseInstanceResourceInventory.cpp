#include "Game/Data/Manager/BaseInstanceResourceInventory.h"

#include "Game/MainApp.h"

namespace Zorvala {

void LogInventoryError(const std::string& inventory, const std::string& message) {
    MainApp::LogError(inventory, message);
}

}  // namespace Zorvala
