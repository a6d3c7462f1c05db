/*
 * Checks reading, writing and calendar arithmetic of DateTime. A value carries an instant together
 * with its zone offset: comparing looks at the instant, while text, dates and months follow the
 * offset. The tests therefore compare ISO text or offsets wherever the zone matters.
 */
#include "Base/DateTime.h"

#include <gtest/gtest.h>

namespace Zorvala {
namespace {

TEST(DateTime, ReadsIsoTextInAnyZoneAndKeepsTheZone) {
    // Each case holds the text, its ISO form in its own zone and the same instant in universal
    // time. Text without a zone counts as universal, digits past the millisecond are cut (.1234567
    // becomes .123), and 20:00 at -0330 is 23:30 universal.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"2024-02-29", "2024-02-29T00:00:00Z", "2024-02-29T00:00:00Z"},
        {"2024-02-29 23:59:59", "2024-02-29T23:59:59Z", "2024-02-29T23:59:59Z"},
        {"2024-03-01T01:30:00.1234567+08:00", "2024-03-01T01:30:00.123+08:00", "2024-02-29T17:30:00.123Z"},
        {"1969-12-31T20:00:00.5-0330", "1969-12-31T20:00:00.500-03:30", "1969-12-31T23:30:00.500Z"},
        {"2024-02-29T10:00:00+00:00", "2024-02-29T10:00:00Z", "2024-02-29T10:00:00Z"},
    };
    for (const auto& [text, iso, universal] : cases) {
        const DateTime time = DateTime::Parse(text).value();
        EXPECT_EQ(std::tuple(time.ToIso(), time.ToUniversalTime().ToIso()), std::tuple(iso, universal)) << text;
        // The offset needs its own check, since two times of the same instant are equal whatever
        // their zones.
        EXPECT_EQ(DateTime::Parse(time.ToIso())->Offset(), time.Offset()) << text;
    }
    // A 29 February outside a leap year, a one-digit month, a bare T, hour 24 and anything after
    // the zone are all refused.
    for (const char* text :
         {"", "2023-02-29", "2024-1-01", "2024-01-01T", "2024-01-01T24:00:00", "2024-01-01T10:00Zx"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
}

TEST(DateTime, KnowsTheCalendar) {
    const DateTime time = DateTime::FromUnixSeconds(1'706'715'900);
    EXPECT_EQ(time.ToString("ddd d MMMM yyyy 'at' h:mm tt"), "Wed 31 January 2024 at 3:45 PM");
    // February has no 31st, so the day is held to the month's last, the 29th in 2024.
    EXPECT_EQ(time.AddMonths(1).Date(), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime::MinValue(), DateTime(1, 1, 1));

    // From 31 January 15:45 to midnight on 2 February is 32 hours 15 minutes. Hours gives what is
    // left after whole days, 8 and not 32.
    const TimeSpan left = time.Date().AddDays(2) - time;
    EXPECT_EQ(std::tuple(left.Days(), left.Hours(), left.Minutes()), std::tuple(1, 8, 15));
}

TEST(DateTime, CountsItsCalendarAndClockInItsOwnZone) {
    // 31 January 23:30 in universal time is already 1 February in a zone eight hours ahead.
    const DateTime universal(2024, 1, 31, 23, 30);
    const DateTime ahead = universal.ToOffset(TimeSpan::FromHours(8));
    EXPECT_EQ(ahead, universal);
    EXPECT_EQ(ahead.ToString("ddd d MMM HH:mm"), "Thu 1 Feb 07:30");
    EXPECT_EQ(ahead.Date().ToIso(), "2024-02-01T00:00:00+08:00");
    // Midnight is that of the time's own zone: 07:30 leaves 16 hours 30 minutes, though the same
    // instant leaves only 30 minutes in universal time.
    EXPECT_EQ(ahead.Date().AddDays(1) - ahead, TimeSpan::FromMinutes(16 * 60 + 30));
    EXPECT_EQ(universal.Date().AddDays(1) - universal, TimeSpan::FromMinutes(30));
    EXPECT_EQ(ahead.AddMonths(1).ToIso(), "2024-03-01T07:30:00+08:00");
    EXPECT_EQ(universal.ToOffset(TimeSpan::FromHours(-5)).DayOfWeek(), DayOfWeek::Wednesday);
}

}  // namespace
}  // namespace Zorvala
