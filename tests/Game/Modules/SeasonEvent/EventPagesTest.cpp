#include "Engine/Ui/Text.h"
#include "Game/Modules/SeasonEvent/EventButtonView.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"
#include "Game/Modules/SeasonEvent/PageEventLeaderboard.h"
#include "Game/Server/DateTimeManager.h"
#include "Game/Util/StringUtil.h"
#include "Support/GameTest.h"

namespace Zorvala {
namespace {

using EventPagesTest = GameTest;

// The trophy chase runs a week at a time, from one Monday to the next.
TEST_F(EventPagesTest, TheLeaderboardCountsDownToTheEndOfTheWeekOnItsButtonAndItsPanel) {
    const auto untilMonday = [] {
        const DateTime now = DateTimeManager::Instance().GetServerTimestamp();
        const int daysSinceMonday = (static_cast<int>(now.DayOfWeek()) + 6) % 7;
        return StringUtil::GetShortForm(now.Date().AddDays(7 - daysSinceMonday) - now);
    };
    const Ref<Node> tile = game.FindButton("leaderboardEvent")->GetComponentInParent<EventButtonView>()->GetNode();
    EXPECT_EQ(tile->Find("time")->GetComponentInChildren<Text>()->Value(), untilMonday());

    game.Tap("leaderboardEvent");
    game.WaitForText("ENDS IN: " + untilMonday());

    // The next milestone's reward, which the panel's layout keeps hidden until there is one.
    const auto panel = game.WaitForPage<PageEvent>()->GetNode()->GetComponentInChildren<PageEventLeaderboard>();
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->GetNode()->Find("next")->IsActive());
}

}  // namespace
}  // namespace Zorvala
