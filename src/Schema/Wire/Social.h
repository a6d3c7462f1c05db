#pragma once

#include "Schema/Wire/Shared.h"

namespace Zorvala {

ZORVALA_ENUM(FriendRequestState, Pending = 0, Friend = 1);

/// The public card of a player.
struct SProfileBase {
    std::string Uid;
    std::string DisplayName;
    int ActiveAvatarId = 0;
    int ActiveFrameId = 0;
    ZORVALA_JSON(Uid, DisplayName, ActiveAvatarId, ActiveFrameId);
};

/// A profile as lists of players carry it.
struct SProfileBase1 : SProfileBase {
    std::optional<DateTime> LastLogin;
    /// Whether the asking player has liked this profile.
    bool Liked = false;
    int LikeCounts = 0;
    int TotalStars = 0;
    int ActiveBackgroundId = 0;
    std::vector<int> EmblemIds;
    ZORVALA_JSON_EXTENDS(SProfileBase, LastLogin, Liked, LikeCounts, TotalStars, ActiveBackgroundId, EmblemIds);

    /// Takes over the card.
    void Apply(const SProfileBase& baseProfile);
};

/// The full profile.
struct SProfile : SProfileBase1 {
    int64_t LikeRewards = 0;
    int TotalDailyLogins = 0;
    int TotalGachaponRolled = 0;
    int TotalPetCollections = 0;
    int TotalOwnedPets = 0;
    std::vector<int> Showcases;
    OrderedMap<std::string, SUserQuest> Quests;
    ZORVALA_JSON_EXTENDS(SProfileBase1, LikeRewards, TotalDailyLogins, TotalGachaponRolled, TotalPetCollections,
                         TotalOwnedPets, Showcases, Quests);

    using SProfileBase1::Apply;
    /// Takes over the last login, the likes, the background and the emblems; neither the card nor the stars.
    void Apply(const SProfileBase1& baseProfile);
};

/// One friend or friend request. `Uid` names this record, not the other player.
struct SFriendBase {
    std::string Uid;
    FriendRequestState RequestState = FriendRequestState::Pending;
    std::optional<SProfileBase1> Profile;
    ZORVALA_JSON(Uid, RequestState, Profile);
};

/// One row of the star leaderboards.
struct SStarRankingUser {
    std::string Uid;
    std::string DisplayName;
    int TotalStars = 0;
    int Ranking = 0;
    int ActiveAvatarId = 0;
    int ActiveFrameId = 0;
    int ActiveBackgroundId = 0;
    ZORVALA_JSON(Uid, DisplayName, TotalStars, Ranking, ActiveAvatarId, ActiveFrameId, ActiveBackgroundId);
};

/// One row of an event's leaderboard.
struct SEventRankingUser {
    std::string Uid;
    std::string DisplayName;
    int Level = 0;
    int64_t Ranking = 0;
    int64_t Points = 0;
    std::optional<SProfileBase> Profile;
    ZORVALA_JSON(Uid, DisplayName, Level, Ranking, Points, Profile);
};

}  // namespace Zorvala
