/*
 * Checks the text written for a star milestone bonus of a given kind and value, and that a kind
 * outside the known ones throws.
 */
#include <gtest/gtest.h>
#include "Game/Modules/StarMilestone/StarMilestoneInfoView.h"

namespace Zorvala {

TEST(StarMilestoneInfoView, WritesEachKindOfBonusInItsOwnUnit) {
    using enum StarMilestoneType;
    // The spin weight counts tenths of a percent: 25 gives 2.5 and 30 gives 3, without a trailing
    // .0. The lottery unlock shows no amount, so its 5 gives an empty text.
    const std::tuple<StarMilestoneType, int, const char*> cases[] = {{UnlockLottery, 5, ""},
                                                                     {IncreaseGachaponTicketCap, 10, "+10"},
                                                                     {IncreaseCatchRate, 3, "+3%"},
                                                                     {IncreaseMinigameSpinWeight, 25, "+2.5%"},
                                                                     {IncreaseMinigameSpinWeight, 30, "+3%"},
                                                                     {ReduceRepairCost, 15, "-15%"}};
    for (const auto& [type, value, text] : cases) EXPECT_EQ(StarMilestoneInfoView::GetValueStr(type, value), text);
    EXPECT_THROW(StarMilestoneInfoView::GetValueStr(static_cast<StarMilestoneType>(28), 1), std::out_of_range);
}

}  // namespace Zorvala
