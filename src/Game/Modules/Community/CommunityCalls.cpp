/*
 * Turns a server time into an age label, and copies a player's uid to the clipboard with a short
 * notice.
 */
#include "Game/Modules/Community/CommunityCalls.h"

#include "Game/MainAppDialogues.h"
#include "Game/Server/DateTimeManager.h"
#include "Game/Util/StringUtil.h"
#include "Platform/Window/Display.h"

namespace Zorvala {

std::string TimeAgo(std::optional<DateTime> time) {
    if (!time) return "";
    // A time ahead of the server's clock would give a negative span, so it is raised to zero.
    return StringUtil::GetShortForm(std::max(DateTimeManager::Instance().GetServerTimestamp() - *time, TimeSpan())) +
           " ago";
}

void CopyPlayerId(const std::string& uid) {
    constexpr int kNoticeMilliseconds = 1000;
    World::Get<Display>().SetClipboardText(uid);
    MainAppDialogues::ShowGenericDialogue("Copied to clipboard", uid,
                                          {.AutoClose = true, .AutoCloseDelay = kNoticeMilliseconds});
}

}  // namespace Zorvala
