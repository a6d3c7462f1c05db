#include <gtest/gtest.h>

#include "Backend/BackendTest.h"

namespace Zorvala::Backend {
namespace {

using QuestsTest = BackendTest;

// The day's login task is done at once; the daily chest moves on only as tasks are claimed, as the tasks page counts.
TEST_F(QuestsTest, TheDailyChestCountsTheTasksClaimedToday) {
    const auto chest = [&] { return me.Self().Quests->Find("12")->P; };
    ASSERT_GE(me.Self().Quests->Find("1")->P, 1);
    EXPECT_EQ(chest(), 0);
    ASSERT_TRUE(me.Accepted("PUT /achievement/1"));
    EXPECT_EQ(chest(), 1);
    now = now.Date().AddDays(1);
    EXPECT_EQ(chest(), 0);
}

}  // namespace
}  // namespace Zorvala::Backend
