/*
 * Builds the views of a player that others see and changes the parts the player can choose. Card
 * is the smallest view, Summary adds to it, and Show adds totals and quests to that. The setters
 * check ownership before they store anything and most answer with a fresh Show. Like and
 * LikesRewarded share the day's set of liked players, which both blocks a repeated like and limits
 * the rewards.
 */
#include "Backend/Rules/Profiles.h"

#include "Backend/Rules/Friends.h"
#include "Backend/Rules/Holdings.h"
#include "Backend/Rules/Neighbours.h"
#include "Backend/Rules/Quests.h"
#include "Backend/Rules/Standing.h"
#include "Base/Text.h"
#include "Schema/FormRules.h"
#include "Schema/GlobalConfig.h"
#include "Schema/ResourceText.h"

namespace Zorvala::Backend::Profiles {
namespace {

constexpr int kRenameHours = 24;
constexpr size_t kMostOnShow = 3;
// The popular list is cut to this many, and the sample shown is then drawn from them.
constexpr size_t kPopularPlayers = 20;
constexpr size_t kSampleSize = 6;

// How many of today's likes earned a reward. With a limit of 5, three likes give 3 and seven give
// 5.
int LikesRewarded(const Player& player) {
    return std::min(static_cast<int>(player.Today.Liked.size()), Standing::Config(GlobalConfigType::MaxLikeRewards));
}

// Works on its own copy of the list. The shuffle has to come before the cut, or the same first six
// would be shown each time. A shorter list is returned whole, and taking the smaller size avoids
// padding it with null pointers.
std::vector<SProfileBase1> Sample(Play& play, std::vector<const Player*> players) {
    play.Dice.Shuffle(players);
    players.resize(std::min(players.size(), kSampleSize));
    std::vector<SProfileBase1> sample;
    for (const Player* player : players) sample.push_back(Summary(play, *player));
    return sample;
}

// Pets are kept in a map of their own, and the other types are counted in the holdings. The id is
// returned so that a setter can check and assign in one line, and a refusal leaves the old value
// in place.
int Owned(const Player& player, ResourceType type, int id) {
    Require(type == ResourceType::Pet ? player.Pets.contains(id) : Holdings::Count(player, type, id) > 0,
            "You do not own that.");
    return id;
}

// A set drops repeats, so {4, 4} shrinks to one entry and is refused. An empty list passes and
// clears the display.
std::vector<int> OwnedFew(const Player& player, ResourceType type, const std::vector<int>& ids) {
    Require(ids.size() <= kMostOnShow && std::set(ids.begin(), ids.end()).size() == ids.size(),
            "Choose up to three different ones.");
    for (const int id : ids) Owned(player, type, id);
    return ids;
}

}  // namespace

void RequireValidName(const std::string& name) {
    if (const std::optional<std::string> fault = FormRules::NameFault(name)) throw Refusal(*fault);
}

SProfileBase Card(const Player& player) {
    return {player.Uid, player.Profile.DisplayName, player.Profile.AvatarId, player.Profile.FrameId};
}

// The liked flag is about the player who asks, and the rest is about the player shown.
SProfileBase1 Summary(const Play& play, const Player& player) {
    const PublicProfile& profile = player.Profile;
    return {Card(player),
            Neighbours::LastSeen(player, play.Now),
            play.Me.Today.Liked.contains(player.Uid),
            profile.Likes,
            Standing::Stars(player),
            profile.BackgroundId,
            profile.Emblems};
}

SProfile Show(Play& play, const std::string& playerUid) {
    // Trimmed and put in upper case, so an ID typed by hand with spaces or small letters is still
    // found.
    const Player& player = Found(play.Data.Players.Find(ToUpper(Trim(playerUid))), "No player has that ID.");
    SProfile profile{Summary(play, player)};
    profile.LikeRewards = LikesRewarded(player);
    profile.TotalDailyLogins = Quests::AllTimeCount(player, AchievementCategory::LoginDay);
    profile.TotalGachaponRolled = Quests::AllTimeCount(player, AchievementCategory::GachaponRoll);
    // Species collected at any time are counted here, while the next total takes in only the pets
    // held now, fused ones included.
    profile.TotalPetCollections = static_cast<int>(player.SpeciesCollected.size());
    profile.TotalOwnedPets = static_cast<int>(player.Pets.size() + player.FusionPets.size());
    profile.Showcases = player.Profile.Showcases;
    profile.Quests = Quests::Progress(player);
    return profile;
}

SProfile Like(Play& play, const std::string& playerUid) {
    // The player must be found first, so that Edit below works on one that exists.
    Require(play.Data.Players.Find(playerUid) && playerUid != play.Me.Uid, "There is no such player to like.");
    Require(!play.Me.Today.Liked.contains(playerUid), "You have liked that player today.");

    // Taken before the like is recorded and compared afterwards. With a limit of 5, the fifth like
    // moves the count from 4 to 5 and pays, while the sixth leaves it at 5 and pays nothing.
    const int rewarded = LikesRewarded(play.Me);
    play.Me.Today.Liked.insert(playerUid);
    ++play.Data.Players.Edit(playerUid).Profile.Likes;
    if (LikesRewarded(play.Me) > rewarded) {
        Holdings::Grant(play, ResourceText::ParseJoined(GlobalConfig::GetRawConfig(GlobalConfigType::LikeReward)));
    }
    return Show(play, playerUid);
}

std::vector<SProfileBase1> PopularSample(Play& play) {
    std::vector<const Player*> others;
    for (const Player& player : play.Data.Players.All()) {
        if (&player != &play.Me) others.push_back(&player);
    }
    // Most likes first. The stable sort keeps players with equal likes in their stored order, so
    // the cut to twenty does not vary between calls while the likes stay the same.
    std::ranges::stable_sort(others, std::greater(), [](const Player* player) { return player->Profile.Likes; });
    others.resize(std::min(others.size(), kPopularPlayers));
    return Sample(play, others);
}

std::vector<SProfileBase1> FriendSample(Play& play) {
    return Sample(play, Friends::Of(play));
}

std::string Rename(Play& play, const std::string& name) {
    PublicProfile& profile = play.Me.Profile;
    RequireValidName(name);
    // A player who has not renamed yet passes, and so does one whose last change was exactly 24
    // hours ago. Both checks come before the writes, so a refused name does not start the wait
    // again.
    Require(!profile.RenamedAt || profile.RenamedAt->AddHours(kRenameHours) <= play.Now,
            "You can change your name once a day.", ReasonCode::NameChangeCoolDown);

    profile.RenamedAt = play.Now;
    return profile.DisplayName = name;
}

std::string SetGender(Play& play, GenderType gender) {
    play.Me.Profile.Gender = gender;
    return EnumName(gender);
}

SProfile SetBackground(Play& play, int backgroundId) {
    play.Me.Profile.BackgroundId = Owned(play.Me, ResourceType::Background, backgroundId);
    return Show(play, play.Me.Uid);
}

SProfile SetAvatar(Play& play, int avatarId) {
    play.Me.Profile.AvatarId = Owned(play.Me, ResourceType::Avatar, avatarId);
    return Show(play, play.Me.Uid);
}

SProfile SetFrame(Play& play, int frameId) {
    play.Me.Profile.FrameId = Owned(play.Me, ResourceType::Frame, frameId);
    return Show(play, play.Me.Uid);
}

SProfile SetEmblems(Play& play, const std::vector<int>& emblemIds) {
    // The order of the list is kept as the player chose it. The same goes for the showcases below,
    // from which UseUp later removes a pet that is gone.
    play.Me.Profile.Emblems = OwnedFew(play.Me, ResourceType::Emblem, emblemIds);
    return Show(play, play.Me.Uid);
}

SProfile SetShowcases(Play& play, const std::vector<int>& petIds) {
    play.Me.Profile.Showcases = OwnedFew(play.Me, ResourceType::Pet, petIds);
    return Show(play, play.Me.Uid);
}

}  // namespace Zorvala::Backend::Profiles
