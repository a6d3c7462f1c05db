/*
 * Checks what the passing of time does to a player's limits, calendars, offers, events, mail and
 * visits, and who may see or change rankings and friendships. The time tests prepare a state, set
 * the shared clock forward and look at the next answer: no separate call runs the upkeep, so a
 * request has to come after the clock moves before its effects can be seen. Several compare
 * against a value read earlier, which must therefore be taken before the clock is moved.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Backend/BackendTest.h"
#include "Backend/Staging.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DEventLeaderboard.h"
#include "Schema/Tables/DGlobalConfig.h"

namespace Zorvala::Backend {
namespace {

using Links = std::vector<SFriendBase>;
using Mails = std::vector<SInbox>;

class UpkeepTest : public BackendTest {
protected:
    // The fixture is built anew for each test, so each has its own seasoned player in place of the
    // one that BackendTest provides.
    UpkeepTest() { me = Client(server, CreateSeasonedPlayer(server)); }

    // Only mail made at this very moment counts, so an older one with the same title is not
    // mistaken for it. Call this before the clock moves on.
    std::optional<SInbox> MailTitled(const std::string& title) {
        for (const SInbox& mail : me.Get<Mails>("GET /inbox/mail")) {
            if (mail.Title == title && mail.CreatedAt == now) return mail;
        }
        return std::nullopt;
    }
    /// How often the request is accepted in a row.
    int TimesAccepted(const std::string& route) {
        // The accepted requests take effect, so this uses the limit up for the period. The bound
        // of 50 ends the loop for a route without a limit.
        int times = 0;
        while (times < 50 && me.Accepted(route)) ++times;
        return times;
    }
};

TEST_F(UpkeepTest, LimitsComeBackWithTheirPeriod) {
    struct Limit {
        const char* Route;
        int Today, Tomorrow, NextWeek;
    };
    // The row 2, 0, 2 is used up on the first day, still empty on the next and full again in the
    // new week; 1, 0, 0 does not come back within the test.
    const Limit limits[] = {{"PUT /achievement/1", 1, 1, 1},
                            {"PUT /achievement/1011", 1, 0, 0},
                            {"PUT /calendar/1/claim", 1, 1, 1},
                            {"PUT /bundle/201/1/purchase", 1, 1, 1},
                            {"PUT /bundle/211/1/purchase", 2, 0, 2},
                            {"PUT /bundle/221/1/purchase", 1, 0, 0},
                            {"PUT /bundle/130/1/purchase", 1, 1, 1},
                            {"PUT /dungeon/1/level/1/type/Key/sweep", 2, 2, 2},
                            {"PUT /dungeon/1/level/1/type/Ad/sweep", 2, 2, 2},
                            {"PUT /lottery/gachapon/1000000/useAd/True/roll", 3, 3, 3}};
    // Each pass picks its column through the member pointer and then moves to midnight, one day
    // and then four days on. The order matters, as each pass spends what the next expects to find
    // gone or restored.
    for (const auto& [period, days] : {std::pair{&Limit::Today, 1}, {&Limit::Tomorrow, 4}, {&Limit::NextWeek, 0}}) {
        for (const Limit& limit : limits) {
            EXPECT_EQ(TimesAccepted(limit.Route), limit.*period) << limit.Route << " at " << now.ToIso();
        }
        now = now.Date().AddDays(days);
    }
}

TEST_F(UpkeepTest, TheDailyCalendarStartsAgainAndTheEventCalendarEnds) {
    // Both calendars stand claimed at reward 7, so the only difference after three days is how
    // each one goes on.
    me.Edit([](Play& play) { play.Me.Calendars = {{1, {true, 7}}, {2, {true, 7}}}; });
    now = now.AddDays(3);
    EXPECT_EQ(ToJson(me.Self().Calendar->Progress),
              R"({"1":{"IsClaimed":false,"CurrentRewardId":1},"2":{"IsClaimed":true,"CurrentRewardId":7}})");
}

TEST_F(UpkeepTest, ExchangeOffersSellOutAndAreRestockedUnderTheSameUids) {
    // Tickets in plenty, so that the offer's stock alone stops the buying.
    me.Edit([](Play& play) { Staging::SetItem(play, ItemType::ShopExchangeTicket, 100'000); });
    const SShopItem offer = me.Get<SShop>("GET /shop/item").ShopItems.at(0);
    const std::string buy = "PUT /shop/item/" + offer.Uid + "/uid";
    EXPECT_EQ(TimesAccepted(buy), offer.Quantity);
    // The route still holds the old uid, so one accepted purchase shows both the new stock and the
    // unchanged uid.
    now = now.AddDays(1);
    EXPECT_TRUE(me.Accepted(buy));
}

TEST_F(UpkeepTest, TheWeekEndsWithTheLeaderboardsPrizesAndTheDraw) {
    const int lotteryId = me.Get<SLotteryEvent>("GET /lottery/event").CurrentLottery->LotteryId;
    me.Edit([&](Play& play) {
        // Points for event 2, enough for the prize that its leaderboard mails when the week ends.
        Staging::Give(play, "17:2:100000");
        play.Me.LuckyBalls.clear();
        // Ten balls, 0000 to 0009, end in each digit once, so one of them shares its last digit
        // with whatever number is drawn.
        for (int number = 0; number < 10; ++number) {
            play.Me.LuckyBalls.push_back({{play.NewUid()}, lotteryId, fmt::format("{:04}", number)});
        }
    });
    now = DateTime(2026, 3, 9);

    EXPECT_EQ(MailTitled("Trophy Chase").value().Rewards, DEventLeaderboard::FindEntity()->RRewards());
    EXPECT_EQ(me.Self().EventMilestonePoints->at("2"), 0);
    const SLotteryEvent lottery = me.Get<SLotteryEvent>("GET /lottery/event");
    EXPECT_EQ(lottery.CurrentLottery->LotteryId, lotteryId + 1);
    EXPECT_EQ(lottery.CurrentLottery->ExpiredAt, DateTime(2026, 3, 16));
    const int64_t prize = ResourceText::Parse(MailTitled("You won the lottery!").value().Rewards)->Quantity;
    EXPECT_EQ(std::ranges::count(lottery.PreviousLotteryResult->Winners, prize, &SLuckyWinner::WinningsPerWinner), 1);
}

TEST_F(UpkeepTest, EachPrizeOfTheDrawIsItsShareOfThePoolToTheGold) {
    // An uneven amount per roll leaves a pool that the shares do not divide evenly; the assertion
    // on pool % 100 makes sure of that.
    Database::SetValue(DGlobalConfig::GetEntityByKeyConfigType(GlobalConfigType::LotteryGoldPerRoll), "SValue",
                       std::string("2599"));
    ASSERT_TRUE(me.Accepted("PUT /lottery/gachapon/1000000/useAd/True/roll"));
    now = DateTime(2026, 3, 9);

    const SLotteryResult draw = me.Get<SLotteryEvent>("GET /lottery/event").PreviousLotteryResult.value();
    const int64_t pool = draw.Lottery->TotalGold;
    ASSERT_NE(pool % 100, 0);
    const int shares[] = {50, 25, 15, 10};
    for (size_t tier = 0; tier < std::size(shares); ++tier) {
        // Multiplies before dividing, and the fraction is dropped: 25% of a pool of 12,599 is
        // 3,149.
        EXPECT_EQ(draw.Winners.at(tier).Winnings, pool * shares[tier] / 100) << "tier " << tier + 1 << " of " << pool;
    }
}

// The carnival's seasons last two weeks and the trail's four, both from a Monday; this week's ends the carnival's.
TEST_F(UpkeepTest, EachEventStartsAgainAtTheFootOfItsLadderWhenItsSeasonEnds) {
    me.Edit([](Play& play) {
        Staging::Give(play, "17:1:500|17:3:500");
        play.Me.EventSteps = {{1, 5}, {3, 4}};
    });
    const auto standing = [&](int event) {
        const SGameUser self = me.Self();
        const auto record = std::ranges::find(*self.Events, event, &SEvent::EventId);
        return std::pair(self.EventMilestonePoints->GetOr(std::to_string(event)), record->CurrentMilestoneIndex);
    };
    // Taken after the edit and before the clock moves. The check on 500 points makes sure that
    // this standing differs from the foot, or the comparisons below would prove nothing.
    const std::pair carnival = standing(1), trail = standing(3), foot(0, 0);
    ASSERT_GE(carnival.first, 500);
    // Looks a minute before each Monday and on it: the carnival falls back on 9 March, while the
    // trail holds until 23 March.
    for (const auto& [day, carnivalThen, trailThen] : {std::tuple(DateTime(2026, 3, 8, 23, 59), carnival, trail),
                                                       {DateTime(2026, 3, 9), foot, trail},
                                                       {DateTime(2026, 3, 22, 23, 59), foot, trail},
                                                       {DateTime(2026, 3, 23), foot, foot}}) {
        now = day;
        EXPECT_EQ(standing(1), carnivalThen) << day.ToIso();
        EXPECT_EQ(standing(3), trailThen) << day.ToIso();
    }
}

TEST_F(UpkeepTest, TheFirstRankingPageCarriesThePlayerWhereverTheyStand) {
    const Client newcomer(server, server.CreateGuest("Newcomer"));
    const auto first = newcomer.Get<std::vector<SEventRankingUser>>("GET /event/rankings/1/0/10");
    // Ten ranked players and the newcomer's own row after them. That row does not shift the pages,
    // as the second one still starts at rank 11.
    ASSERT_EQ(first.size(), 11u);
    EXPECT_EQ(first.back().Uid, newcomer.Uid());
    EXPECT_EQ(newcomer.Get<std::vector<SEventRankingUser>>("GET /event/rankings/1/1/10").at(0).Ranking, 11);
}

TEST_F(UpkeepTest, MailExpiresAndChestsLeftClosedComeBack) {
    me.Edit([](Play& play) {
        // Clears the chests already held, so that the two given here are the only ones to come
        // back.
        play.Me.Stacks.erase(static_cast<int>(ResourceType::Chest));
        Staging::Give(play, "9:1002:2");
    });
    const std::string expiring = MailTitled("Trophy Chase").value().Uid;
    now = now.AddDays(7);
    EXPECT_FALSE(me.Accepted("PUT /inbox/mail/" + expiring + "/claim"));

    const auto claimed =
        me.Get<InboxMailClaimed>("PUT /inbox/mail/" + MailTitled("Unopened chests").value().Uid + "/claim");
    // The chests return as mail with one entry each. Claiming it puts them back among the player's
    // chests, where two can be opened and a third is refused.
    EXPECT_EQ(claimed.Rewards, (std::vector<std::string>{"9:1002:1", "9:1002:1"}));
    EXPECT_EQ(me.Get<std::vector<SChest>>("PUT /chest/rewards/claim", "[1002,1002]").size(), 2u);
    EXPECT_FALSE(me.Accepted("PUT /chest/rewards/claim", "[1002]"));
}

TEST_F(UpkeepTest, NeighboursVisitAFewTimesHoweverLongThePlayerWasAway) {
    // Settles the visits due so far, so that the three counted below all belong to the 60 days
    // away.
    me.Self();
    const size_t before = me.State().Timeline.size();
    const Client newcomer(server, server.CreateGuest("Newcomer"));
    newcomer.Self();
    now = now.AddDays(60);
    me.Self();
    newcomer.Self();
    EXPECT_EQ(me.State().Timeline.size(), before + 3);
    EXPECT_TRUE(newcomer.State().Timeline.empty());
}

// A visit may take gold or a shield, so it waits for an answer that shows the player what is left.
TEST_F(UpkeepTest, NeighboursVisitOnlyInAnAnswerThatCarriesThePlayer) {
    me.Self();
    const Player before = me.State();
    now = now.AddDays(1);
    // These answers do not carry the player, so a day's visits stay pending and neither the
    // timeline nor the gold changes.
    EXPECT_TRUE(me.Accepted("PUT /settings", R"({"MusicOn":"1"})"));
    EXPECT_TRUE(me.Accepted("GET /timeline"));
    EXPECT_EQ(me.State().Timeline.size(), before.Timeline.size());
    EXPECT_EQ(me.Count(ItemType::Gold), Holdings::Count(before, ItemType::Gold));

    const SGameUser self = me.Self();
    EXPECT_GT(me.State().Timeline.size(), before.Timeline.size());
    // The visits are settled before the answer is written, so the gold it shows is what is left
    // after them.
    EXPECT_EQ(self.Items.value().at(std::to_string(static_cast<int>(ItemType::Gold))), me.Count(ItemType::Gold));
}

TEST_F(UpkeepTest, OnlyItsReceiverCanConfirmARequestAndOnlyFriendsCanPart) {
    const Client ann(server, server.CreateGuest("Ann")), eve(server, server.CreateGuest("Eve"));
    // Ann asks, so the seasoned player is the receiver: a request back is refused while this one
    // is open, and cancelling it is not the receiver's to do.
    const std::string link = "/friend/" + ann.Get<Links>("POST /friend/" + me.Uid()).at(0).Uid;
    EXPECT_FALSE(me.Accepted("POST /friend/" + ann.Uid()));
    EXPECT_FALSE(ann.Accepted("PUT " + link + "/confirm") || eve.Accepted("PUT " + link + "/confirm"));
    EXPECT_FALSE(me.Accepted("DELETE " + link + "/cancel"));

    EXPECT_TRUE(me.Accepted("PUT " + link + "/confirm"));
    EXPECT_EQ(ann.Get<Links>("GET /friend").at(0).Profile->Uid, me.Uid());
    // Once confirmed, a third player still cannot end the friendship, while Ann, who asked for it,
    // can.
    EXPECT_FALSE(eve.Accepted("DELETE " + link + "/delete"));
    EXPECT_TRUE(ann.Accepted("DELETE " + link + "/delete"));
}

}  // namespace

}  // namespace Zorvala::Backend
