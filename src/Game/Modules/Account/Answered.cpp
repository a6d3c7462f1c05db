#include "Game/Modules/Account/Answered.h"

#include "Game/MainApp.h"

namespace Zorvala {

void LogUnreadableAnswer(const JsonException& error) {
    MainApp::LogWarning(error.what());
}

}  // namespace Zorvala
