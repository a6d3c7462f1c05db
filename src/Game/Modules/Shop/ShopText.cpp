/*
 * Turns an optional end time into a short text of the time left, and shows a fixed dialogue when a
 * resource falls short.
 */
#include "Game/Modules/Shop/ShopText.h"

#include "Game/MainAppDialogues.h"
#include "Game/Server/DateTimeManager.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {

std::string TimeLeftText(std::optional<DateTime> until) {
    if (!until) return {};
    return StringUtil::GetShortForm(DateTimeManager::Instance().TimeUntil(*until));
}

void ShowNotEnoughResource() {
    MainAppDialogues::ShowGenericDialogue("Error", "Does not have enough resource", "Okay");
}

}  // namespace Zorvala
