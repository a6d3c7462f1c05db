/*
 * Claims the first daily calendar from the lobby menu, then presses the same button again as soon
 * as the second calendar's name is on the page. The second claim has to register and the page has
 * to go on from there.
 */
#include "Engine/Ui/Text.h"
#include "Game/Common/Ui/ZorvalaButton.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceCalendar.h"
#include "Game/Modules/Progression/CalendarManager.h"
#include "Game/Modules/Progression/PageDailyLogins.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

class DailyLoginsTest : public GameTest {};

// The next calendar takes its claim while it is still coming in.
TEST_F(DailyLoginsTest, APressWhileTheNextCalendarComesInClaimsIt) {
    const auto calendars = CalendarManager::Instance().GetCalendars();
    ASSERT_GE(calendars.size(), 2u);
    // If the second calendar were already claimed, the later wait for its claim would pass without
    // the press doing anything.
    ASSERT_FALSE(calendars[1]->ClaimedToday());
    game.Tap("menu");
    game.Tap("daily");
    const Ref<Node> page = game.WaitForPage("PageDailyLogins")->PageObject();
    game.Tap("collect");

    const auto shows = [&](const std::string& words) {
        for (const auto& text : page->GetComponentsInChildren<Text>()) {
            if (text->Value() == words) return true;
        }
        return false;
    };
    game.Until("the next calendar", [&] { return shows(calendars[1]->CalendarNameKey()); });
    page->Find("collect")->GetComponent<ZorvalaButton>()->ClickAsync();
    game.Until("its claim", [&] { return calendars[1]->ClaimedToday(); }, 3);
    // Either ending counts: the page has closed, or it already shows the last calendar.
    game.Until("the page to move on",
               [&] { return !game.IsOpen("PageDailyLogins") || shows(calendars.back()->CalendarNameKey()); });
    PageManager::Instance().CloseAllPagesUntilLobby();
    game.Settle();
}

}  // namespace
}  // namespace Zorvala
