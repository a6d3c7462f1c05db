/*
 * Checks how a season is worked out from an event's two date texts and a given moment. Each test
 * writes its dates into event 1 of the loaded database, then compares the season that comes back
 * with the expected start and end. The fixture loads the database before and after each test, so
 * edited dates do not reach the next one.
 */
#include "Schema/EventSeason.h"

#include <gtest/gtest.h>

#include "Schema/Database/Database.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/TestDatabase.h"

namespace Zorvala {
namespace {

class EventSeasonTest : public testing::Test {
protected:
    EventSeasonTest() { LoadTestDatabase(); }
    ~EventSeasonTest() override { LoadTestDatabase(); }

    // Turns the season into a pair of dates, which compares by value, with nullopt for no season.
    static std::optional<std::pair<DateTime, DateTime>> SeasonAt(const DEvent& event, DateTime now) {
        const auto season = EventSeason::At(event, now);
        return season ? std::optional(std::pair(season->Start, season->End)) : std::nullopt;
    }
};

TEST_F(EventSeasonTest, AnEventComesBackSeasonAfterSeasonAsLongAsItsFirst) {
    const DEvent& event = *DEvent::GetEntityByKeyEventPK(1);
    Database::SetValue(&event, "SStartDate", std::string("1/1/2024 12:00:00 AM"));
    // Dates are day first, so the first season runs 14 days, from 1 to 15 January. The end is
    // exclusive: midnight on the 15th already belongs to the second season. By noon on 4 March
    // 2026, 793 whole days have passed, which is 56 full seasons or 784 days, so that season
    // starts on 23 February.
    Database::SetValue(&event, "SEndDate", std::string("15/1/2024 12:00:00 AM"));
    const struct {
        DateTime Now;
        std::optional<std::pair<DateTime, DateTime>> Season;
    } cases[] = {
        {DateTime(2023, 12, 31, 23, 59), std::nullopt},
        {DateTime(2024, 1, 1), std::pair(DateTime(2024, 1, 1), DateTime(2024, 1, 15))},
        {DateTime(2024, 1, 14, 23, 59), std::pair(DateTime(2024, 1, 1), DateTime(2024, 1, 15))},
        {DateTime(2024, 1, 15), std::pair(DateTime(2024, 1, 15), DateTime(2024, 1, 29))},
        {DateTime(2026, 3, 4, 12), std::pair(DateTime(2026, 2, 23), DateTime(2026, 3, 9))},
    };
    for (const auto& [now, season] : cases) EXPECT_EQ(SeasonAt(event, now), season) << now.ToIso();
}

TEST_F(EventSeasonTest, WithoutTwoDatesInOrderThereIsOneSeasonOpenWhereADateIsMissing) {
    const DEvent& event = *DEvent::GetEntityByKeyEventPK(1);
    Database::SetValue(&event, "SStartDate", std::string());
    Database::SetValue(&event, "SEndDate", std::string("15/1/2024 12:00:00 AM"));
    EXPECT_EQ(SeasonAt(event, DateTime(2020, 1, 1)), std::pair(DateTime::MinValue(), DateTime(2024, 1, 15)));
    EXPECT_EQ(SeasonAt(event, DateTime(2024, 1, 15)), std::nullopt);

    // An end before its start gives no season, even for a moment after both dates.
    Database::SetValue(&event, "SStartDate", std::string("15/1/2024 12:00:00 AM"));
    Database::SetValue(&event, "SEndDate", std::string("1/1/2024 12:00:00 AM"));
    EXPECT_EQ(SeasonAt(event, DateTime(2024, 1, 20)), std::nullopt);
}

}  // namespace
}  // namespace Zorvala
