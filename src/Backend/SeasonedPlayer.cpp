/*
 * Creates a guest and gives it the state of a player who has been at it for a while: pets, items,
 * statistics, friends, mail and a lottery history. Where it can, it goes through the game's own
 * rules, and it uses the staging helpers or writes fields directly for the rest. The steps run in
 * a set order on one shared play, because later ones overwrite amounts that earlier ones needed or
 * read what those left behind.
 */
#include "Backend/Fusion/PictureReader.h"
#include "Backend/Rules/Events.h"
#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Fusion.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Lottery.h"
#include "Backend/Rules/Machines.h"
#include "Backend/Rules/Mail.h"
#include "Backend/Rules/Neighbours.h"
#include "Backend/Rules/Pets.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Backend/Rules/Vip.h"
#include "Backend/Staging.h"
#include "Schema/PetRules.h"
#include "Schema/ResourceText.h"
#include "Schema/Tables/DDailyDungeon.h"
#include "Schema/Tables/DEvent.h"
#include "Schema/Tables/DEventMilestone.h"
#include "Schema/Tables/DPet.h"
#include "Schema/Tables/DPetFusionBase.h"
#include "Schema/Tables/DTrialMission.h"

namespace Zorvala::Backend {
namespace {

constexpr int kMachineId = 8;
constexpr int kMachineLevel = 3;
// Feeds both the roll statistics and the account XP, at ten XP a roll: 3,200 rolls give 32,000 XP.
// Changing it keeps the two in step.
constexpr int kRollsMade = 3200;

void CollectPets(Play& play) {
    // Takes at most four pets from the album of the highest machine, so the machine must have been
    // reached before. Pets already owned keep their level.
    for (const int petId : Machines::AlbumPets(Machines::Highest(play.Me)) | std::views::take(4)) {
        if (!play.Me.Pets.contains(petId)) Staging::SetPetLevel(play, petId, 2);
    }
    for (const int bossId : play.Me.DefeatedBosses) Pets::Adopt(play.Me, bossId);
    for (const DPetFusionBase* base : DPetFusionBase::All()) {
        const int petId = base->IPetFusionBaseId();
        // Bases 1 and 2 go to the top level of their growth curve, the others to level 2.
        Staging::SetPetLevel(play, petId,
                             petId <= 2 ? PetRules::MaxLevel(DPet::GetEntityByKeyPetId(petId)->IGrowthId()) : 2);
        Holdings::Add(play.Me, {ResourceType::PetEssence, petId, 2});
    }
    const DPet* evolving = DPet::FindEntity([](const DPet* row) { return row->IEvolvePetId() != 0; });
    Staging::SetPetLevel(play, evolving->IPetId(), PetRules::MaxLevel(evolving->IGrowthId()));
    // Comes after the pets above are in place, so that each of them gets its extra stars.
    for (auto& [petId, pet] : play.Me.Pets) pet.Stars += play.Dice.Range(1, 9);

    // The picture is given as ready numbers instead of an image, and then takes the path of
    // description, assembly and keeping.
    const auto fuse = [&](int baseId, Picture picture) {
        Fusion::Keep(play.Me, Fusion::Assemble(play.Dice, baseId, PictureReader::Describe(picture)));
    };
    fuse(1, {.Hue = 0, .Saturation = 0.9f, .Brightness = 0.9f, .Wideness = 0.5f});
    fuse(1, {.Hue = 0.6f, .Saturation = 0.7f, .Brightness = 0.6f, .Wideness = 0.4f});
    fuse(3, {.Hue = 0.3f, .Saturation = 0.6f, .Brightness = 0.5f, .Busyness = 0.3f});
    Pets::ClaimAlbum(play, 1);
}

// Runs as the last step because it settles the final amounts: PlayLottery and MeetNeighbours set
// lottery tokens and gold to working amounts of their own.
void FillPockets(Play& play) {
    const std::pair<ItemType, int> items[] = {
        {ItemType::Gold, 2'480'000},         {ItemType::Gem, 860},
        {ItemType::GachaponToken, 140},      {ItemType::AccountXp, kRollsMade * 10},
        {ItemType::CatchPetToken, 9},        {ItemType::RaidStandardToken, 4},
        {ItemType::RaidPremiumToken, 2},     {ItemType::GachaponShield, 2},
        {ItemType::ShopExchangeTicket, 240}, {ItemType::PetFusionToken, 8},
        {ItemType::VipPoint, 180},           {ItemType::LotteryToken, 12}};
    for (const auto& [item, quantity] : items) Staging::SetItem(play, item, quantity);
    for (int id = 2; id <= 5; ++id) {
        Holdings::Grant(
            play, {{ResourceType::Frame, id, 1}, {ResourceType::Emblem, id, 1}, {ResourceType::Background, id, 1}});
        // Falls as the id rises: four of catcher 2, down to one of catcher 5. The evolve materials
        // below are shifted by one, to ids 1 to 4.
        Holdings::Add(play.Me, {ResourceType::PetCatcher, id, 6 - id});
        Holdings::Add(play.Me, {ResourceType::PetEvolveMaterial, id - 1, 30});
    }
    // Must follow the items, since the level is worked out from the VIP points set above.
    play.Me.Settings["highest_vip_level"] = std::to_string(Vip::Level(play.Me));
}

void MakeHistory(Play& play) {
    Quests::Count(play.Me, AchievementCategory::GachaponRoll, 0, kRollsMade);
    Quests::Count(play.Me, AchievementCategory::LoginDay, 0, 11);
    Quests::Count(play.Me, AchievementCategory::PlayMiniGame, MiniGameType::Attack, 140);
    // Separates the past from today. Without this reset, the large counts above could pass for
    // today's progress; after it, the day holds one login, 30 rolls and 3 steals.
    play.Me.Today.Quests = {};
    Quests::Count(play.Me, AchievementCategory::LoginDay);
    Quests::Count(play.Me, AchievementCategory::GachaponRoll, 0, 30);
    Quests::Count(play.Me, AchievementCategory::PlayMiniGame, MiniGameType::Steal, 3);

    for (auto& [id, calendar] : play.Me.Calendars) calendar = {false, 3};
    for (const DEvent* event : Events::Running(play.Now)) {
        const auto* third = DEventMilestone::GetEntityByKeyEventMilestonePK(event->IEventMilestoneId(), 3);
        // Four fifths of what the third milestone asks: a requirement of 500 gives 400 points.
        // Multiplying before dividing keeps the rounding loss below one point.
        const int64_t points = ResourceText::ParseJoined(third->RRequirement()).at(0).Quantity * 4 / 5;
        Holdings::Add(play.Me, {ResourceType::EventMilestonePoints, event->IEventMilestonePointTypeId(), points});
    }
    // Has to come after the points are added, or they would not count towards what is paid here.
    Events::PayMilestones(play);
    play.Me.Dungeons[DDailyDungeon::FindEntity()->IDailyDungeonId()] = {.LatestClearLevel = 2, .LastAttemptedLevel = 2};
    // Entered directly, without Trials::Complete, so no condition is checked and no reward is
    // paid.
    play.Me.Trials.insert(DTrialMission::FindEntity()->ITrialId());
    play.Me.Machines[kMachineId].PullCount = 9;
}

// Leaves one finished lottery with ten rolls behind it and a newly opened one with seventeen. The
// draw is made on the realm, which all players share, and not just for this player.
void PlayLottery(Play& play) {
    const auto winBalls = [&](int rolls) {
        Staging::SetItem(play, ItemType::LotteryToken, 1000);
        for (int i = 0; i < rolls; ++i) Lottery::Roll(play, Machines::kLotteryId, false);
    };
    winBalls(10);
    Realm& realm = play.Data.Realms.Edit(Realm::kKey);
    // The same order as at the turn of a week, draw and then open, but the realm's week stays as
    // it is and no season ends.
    Lottery::Draw(play, realm);
    Lottery::Open(play, realm);
    winBalls(17);
}

void MeetNeighbours(Play& play) {
    // Clears the player's existing links first, so that the ones made below are the only ones.
    play.Data.Friendships.RemoveIf([&](const Friendship& link) { return link.Involves(play.Me.Uid); });
    const std::vector<const Player*> neighbours = Neighbours::All(play);
    // The three loops use places 0 to 10, so there must be at least eleven neighbours. Six links
    // are made with true; of the five made with false, three start from the neighbour and two from
    // the player.
    for (int i = 0; i < 6; ++i) Friends::Link(play, play.Me.Uid, neighbours[i]->Uid, true);
    for (int i = 6; i < 9; ++i) Friends::Link(play, neighbours[i]->Uid, play.Me.Uid, false);
    for (int i = 9; i < 11; ++i) Friends::Link(play, play.Me.Uid, neighbours[i]->Uid, false);

    // Set before the visits, so that they meet a known shield and a known amount of gold.
    Staging::SetItem(play, ItemType::GachaponShield, 1);
    Staging::SetItem(play, ItemType::Gold, 400'000);
    // Oldest first, so that the visits happen in the order of their times. Those 30 and 19 hours
    // ago are attacks, those 7 and 2 hours ago steals.
    for (const int hoursAgo : {30, 19, 7, 2}) {
        Neighbours::Visit(play, hoursAgo > 10 ? MiniGameType::Attack : MiniGameType::Steal,
                          play.Now.AddHours(-hoursAgo));
    }
    play.Me.Lives = Standing::Config(GlobalConfigType::MaxLife);
}

void ReceiveMail(Play& play) {
    // Needs a letter in the box already, and takes it before the new ones arrive, which stay
    // unclaimed.
    Mail::Claim(play, play.Me.Mails.front().Uid);
    Mail::Send(play, play.Me, "Trophy Chase", "You finished the week in place 8. Well played!",
               {Holdings::Item(ItemType::GachaponToken, 100), Holdings::Item(ItemType::Gem, 40)}, 6);
    Mail::Send(play, play.Me, "A parcel for you", "Somebody left a chest at your door.",
               {{ResourceType::Chest, 1001, 1}});
}

}  // namespace

UserLoginResponse CreateSeasonedPlayer(Server& server) {
    const UserLoginResponse login = server.CreateGuest("Robin");
    // The guest is already committed by now. This edit is a second transaction, so a step that
    // throws undoes all the steps but leaves the bare guest.
    server.Edit(*login.UserUid, [](Play& play) {
        // Comes before the steps, as CollectPets asks for the highest machine and MakeHistory sets
        // the pull count of this one.
        Staging::ReachMachine(play, kMachineId, kMachineLevel);
        for (const auto step : {CollectPets, PlayLottery, MakeHistory, MeetNeighbours, ReceiveMail,
                                Staging::ClaimStarQuests, FillPockets}) {
            step(play);
        }
        // Written straight to the profile, with no check of ownership here. Frame 2 and emblem 3
        // are among those that FillPockets grants.
        PublicProfile& profile = play.Me.Profile;
        profile.AvatarId = 105;
        profile.FrameId = 2;
        profile.Emblems = {1, 3};
        profile.Showcases = {105, 106, 305};
        profile.Likes = 27;
    });
    return login;
}

}  // namespace Zorvala::Backend
