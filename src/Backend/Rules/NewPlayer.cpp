/*
 * Creates a player and gives it its starting state. Create finds a free uid, fills in the profile,
 * and then runs Equip for the holdings, starter pet, lives and stage, and Welcome for the first
 * mail and friends. The uid has to be set before Welcome, which uses it to link the friends.
 */
#include "Backend/Rules/NewPlayer.h"

#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Mail.h"
#include "Backend/Rules/Neighbours.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Standing.h"
#include "Schema/Tables/DItem.h"
#include "Schema/Tables/DStage.h"

namespace Zorvala::Backend::NewPlayer {
namespace {

/// The first tutorial's rolls are only acted. With its one real level-up paid, these are the counters that it ends on.
constexpr int kGold = 7000;
constexpr int kTokens = 50;
constexpr int kShields = 1;

// These come attached to the welcome mail, apart from the amounts that Equip grants directly.
constexpr int kWelcomeTokens = 20;
constexpr int kWelcomeGems = 20;
constexpr int kWelcomingNeighbours = 2;

void Equip(Play& play) {
    Player& player = play.Me;
    // Goes through the whole item table with an amount of zero, which raises no total. The real
    // starting amounts follow in the grant.
    for (const DItem* item : DItem::All()) Holdings::Add(player, Holdings::Item(item->IItemId(), 0));
    Holdings::Grant(play, {Holdings::Item(ItemType::Gold, kGold),
                           Holdings::Item(ItemType::GachaponToken, kTokens),
                           Holdings::Item(ItemType::GachaponShield, kShields),
                           {ResourceType::Gachapon, Machines::kFirstId, 1},
                           {ResourceType::Gachapon, Machines::kLotteryId, 1},
                           {ResourceType::Avatar, 1, 1},
                           {ResourceType::Frame, 0, 1},
                           {ResourceType::Background, 1, 1},
                           {ResourceType::Emblem, 1, 1}});
    // The starter begins at level 1 with the base stars of its rarity, and brings its avatar if it
    // has one.
    Pets::Adopt(player, Pets::kStarterId);
    player.Lives = Standing::Config(GlobalConfigType::MaxLife);
    player.Stage.ActiveStageId = DStage::FindEntity()->IStageId();
}

void Welcome(Play& play) {
    Mail::Send(play, play.Me, "Welcome to Zorvala!", "The Drovalins have been waiting for you. Here is a little help.",
               {Holdings::Item(ItemType::GachaponToken, kWelcomeTokens), Holdings::Item(ItemType::Gem, kWelcomeGems)});

    // Shuffling first makes the two friends random and different from each other. At least two
    // neighbours must have moved in already, as at() throws when the list is shorter.
    std::vector<const Player*> neighbours = Neighbours::All(play);
    play.Dice.Shuffle(neighbours);
    for (int i = 0; i < kWelcomingNeighbours; ++i) Friends::Link(play, neighbours.at(i)->Uid, play.Me.Uid, false);
}

}  // namespace

Player& Create(Call& call, const std::string& displayName) {
    // Drawn again until no player has it, because Edit on a uid in use would hand back that player
    // and the setup below would overwrite it.
    std::string uid = call.NewUid();
    while (call.Data.Players.Find(uid)) uid = call.NewUid();

    Play play{call, call.Data.Players.Edit(uid)};
    play.Me.Uid = uid;
    play.Me.Profile.DisplayName = displayName;
    play.Me.Profile.LastLogin = call.Now;
    Equip(play);
    Welcome(play);
    return play.Me;
}

}  // namespace Zorvala::Backend::NewPlayer
