/*
 * Writes the warning for Answered, whose template header thus needs no log include.
 */
#include "Game/Modules/Account/Answered.h"

#include "Game/MainAppLog.h"

namespace Zorvala {

void LogUnreadableAnswer(const JsonException& error) {
    MainAppLog::LogWarning(error.what());
}

}  // namespace Zorvala
