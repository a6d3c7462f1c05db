/*
 * Picks, sets up and pays out the mini games that a player meets. Start builds a game and
 * remembers it with the player; Steal, Spin, Match and FreeRoll pay during that set-up, while
 * Attack, PetFrenzy and Discovery stay open for a later request. CompleteAttack and CompleteFrenzy
 * close their game through Settle, so that it pays once. WatchAd can then pay a game's gold a
 * second time, or earn a retry in Discovery. Gold bonuses are handled as whole tenths until they
 * are shown.
 */
#include "Backend/Rules/MiniGames.h"

#include "Backend/Rules/Catching.h"
#include "Backend/Rules/Draws.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Neighbours.h"
#include "Backend/Rules/Profiles.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Backend/Rules/Vip.h"
#include "Base/Math.h"
#include "Base/Text.h"
#include "Schema/PoolText.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DGachaponGrowth.h"
#include "Schema/Tables/DMiniGame.h"
#include "Schema/Tables/DMiniGamePool.h"

namespace Zorvala::Backend::MiniGames {
namespace {

constexpr size_t kGamesRemembered = 5;
constexpr float kShieldChance = 0.35f;
/// The result page shows every bonus as a factor with one decimal, so each factor is kept in tenths: what a player
/// reads there, multiplied together, is what the game pays. An attack that meets no shield pays x1.2, and a full tap
/// bar x1.5.
constexpr int kNoBonus = 10;
constexpr int kVictoryTenths = 12;
constexpr int kFullTapTenths = 15;
/// The tap progress of a full bar, in percent.
constexpr int kFullBar = 100;

MiniGameType TypeOf(int miniGameId) {
    return DMiniGame::GetEntityByKeyMiniGameId(miniGameId)->IMiniGameType();
}

Draws::Weights PoolWeights(int poolId) {
    return Draws::ParseWeights(Split(DMiniGamePool::GetEntityByKeyMiniGamePoolId(poolId)->MiniGameGroups(), '|'));
}

/// In tenths of a percent of the pool's total.
int WeightBonus(const Player& player, MiniGameType type) {
    using enum StarMilestoneType;
    // Indexed by the value of MiniGameType, so the order must follow that enum. A type added there
    // needs an entry here, or the lookup runs past the end.
    constexpr StarMilestoneType kByGameType[] = {None,
                                                 IncreaseMinigameDiscoveryWeight,
                                                 IncreaseMinigameSpinWeight,
                                                 IncreaseMinigameMatch3Weight,
                                                 IncreaseMinigameFreeRollWeight,
                                                 IncreaseMinigameAttackWeight,
                                                 IncreaseMinigameStealWeight,
                                                 IncreaseMinigamePetFrenzyWeight,
                                                 None};
    return Standing::StarBonus(player, kByGameType[static_cast<int>(type)]);
}

/// In tenths, rounded to the tenth shown; 0 without a bonus, so that the client shows no line for it.
int GoldBoost(const Player& player, StarMilestoneType ownBonus) {
    const int percent = Standing::StarBonus(player, StarMilestoneType::MiniGameBaseGoldMultiplier) +
                        Standing::StarBonus(player, ownBonus);
    // Dividing by 10 turns percent into tenths: a bonus of 37 gives 137 / 10, rounded to 14, or
    // x1.4. A half goes to the even neighbour, so 25 gives 12.5 and then 12.
    return percent > 0 ? static_cast<int>(DivideRoundingHalfToEven(100 + percent, kNoBonus)) : 0;
}

float Factor(int tenths) {
    return static_cast<float>(tenths) / kNoBonus;
}

/// The gold times each factor, a factor of 0 standing for none.
int Boosted(int64_t gold, std::initializer_list<int> tenths) {
    // All factors are multiplied before a single rounding, so that errors do not add up. For 100
    // gold with factors 12, 0 and 15, that is 100 * 12 * 10 * 15 / 1000 = 180.
    int64_t scale = 1;
    for (const int each : tenths) {
        gold *= each > 0 ? each : kNoBonus;
        scale *= kNoBonus;
    }
    return static_cast<int>(DivideRoundingHalfToEven(gold, scale));
}

void AddItems(Play& play, SMiniGame& game, int poolId, int count) {
    for (int i = 0; i < count; ++i) {
        const Draws::Drop drop = Draws::FromPool(play.Dice, poolId);
        const std::string text = ResourceText::Format(drop.Resource);
        // The item is only drawn here, not granted. Its uid lets a later request name it, as
        // CompleteFrenzy needs.
        game.Resources.push_back({{play.NewUid()}, text, SRewardDisplay{text}, drop.GroupId});
    }
}

std::vector<SRewardDisplay> GrantItem(Play& play, const SGachaItem& item, int copies) {
    // The copies are granted as separate rewards, each with displays of its own.
    return Holdings::Grant(play, std::vector<std::string>(copies, item.Resource));
}

void PlaySteal(Play& play, SMiniGame& game, const DMiniGame& row) {
    std::vector<int>& stops = game.StealMultipliers;
    for (const std::string& stop : Split(row.SMiniGameData(), '|')) stops.push_back(ParseInt(stop).value());
    play.Dice.Shuffle(stops);
    // The first pull is never the bomb.
    if (stops.front() == 0 && stops.size() > 1) std::swap(stops[0], stops[play.Dice.Range(1, std::ssize(stops))]);

    const int baseGold = Standing::Config(GlobalConfigType::MiniGameBaseGoldForSteal);
    // These are the bare amounts for each stop, without the game's multiplier or the star bonus;
    // both enter only into TotalGold.
    for (const int stop : stops) game.StealGolds.push_back(stop * baseGold);
    game.Profile = Profiles::Card(Neighbours::Any(play));
    const int star = GoldBoost(play.Me, StarMilestoneType::MinigameStealGoldMultiplier);
    game.StarBonusMultiplier = Factor(star);
    // Widened to 64 bits before the first multiplication, so that the product cannot overflow an
    // int on its way into Boosted.
    game.TotalGold = Boosted(int64_t{baseGold} * game.StealMultiplier() * game.Multiplier, {star});
    Holdings::Add(play.Me, Holdings::Item(ItemType::Gold, game.TotalGold));
}

void SetUp(Play& play, OpenMiniGame& open, const DMiniGame& row) {
    SMiniGame& game = open.Game;
    const int data = row.IMiniGameData();
    // A case that returns leaves the game open; one that breaks has paid already and is marked as
    // settled at the end. A new kind of game must choose the right way out, or it could not be
    // completed or could be paid twice.
    switch (row.IMiniGameType()) {
        case MiniGameType::Attack:
            game.Profile = Profiles::Card(Neighbours::Any(play));
            // Shield and star bonus are fixed now and stored, so CompleteAttack scores the game
            // the client was shown, even if the player's stars change meanwhile.
            game.HasShield = play.Dice.Chance(kShieldChance);
            game.StarBonusMultiplier = Factor(GoldBoost(play.Me, StarMilestoneType::MinigameAttackGoldMultiplier));
            return;
        case MiniGameType::Discovery:
            AddItems(play, game, data, 1);
            // The drawn item's id names the monster, so this pool must hold resources that can be
            // parsed.
            game.Monsters = {ResourceText::Parse(game.Resources.front().Resource)->TypeId};
            open.ThrowsLeft = game.Multiplier;
            return;
        case MiniGameType::PetFrenzy:
            // The multiplier does not add pets to the field; CompleteFrenzy applies it to each one
            // caught.
            AddItems(play, game, data,
                     ParseInt(row.SMiniGameData()).value() + Vip::Bonus(play.Me, VipBonusType::IncreaseMaxFrenzyBalls));
            return;
        case MiniGameType::Steal:
            PlaySteal(play, game, row);
            break;
        case MiniGameType::Spin:
            AddItems(play, game, data, game.Multiplier);
            // At a multiplier of 3, Spin makes three draws and grants each once, while Match below
            // grants one draw three times. Both read the first display, so the multiplier must be
            // at least 1.
            for (SGachaItem& item : game.Resources) item.RewardDisplay = GrantItem(play, item, 1).front();
            break;
        case MiniGameType::Match:
            AddItems(play, game, data, 1);
            game.Resources[0].RewardDisplay = GrantItem(play, game.Resources[0], game.Multiplier).front();
            break;
        case MiniGameType::FreeRoll:
            // The bonus is multiplied too: 5 rolls plus a bonus of 2 at a multiplier of 3 give 21.
            play.Me.FreeRolls += (data + Vip::Bonus(play.Me, VipBonusType::IncreaseMaxFreeRoll)) * game.Multiplier;
            break;
        default:
            // A mistake in the tables and not in the request, hence a logic_error.
            throw std::logic_error("A pool holds a mini game that cannot be played");
    }
    open.Settled = true;
}

OpenMiniGame& FindAny(Player& player, const std::string& uid) {
    const auto found = std::ranges::find(player.MiniGames, uid, [](const auto& each) { return each.Game.Uid; });
    Require(found != player.MiniGames.end(), "There is no such mini game.");
    return *found;
}

// The flag is set before the caller pays, so a second request for the same game is refused.
SMiniGame& Settle(Player& player, const std::string& uid, MiniGameType type) {
    OpenMiniGame& open = Find(player, uid, type);
    Require(!open.Settled, "That mini game is over.");
    open.Settled = true;
    return open.Game;
}

/// From x1 for an empty bar up to x1.5 for a full one, to the tenth; 0 without a tap.
int TapTenths(int tapProgress) {
    if (tapProgress <= 0) return 0;
    // Half a bar gives (1000 + 5 * 50) / 100 = 12.5, rounded to 12, or x1.2; a full one gives 1500
    // / 100 = 15.
    return static_cast<int>(
        DivideRoundingHalfToEven(kNoBonus * kFullBar + (kFullTapTenths - kNoBonus) * tapProgress, kFullBar));
}

SAttackResponse ScoreAttack(const SMiniGame& game, int tapProgress) {
    const int factor = DMiniGame::GetEntityByKeyMiniGameId(game.MiniGameId)->IMiniGameData();
    const int base = Standing::Config(GlobalConfigType::MiniGameBaseGoldForAttack) * factor * game.Multiplier;
    // The factor was stored as a float, so 1.3 times 10 may fall just beside 13. Rounding recovers
    // the exact tenths, where a plain cast could lose one.
    const int star = RoundToInt(game.StarBonusMultiplier * kNoBonus);
    // Attacking a shield brings no penalty, only no victory bonus.
    const int victory = game.HasShield ? 0 : kVictoryTenths;
    const int tap = TapTenths(tapProgress);
    // The factors are added one at a time, and each bonus below is the difference between two
    // rounded sums, so base and bonuses add up exactly to the total. A base of 1000 with 12, 12
    // and 15 gives 1200, 1440 and 2160, so the bonuses are 200, 240 and 720.
    const int boosted = Boosted(base, {star});
    const int beaten = Boosted(base, {star, victory});
    const int total = Boosted(base, {star, victory, tap});
    // At half a bar tap is 12, so TapMultiplier becomes 1.2 * 100 / 50 = 2.4, and the page arrives
    // at 2.4 * 0.5 = 1.2 again.
    return {.Multiplier = game.Multiplier,
            .BaseGold = base,
            .StarBonusMultiplier = game.StarBonusMultiplier,
            .StarBonusGold = boosted - base,
            .ShieldMultiplier = Factor(victory),
            .ShieldBonusGold = beaten - boosted,
            // The page shows the tap multiplier times its own fill, so the multiplier is the factor over the fill.
            .TapMultiplier = tap > 0 ? Factor(tap) * kFullBar / static_cast<float>(tapProgress) : 0,
            .TapGold = total - beaten,
            .TotalGold = total};
}

int DailyAds(MiniGameType type) {
    using enum GlobalConfigType;
    if (type == MiniGameType::Attack) return Standing::Config(MiniGameAttackDailyAdsLimit);
    if (type == MiniGameType::Steal) return Standing::Config(MiniGameStealDailyAdsLimit);
    // The other types have a limit of 0, so SpendAd refuses them.
    return type == MiniGameType::Discovery ? Standing::Config(MiniGameDiscoveryRetryDailyAdsLimit) : 0;
}

}  // namespace

const DMiniGame& Pick(Play& play, int poolId, bool isFreeRoll) {
    Draws::Weights games = PoolWeights(poolId);
    double total = 0;
    for (const auto& [id, weight] : games) total += weight;
    for (auto& [id, weight] : games) {
        // The bonus is a share of the pool's total, not of the game's own weight: with a total of
        // 200, a bonus of 50 adds 10. The total is summed beforehand, so that one game's bonus
        // does not swell the next one's.
        weight += total * WeightBonus(play.Me, TypeOf(id)) / 1000;
        // A free roll cannot win more free rolls. The weight is cleared after the bonus, which
        // would otherwise bring it back above 0.
        if (isFreeRoll && TypeOf(id) == MiniGameType::FreeRoll) weight = 0;
    }
    return *DMiniGame::GetEntityByKeyMiniGameId(Draws::Pick(play.Dice, games));
}

const DMiniGame& OfType(const Player& player, MiniGameType type) {
    const DGachaponGrowth& level = Machines::LevelRow(player, Machines::Highest(player).IGachaponId());
    // The pool of the player's current machine level is preferred, so the row fits their progress.
    // Weights play no part here.
    if (const auto pool = PoolText::Parse(level.MiniGamePool())) {
        for (const auto& [id, weight] : PoolWeights(pool->PoolId)) {
            if (TypeOf(id) == type) return *DMiniGame::GetEntityByKeyMiniGameId(id);
        }
    }
    // Reached when that pool lacks the type or cannot be parsed; a matching row from the whole
    // table will do.
    return Found(DMiniGame::FindEntity([&](const DMiniGame* row) { return row->IMiniGameType() == type; }),
                 "There is no such mini game.");
}

SMiniGame Start(Play& play, const DMiniGame& row, int multiplier) {
    OpenMiniGame open{
        {.Uid = play.NewUid(), .MiniGameId = row.IMiniGameId(), .Multiplier = multiplier, .CreatedAt = play.Now}};
    // Comes before the game is stored, so a set-up that throws leaves no half-built game in the
    // list.
    SetUp(play, open, row);
    Quests::Count(play.Me, AchievementCategory::PlayMiniGame, row.IMiniGameType());

    std::vector<OpenMiniGame>& games = play.Me.MiniGames;
    // The oldest game makes room for the sixth, finished or not. Later requests for it are refused
    // by FindAny.
    if (games.size() >= kGamesRemembered) games.erase(games.begin());
    // The caller gets a copy; the remembered game is the one that later requests change.
    return games.emplace_back(std::move(open)).Game;
}

// Checking the kind stops a game from being completed by another kind's rules. Whether it is
// settled is left to the caller.
OpenMiniGame& Find(Player& player, const std::string& uid, MiniGameType type) {
    OpenMiniGame& open = FindAny(player, uid);
    Require(TypeOf(open.Game.MiniGameId) == type, "That is another kind of mini game.");
    return open;
}

SAttackResponse CompleteAttack(Play& play, const SAttackResult& result) {
    // Checked before Settle, so a bad value does not use up the game.
    Require(result.TapProgress >= 0 && result.TapProgress <= 100, "The tap progress must lie between 0 and 100.");
    SMiniGame& game = Settle(play.Me, result.Uid, MiniGameType::Attack);

    const SAttackResponse score = ScoreAttack(game, result.TapProgress);
    // Stored so that WatchAd can pay the same sum again.
    game.TotalGold = score.TotalGold;
    Holdings::Add(play.Me, Holdings::Item(ItemType::Gold, score.TotalGold));
    return score;
}

std::vector<SRewardDisplay> CompleteFrenzy(Play& play, const SPetFrenzyResult& result) {
    SMiniGame& game = Settle(play.Me, result.Uid, MiniGameType::PetFrenzy);
    // The pets are moved out of the stored game, which is left with none.
    std::vector<SGachaItem> onField = std::exchange(game.Resources, {});

    std::vector<SRewardDisplay> shown;
    for (const std::string& uid : result.CaughtPetUids) {
        const auto caught = std::ranges::find(onField, uid, &SGachaItem::Uid);
        Require(caught != onField.end(), "That pet was not on the field.");
        Holdings::Append(shown, GrantItem(play, *caught, game.Multiplier));
        // Taken off the field once granted, so an uid sent twice is refused the second time.
        onField.erase(caught);
    }
    return shown;
}

std::vector<SRewardDisplay> WatchAd(Play& play, const std::string& uid) {
    OpenMiniGame& open = FindAny(play.Me, uid);
    const MiniGameType type = TypeOf(open.Game.MiniGameId);
    if (type == MiniGameType::Discovery) {
        Catching::EarnRetry(play, uid);
        return {};
    }

    // An attack has no gold until CompleteAttack has scored it, so it cannot be doubled early.
    Require(open.Game.TotalGold > 0 && !open.Doubled, "There is no gold to double.");
    // Refuses when the day's ads are used up, so it must come before the game is marked as
    // doubled.
    SpendAd(play, type);
    open.Doubled = true;
    // The gold was paid once already, so the same sum again makes it double.
    return Holdings::Grant(play, {Holdings::Item(ItemType::Gold, open.Game.TotalGold)});
}

void SpendAd(Play& play, MiniGameType type) {
    // Counted for each type of game separately, so ads watched for attacks leave those for steals
    // untouched.
    int& watched = play.Me.Today.MiniGameAds[static_cast<int>(type)];
    Require(watched < DailyAds(type), "There are no more ads for this game today.");
    ++watched;
    Quests::CountAd(play);
}

}  // namespace Zorvala::Backend::MiniGames
