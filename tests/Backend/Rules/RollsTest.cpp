/*
 * Checks what a roll costs and gives, and what the mini games that it starts pay out. Where a test
 * needs a certain outcome, the fixture stages it on the player and then sends the ordinary
 * request, so chance is settled while the rules still run behind the route. A mini game's uid
 * links its roll to the later requests that complete it, retry it or double it with an ad. Counts
 * in later checks build on earlier steps of the same test, refused requests included, which must
 * leave them unchanged.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "Backend/BackendTest.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Rolls.h"
#include "Backend/Staging.h"
#include "Base/Format.h"
#include "Base/Math.h"
#include "Schema/PoolText.h"
#include "Schema/Tables/DGachaGroup.h"
#include "Schema/Tables/DGachaPool.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DGlobalConfig.h"
#include "Schema/Tables/DMiniGame.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala::Backend {
namespace {

using Displays = std::vector<SRewardDisplay>;

// Each helper stages first and sends second, and the rolls are all on machine 1.
class RollsTest : public BackendTest {
protected:
    SGachaPullResponse Roll(int multiplier = 1) {
        return me.Get<SGachaPullResponse>(fmt::format("PUT /gacha/1/roll/{}", multiplier));
    }
    SGachaPullResponse RollFor(const std::string& resources) {
        me.Edit([&](Play& play) { Staging::ForceDrop(play, resources); });
        return Roll();
    }
    // Throws if the roll answers without a mini game, so a staging that did not take effect shows
    // here and not in a later check.
    SMiniGame RollFor(MiniGameType type, int multiplier = 1) {
        me.Edit([&](Play& play) { Staging::ForceMiniGame(play, type); });
        return Roll(multiplier).MiniGame.value();
    }
    SCatch Throw(bool success, const std::string& route, const std::string& body) {
        me.Edit([&](Play& play) { Staging::ForceCatch(play, success); });
        return me.Get<SCatch>(route, body);
    }
};

TEST_F(RollsTest, ANewPlayerEndsTheTutorialOnItsCounters) {
    const SGameUser user = me.Send("PUT /pet/101/level").GameUser.value();
    EXPECT_EQ(user.Items->at("1"), 6000);
    EXPECT_EQ(user.Items->at("2"), 0);
    EXPECT_EQ(user.Items->at("4"), 50);
    EXPECT_EQ(user.Items->at("9"), 1);
    // Machine 1000000, which the lottery route rolls, is held from the start beside machine 1.
    EXPECT_EQ(user.Gachas->Keys(), (std::vector<std::string>{"1", "1000000"}));
    EXPECT_EQ(user.AuthType, AuthType::Guest);
    EXPECT_TRUE(me.Accepted("PUT /profile/emblem", "[1]") && me.Accepted("PUT /profile/showcase", "[101]"));
}

TEST_F(RollsTest, AHundredThousandRollsMatchTheDisplayedRates) {
    constexpr int kRolls = 100'000;
    std::map<GachaPullType, int> types;
    std::map<std::string, int> pets;
    // The rolls run on Rolls::Pull inside a single edit, so they need no request each.
    me.Edit([&](Play& play) {
        for (int i = 0; i < kRolls; ++i) {
            play.Me.Machines[1].PullCount = 0;  // The displayed rates leave the pity roll out.
            const SGachaPullResponse pull = Rolls::Pull(play, 1, 1, false);
            ++types[pull.Type];
            if (pull.Type == GachaPullType::Monster) ++pets[pull.RewardDisplays.at(0).Reward];
        }
    });
    // Allows four standard deviations of a binomial count. A share of 0.1 expects 10,000 of the
    // 100,000 rolls, give or take 4 * sqrt(9,000), about 379; a correct rate falls outside that
    // about once in 16,000 checks.
    const auto expectShare = [](int count, double share, const std::string& what) {
        fmt::print("{:<10} shown {:6.3f}%  drawn {:6.3f}%\n", what, share * 100, count * 100.0 / kRolls);
        EXPECT_NEAR(count, kRolls * share, 4 * std::sqrt(kRolls * share * (1 - share))) << what;
    };

    const DGachaponGrowth* level = DGachaponGrowth::GetEntityByKeyGrowth(1, 1);
    const PoolText petPool = *PoolText::Parse(level->PetGachaPool());
    const double gameWeight = PoolText::Parse(level->MiniGamePool())->Weight;
    const double total = petPool.Weight + gameWeight + PoolText::Parse(level->ItemGachaPool())->Weight;
    expectShare(types[GachaPullType::Monster], petPool.Weight / total, "pets");
    expectShare(types[GachaPullType::MiniGame], gameWeight / total, "mini games");

    // Weights are keyed by the resource's text, the same text that a roll shows as its reward, so
    // they can be matched with the counts in pets. A group shares its weight evenly, so weight 30
    // over three pets adds 10 to each, and a pet in several groups adds them up.
    std::map<std::string, double> weights;
    double poolWeight = 0;
    for (const std::string& entry : DGachaPool::GetEntityByKeyGachaPoolId(petPool.PoolId)->SGachaGroups()) {
        const GroupText group = *GroupText::Parse(entry);
        const auto& resources = DGachaGroup::GetEntityByKeyGachaGroupId(group.GroupId)->RResources();
        for (const std::string& pet : resources) weights[pet] += group.Weight / resources.size();
        poolWeight += group.Weight;
    }
    // The chance of the pet pool times the pet's part of it: a pool drawn half the time, with 10
    // of its 100 weight on one pet, gives 0.05.
    for (const auto& [pet, weight] : weights) expectShare(pets[pet], petPool.Weight / total * weight / poolWeight, pet);
}

TEST_F(RollsTest, ThePityRollComesWhenTheBarIsFullAndStartsItAgain) {
    const int threshold = DGachaponGrowth::GetEntityByKeyGrowth(1, 1)->IPityPullCount();
    // One short of full: the next roll fills the bar but is an ordinary one, and the roll after it
    // is the pity roll. That one does not count towards the new bar, which stands at 0 afterwards.
    me.Edit([&](Play& play) { play.Me.Machines[1].PullCount = threshold - 1; });
    EXPECT_NE(Roll().Type, GachaPullType::Pity);

    const SGachaPullResponse pity = Roll();
    EXPECT_EQ(pity.Type, GachaPullType::Pity);
    EXPECT_EQ(pity.RewardDisplays.at(0).Reward, "2:105:1");
    EXPECT_EQ(me.State().Machines[1].PullCount, 0);
}

TEST_F(RollsTest, WhatCannotBeHeldIsConverted) {
    me.Edit([](Play& play) { play.Me.Pets[101].Stars = 9; });
    // The first copy brings the pet from 9 stars to 10 and the second is turned into item 10. Of
    // the five of item 9 two are kept, and the other three become three of item 4.
    EXPECT_EQ(ToJson(RollFor("2:101:2|1:9:5").RewardDisplays),
              ToJson(Displays{{"2:101:1"}, {"2:101:1", "1:10:1"}, {"1:9:2"}, {"1:9:3", "1:4:3"}}));
    EXPECT_EQ(me.Self().TotalPetStars, 10);
    // The player's 50 tokens, less one for the roll, plus the three converted.
    EXPECT_EQ(me.Count(ItemType::GachaponToken), 52);
}

TEST_F(RollsTest, TokensComeBackInStepsUpToTheCap) {
    me.Edit([](Play& play) { Staging::SetItem(play, ItemType::GachaponToken, 1); });
    const DateTime start = now;
    // The staged drop holds no tokens, so the count falls to 0 by the roll alone and the next roll
    // is refused.
    RollFor("1:1:5");
    EXPECT_FALSE(me.Accepted("PUT /gacha/1/roll/1"));

    // Five tokens come every 15 minutes: after 40 minutes two steps have been paid, and the third
    // is due at 45.
    now = start.AddMinutes(40);
    EXPECT_EQ(me.Count(ItemType::GachaponToken), 10);
    EXPECT_EQ(me.Self().ItemsRegens->at("4"), start.AddMinutes(45));

    // Three days fill the tokens to 50. The roll takes one, and the next step is timed from that
    // roll, not from when they became full.
    now = start.AddDays(3);
    RollFor("1:1:5");
    EXPECT_EQ(me.Count(ItemType::GachaponToken), 49);
    EXPECT_EQ(me.Self().ItemsRegens->at("4"), now.AddMinutes(15)) << "time spent full is not saved up";
}

TEST_F(RollsTest, FreeRollsAreSpentBeforeTokens) {
    // This roll costs one token and brings ten free rolls; the roll at x3 then takes three of
    // those and leaves the tokens at 49.
    RollFor(MiniGameType::FreeRoll);
    me.Edit([](Play& play) { Staging::ForceDrop(play, "1:1:5"); });
    Roll(3);
    EXPECT_EQ(me.Self().FreeRolls, 7);
    EXPECT_EQ(me.Count(ItemType::GachaponToken), 49);
    EXPECT_FALSE(me.Accepted("PUT /gacha/1/roll/10"));
}

TEST_F(RollsTest, AnAttackPaysOnceAndAnAdDoublesItOnce) {
    const std::string uid = RollFor(MiniGameType::Attack, 2).Uid;
    const std::string watch = "PUT /gacha/ad/" + uid + "/watch", complete = "PUT /minigame/attack/complete";
    // The ad doubles what an attack has paid, so it is refused until the attack is complete. A bar
    // above 100 and another player's request are refused too, and neither uses the attack up.
    EXPECT_FALSE(me.Accepted(watch));
    EXPECT_FALSE(me.Accepted(complete, ToJson(SAttackResult{{uid}, 101})));
    EXPECT_FALSE(Client(server, server.CreateGuest("Thief")).Accepted(complete, ToJson(SAttackResult{{uid}, 100})));

    const auto score = me.Get<SAttackResponse>(complete, ToJson(SAttackResult{{uid}, 100}));
    // Whether the shield line applies is left to the roll: its x1.2 turns 15,000 into 18,000.
    EXPECT_EQ(score.TotalGold, score.ShieldMultiplier > 0 ? 18'000 : 15'000);
    EXPECT_TRUE(me.Accepted(watch));
    EXPECT_FALSE(me.Accepted(watch) || me.Accepted(complete, ToJson(SAttackResult{{uid}, 100})));
    // Completing pays the total and the ad pays it once more, so 15,000 ends at 37,000; the
    // refused repeats add nothing.
    EXPECT_EQ(me.Count(ItemType::Gold), 7000 + 2 * score.TotalGold);
}

// The result page writes each line with one decimal at most; a player multiplies what it reads.
double AsShown(float factor) {
    // A factor of 1.25 is written as 1.2 and read back as that number, so the rounding happens
    // before the multiplication.
    return std::stod(Format("{0:0.#}", factor));
}

TEST_F(RollsTest, TheLinesOfAResultMultiplyToWhatTheGamePays) {
    const std::string complete = "PUT /minigame/attack/complete";
    for (const int stars : {0, 138, 245}) {
        me.Edit([&](Play& play) { Staging::ReachStars(play, stars); });
        // Starts anew for each star count. Only attacks without the shield line are compared,
        // since that line would change the total whatever the bar shows.
        int lastGold = -1;
        for (const int progress : {0, 4, 12, 40, 72, 100}) {
            SCOPED_TRACE(fmt::format("{} stars, {}% of the bar", stars, progress));
            const SMiniGame attack = RollFor(MiniGameType::Attack, 2);
            // BaseGold already holds the roll's multiplier, so a BaseGold of 10,000 at x2 gives a
            // base of 5,000.
            const auto score = me.Get<SAttackResponse>(complete, ToJson(SAttackResult{{attack.Uid}, progress}));
            // The base is the attack's gold before any line, the roll's multiplier included in BaseGold.
            const int base = score.BaseGold / score.Multiplier;
            double shown = base * AsShown(static_cast<float>(score.Multiplier));
            // A line whose factor is 0 does not take part, so it is skipped instead of turning the
            // product into 0. The tap factor is for a full bar: 1.5 at 40% is 0.6.
            for (const float line : {score.StarBonusMultiplier, score.ShieldMultiplier,
                                     score.TapMultiplier * static_cast<float>(progress) / 100}) {
                if (line > 0) shown *= AsShown(line);
            }
            EXPECT_EQ(score.TotalGold, RoundToLong(shown));
            // The gold of the lines must also add up to the total, so the rounding may not lose or
            // add a coin between them.
            EXPECT_EQ(score.BaseGold + score.StarBonusGold + score.ShieldBonusGold + score.TapGold, score.TotalGold);
            if (score.ShieldMultiplier == 0) EXPECT_GE(score.TotalGold, lastGold) << "a fuller bar pays no less";
            if (score.ShieldMultiplier == 0) lastGold = score.TotalGold;
        }
        const SMiniGame steal = RollFor(MiniGameType::Steal, 3);
        // The reel pays up to its first zero; without one, find returns the end and every stop
        // counts.
        const int reel = std::accumulate(steal.StealGolds.begin(), std::ranges::find(steal.StealGolds, 0), 0);
        const double star = steal.StarBonusMultiplier > 0 ? AsShown(steal.StarBonusMultiplier) : 1;
        EXPECT_EQ(steal.TotalGold, RoundToLong(reel * 3 * star)) << stars;
        EXPECT_EQ(steal.StarBonusMultiplier > 0, stars > 0);
    }
}

TEST_F(RollsTest, AnAttacksFactorsAndGoldRoundHalvesToEven) {
    // On a shielded attack of 5 gold: x1.5 for a full bar is x1.25 at half of it, 25% more gold for attacks is x1.25,
    // and x1.3 of 5 gold is 6.5. Each goes to the even neighbour.
    Database::SetValue(DGlobalConfig::GetEntityByKeyConfigType(GlobalConfigType::MiniGameBaseGoldForAttack), "SValue",
                       std::string("5"));
    const DStarMilestone* attackBonus =
        DStarMilestone::GetEntitiesByKeyStarMilestoneType(StarMilestoneType::MinigameAttackGoldMultiplier).front();
    me.Edit([&](Play& play) { Staging::ReachStars(play, attackBonus->IStarCount()); });

    // Both factors are rounded before they are multiplied, and the gold after. For {45, 20}, 1.45
    // becomes 1.4 and the bar gives 1.1, so 5 * 1.4 * 1.1 = 7.7 pays 8.
    const struct {
        int StarPercent, Progress;
        const char *Star, *Tap;
        int Gold;
    } attacks[] = {
        {0, 10, "", "1", 5},       {0, 30, "", "1.2", 6},     {0, 50, "", "1.2", 6},     {0, 60, "", "1.3", 6},
        {0, 70, "", "1.4", 7},     {0, 90, "", "1.4", 7},     {0, 100, "", "1.5", 8},    {25, 0, "1.2", "", 6},
        {45, 20, "1.4", "1.1", 8}, {15, 60, "1.2", "1.3", 8}, {35, 50, "1.4", "1.2", 8},
    };
    for (const auto& attack : attacks) {
        SCOPED_TRACE(fmt::format("{}% more gold, {}% of the bar", attack.StarPercent, attack.Progress));
        Database::SetValue(attackBonus, "IStarMilestoneValue", attack.StarPercent);
        const std::string uid = RollFor(MiniGameType::Attack).Uid;
        // Forcing the shield keeps the shield line out of the total, so only the base, the star
        // line and the tap line decide the gold. The game is sure to be found, as the roll above
        // has just added it.
        me.Edit([&](Play& play) {
            std::ranges::find(play.Me.MiniGames, uid, [](const auto& each) { return each.Game.Uid; })->Game.HasShield =
                true;
        });
        const auto score =
            me.Get<SAttackResponse>("PUT /minigame/attack/complete", ToJson(SAttackResult{{uid}, attack.Progress}));
        const auto shown = [](float factor) { return factor > 0 ? Format("{0:0.#}", factor) : ""; };
        EXPECT_EQ(score.BaseGold, 5);
        EXPECT_EQ(shown(score.StarBonusMultiplier), attack.Star);
        EXPECT_EQ(shown(score.TapMultiplier * static_cast<float>(attack.Progress) / 100), attack.Tap);
        EXPECT_EQ(score.TotalGold, attack.Gold);
    }
}

TEST_F(RollsTest, AStealPaysWhatItsReelShowsAndTheAdsRunOut) {
    for (int game = 1; game <= 4; ++game) {
        // Read again for each game, because the roll itself pays the steal and an accepted ad pays
        // on top of it afterwards.
        const int64_t before = me.Count(ItemType::Gold);
        const SMiniGame steal = RollFor(MiniGameType::Steal, 3);
        const int reel = std::accumulate(steal.StealGolds.begin(), std::ranges::find(steal.StealGolds, 0), 0);
        EXPECT_GT(reel, 0);
        // The page shows the table's value as the base gold that each stop multiplies.
        const int base = DMiniGame::GetEntityByKeyMiniGameId(steal.MiniGameId)->IMiniGameData();
        for (size_t stop = 0; stop < steal.StealGolds.size(); ++stop)
            EXPECT_EQ(steal.StealGolds[stop], steal.StealMultipliers[stop] * base);
        EXPECT_EQ(steal.TotalGold, 3 * reel);
        EXPECT_EQ(me.Count(ItemType::Gold), before + steal.TotalGold);
        EXPECT_EQ(me.Accepted("PUT /gacha/ad/" + steal.Uid + "/watch"), game <= 3);
    }
}

TEST_F(RollsTest, AFrenzyGrantsOnlyThePetsCaughtEachOnce) {
    const SMiniGame frenzy = RollFor(MiniGameType::PetFrenzy);
    const SGachaItem& ball = frenzy.Resources.at(1);
    const std::string complete = "PUT /minigame/petFrenzy/complete";
    EXPECT_TRUE(DGachaGroup::GetEntityByKeyGachaGroupId(ball.BoxId));
    // Naming one ball twice refuses the whole request but leaves the frenzy open, so the correct
    // result below is still accepted.
    EXPECT_FALSE(me.Accepted(complete, ToJson(SPetFrenzyResult{{frenzy.Uid}, {ball.Uid, ball.Uid}})));

    const std::string result = ToJson(SPetFrenzyResult{{frenzy.Uid}, {ball.Uid}});
    EXPECT_EQ(Holdings::Texts(me.Get<Displays>(complete, result)), std::vector{ball.Resource});
    EXPECT_FALSE(me.Accepted(complete, result));
}

TEST_F(RollsTest, ADiscoveryGivesOneThrowForEachMultipleAndThenPaidRetries) {
    // A roll at x2 gives two throws: the first miss leaves one, the second leaves none, and a
    // third is refused.
    const SMiniGame discovery = RollFor(MiniGameType::Discovery, 2);
    const int petId = discovery.Monsters.at(0);
    const std::string request = ToJson(SCatchRequest{discovery.Uid, 0, petId});
    EXPECT_EQ(Throw(false, "PUT /pet/catch", request).CatchMultiplierLeft, 1);
    const SCatch last = Throw(false, "PUT /pet/catch", request);
    EXPECT_FALSE(me.Accepted("PUT /pet/catch", request));
    EXPECT_GT(me.Self().PetCatchPities->Values().at(0), 0);

    // A retry names the last throw's uid, not the discovery's. The ad alone does not pay for it;
    // the token given below does.
    const std::string retry = ToJson(SCatchRetryRequest{last.Uid});
    EXPECT_TRUE(me.Accepted("PUT /gacha/ad/" + discovery.Uid + "/watch"));
    EXPECT_FALSE(me.Accepted("PUT /pet/catch/retry", retry)) << "without a clover";
    me.Edit([](Play& play) { Staging::SetItem(play, ItemType::CatchPetToken, 9); });
    EXPECT_EQ(Throw(true, "PUT /pet/catch/retry", retry).CurrentRetry, 1);

    // A caught pet ends the retries and sets the pity that the misses had raised back to 0.
    EXPECT_FALSE(me.Accepted("PUT /pet/catch/retry", retry));
    EXPECT_TRUE(me.State().Pets.contains(petId));
    EXPECT_EQ(me.Self().PetCatchPities->Values().at(0), 0);
    EXPECT_EQ(me.Self().MiniGameDiscoveryAdsViewedCount, 1);
}

TEST_F(RollsTest, ABossThatEscapesStillOpensTheNextMachine) {
    const std::string request = ToJson(SCatchRequest{.UsedPetId = 101, .PetId = 106});
    EXPECT_FALSE(me.Accepted("PUT /pet/catch", request));
    // The boss is refused until machine 1 stands at level 6. After that one failed throw still
    // counts it as defeated and opens machine 2, without giving the pet, and it cannot be fought
    // again.
    me.Edit([](Play& play) { Staging::ReachMachine(play, 1, 6); });
    Throw(false, "PUT /pet/catch", request);

    const SGameUser user = me.Self();
    EXPECT_EQ(user.DefeatedBosses->at(0).PetId, 106);
    EXPECT_TRUE(user.Gachas->contains("2"));
    EXPECT_FALSE(user.Pets->contains("106"));
    EXPECT_FALSE(me.Accepted("PUT /pet/catch", request));
}

}  // namespace

}  // namespace Zorvala::Backend
