#include "Base/DateTime.h"

#include <gtest/gtest.h>

namespace Zorvala {
namespace {

TEST(DateTime, ReadsIsoTextInAnyZone) {
    const std::pair<const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00Z"},
        {"2024-02-29 23:59:59", "2024-02-29T23:59:59Z"},
        {"2024-03-01T01:30:00.1234567+08:00", "2024-02-29T17:30:00.123Z"},
        {"1969-12-31T20:00:00.5-0330", "1969-12-31T23:30:00.500Z"},
    };
    for (const auto& [text, iso] : cases) EXPECT_EQ(DateTime::Parse(text).value().ToIso(), iso);
    for (const char* text :
         {"", "2023-02-29", "2024-1-01", "2024-01-01T", "2024-01-01T24:00:00", "2024-01-01T10:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime time = DateTime::FromUnixSeconds(1'706'715'900);
    EXPECT_EQ(time.ToString("ddd d MMMM yyyy 'at' h:mm tt"), "Wed 31 January 2024 at 3:45 PM");
    EXPECT_EQ(time.AddMonths(1).Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::MinValue(), DateTime(1, 1, 1));

    const TimeSpan left = time.Date().AddDays(2) - time;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes()), std::tuple(1, 8, 15));
}

}  // namespace
}  // namespace Zorvala
