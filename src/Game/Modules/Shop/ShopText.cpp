#include "Game/Modules/Shop/ShopText.h"

#include "Game/MainApp.h"
#include "Game/Server/DateTimeManager.h"
#include "Game/Util/StringUtil.h"

namespace Zorvala {

std::string TimeLeftText(std::optional<DateTime> until) {
    if (!until) return {};
    return StringUtil::GetShortForm(DateTimeManager::Instance().TimeUntil(*until));
}

void ShowNotEnoughResource() {
    MainApp::Instance().ShowGenericDialogue("Error", "Does not have enough resource", "Okay");
}

}  // namespace Zorvala
