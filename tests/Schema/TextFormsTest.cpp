/*
 * Pins down the small text forms used in table cells: resources, pools, groups and dates. Each
 * test pairs texts that must parse with near misses that must give no value.
 */
#include <gtest/gtest.h>

#include "Schema/DateText.h"
#include "Schema/PoolText.h"
#include "Schema/ResourceText.h"

namespace Zorvala {
namespace {

TEST(TextFormsTest, AResourceIsExactlyThreeIntegersOf32Bits) {
    // Spaces around a field and a leading plus are accepted.
    EXPECT_EQ(ResourceText::Parse(" 3 : +101 : -10 "), (ResourceAmount{ResourceType::PetShard, 101, -10}));
    for (const char* text : {"", "1:1", "1:1:5:", "1::3", "1:1:2147483648", "1:1:1.5", "Item:1:1"}) {
        EXPECT_FALSE(ResourceText::Parse(text)) << text;
    }
    // Formatting takes an amount beyond 32 bits, though parsing refuses the same number.
    EXPECT_EQ(ResourceText::Format({ResourceType::Item, 1, 2147483648}), "1:1:2147483648");
    // Reading a joined list drops the empty and the malformed piece and keeps the order of the
    // rest.
    EXPECT_EQ(ResourceText::Join(ResourceText::ParseJoined("1:1:5||x|3:2:1")), "1:1:5|3:2:1");
}

TEST(TextFormsTest, APoolHasFourFieldsAndAGroupThree) {
    const auto pool = PoolText::Parse("7:0.5:1:3").value();
    EXPECT_EQ(std::tuple(pool.PoolId, pool.Weight, pool.MinPull, pool.MaxPull), std::tuple(7, 0.5, 1, 3));
    for (const char* text : {"", "1:50:1", "1:50:1:3:4", "1:half:1:3"}) EXPECT_FALSE(PoolText::Parse(text)) << text;
    EXPECT_EQ(GroupText::Parse("1:12:70").value().GroupId, 12);
    EXPECT_FALSE(GroupText::Parse("1:12"));
}

TEST(TextFormsTest, ADateIsDayFirstOnTheTwelveHourClock) {
    EXPECT_EQ(ParseDateText("5/3/2025 3:30:00 PM"), DateTime(2025, 3, 5, 15, 30));
    // Twelve AM is hour 0, while twelve PM stays 12.
    EXPECT_EQ(ParseDateText("31/12/2025 12:05:09 AM"), DateTime(2025, 12, 31, 0, 5, 9));
    EXPECT_EQ(ParseDateText("1/1/2025 12:00:00 PM"), DateTime(2025, 1, 1, 12));
    for (const char* text : {"", "30/2/2025 1:00:00 AM", "5/3/2025 15:30:00 PM", "2025-03-05"}) {
        EXPECT_FALSE(ParseDateText(text)) << text;
    }
}

}  // namespace
}  // namespace Zorvala
