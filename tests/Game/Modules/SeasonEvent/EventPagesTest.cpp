#include "Engine/Ui/ScrollView.h"
#include "Engine/Ui/Text.h"
#include "Game/Modules/SeasonEvent/EventButtonView.h"
#include "Game/Modules/SeasonEvent/PageEvent.h"
#include "Game/Modules/SeasonEvent/PageEventCollectible.h"
#include "Game/Modules/SeasonEvent/PageEventCollectibleItemView.h"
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

// Centring measures the item within the row, so it brings the item to the middle wherever the row stands, and stops at
// the row's ends.
TEST_F(EventPagesTest, CentringOnACollectibleBringsItToTheMiddleWhereverTheRowStands) {
    game.Tap("collectibleEvent");
    const auto panel = game.WaitForPage<PageEvent>()->GetNode()->GetComponentInChildren<PageEventCollectible>();
    ASSERT_TRUE(panel);
    game.Settle();
    const auto row = panel->GetNode()->Find("items")->GetComponent<ScrollView>();
    const auto items = row->Content()->GetComponentsInChildren<PageEventCollectibleItemView>();
    ASSERT_GE(items.size(), 5u);
    const float farthest = row->Content()->Size().X - row->ViewportLength();
    ASSERT_GT(farthest, 0);
    const auto middle = [](const Ref<Node>& node) { return node->WorldRect().Center().X; };

    for (const float from : {0.f, farthest / 2, farthest}) {
        SCOPED_TRACE(from);
        row->SetOffset(from);
        game.Frames(1);
        panel->CenterOnItem(items[2]->GetNode());
        game.Frames(1);
        EXPECT_NEAR(middle(items[2]->GetNode()), middle(row->GetNode()), 1);
    }
    panel->CenterOnItem(items.front()->GetNode());
    EXPECT_EQ(row->Offset(), 0);
    panel->CenterOnItem(items.back()->GetNode());
    EXPECT_EQ(row->Offset(), farthest);
}

}  // namespace
}  // namespace Zorvala
