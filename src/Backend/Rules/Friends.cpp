/*
 * Keeps requests and friendships as one kind of record, a link with a sender, a receiver and an
 * accepted flag. `RoleIn` reads a link from one player's side, and the lists, limits and
 * permission checks are built on it. Asking stores an open link, confirming sets its flag, and
 * cancelling, rejecting or removing deletes it. `AnswerRequests` confirms in place of neighbours,
 * who do not do so themselves.
 */
#include "Backend/Rules/Friends.h"

#include "Backend/Rules/Profiles.h"
#include "Backend/Rules/Standing.h"

namespace Zorvala::Backend::Friends {
namespace {

constexpr int kNeighbourAnswerMinutes = 10;

/// What a record is to one player.
enum class Role { None, Friend, Sender, Receiver };

// Acceptance is tested before the direction, so a friendship looks the same from both ends and who
// asked matters only while the request is open.
Role RoleIn(const Friendship& link, const std::string& playerUid) {
    if (!link.Involves(playerUid)) return Role::None;
    if (link.Accepted) return Role::Friend;
    return link.SenderUid == playerUid ? Role::Sender : Role::Receiver;
}

bool HasRoom(const Call& call, const std::string& playerUid, Role role, GlobalConfigType limit) {
    const auto hasRole = [&](const Friendship& link) { return RoleIn(link, playerUid) == role; };
    // The limit itself is the highest count allowed: with a limit of 50, a player with 49 has room
    // for one more and a player with 50 has none. Links whose other player is missing still count,
    // although the lists pass over them.
    return std::ranges::count_if(call.Data.Friendships.All(), hasRole) < Standing::Config(limit);
}

// Accepting adds a friend at both ends, so both need room. The open link itself is not yet
// counted.
bool CanBeFriends(const Call& call, const Friendship& link) {
    return HasRoom(call, link.SenderUid, Role::Friend, GlobalConfigType::MaxFriends) &&
           HasRoom(call, link.ReceiverUid, Role::Friend, GlobalConfigType::MaxFriends);
}

/// The other end of the player's link. A player whose record has gone missing is passed over, so that the one who
/// remains can go on.
const Player* OtherOf(const Play& play, const Friendship& link) {
    return play.Data.Players.Find(link.Other(play.Me.Uid));
}

std::vector<SFriendBase> List(const Play& play, Role role) {
    const auto state = role == Role::Friend ? FriendRequestState::Friend : FriendRequestState::Pending;
    std::vector<SFriendBase> list;
    for (const Friendship& link : play.Data.Friendships.All()) {
        // Null stands both for a link in another role and for a missing player, so one test skips
        // either.
        const Player* other = RoleIn(link, play.Me.Uid) == role ? OtherOf(play, link) : nullptr;
        if (other) list.push_back({link.Uid, state, Profiles::Summary(play, *other)});
    }
    return list;
}

// Knowing a uid is not enough, as the player must also stand in the given role. A sender cannot
// confirm their own request, and a receiver can reject one but not cancel it.
const Friendship& Own(const Play& play, const std::string& uid, Role role) {
    const Friendship* link = play.Data.Friendships.Find(uid);
    Require(link && RoleIn(*link, play.Me.Uid) == role, "There is no such friend or request.");
    return *link;
}

std::vector<SFriendBase> End(Play& play, const std::string& uid, Role role) {
    play.Data.Friendships.Remove(Own(play, uid, role).Uid);
    // The caller gets back the list that the record was removed from.
    return List(play, role);
}

}  // namespace

std::vector<const Player*> Of(const Play& play) {
    std::vector<const Player*> friends;
    for (const Friendship& link : play.Data.Friendships.All()) {
        const Player* other = RoleIn(link, play.Me.Uid) == Role::Friend ? OtherOf(play, link) : nullptr;
        if (other) friends.push_back(other);
    }
    return friends;
}

void Link(Call& call, const std::string& senderUid, const std::string& receiverUid, bool accepted) {
    const std::string uid = call.NewUid();
    // The record is stored under the same uid that it carries, which is what the later lookups by
    // uid rely on.
    call.Data.Friendships.Edit(uid) = {uid, senderUid, receiverUid, accepted, call.Now};
}

void AnswerRequests(Play& play) {
    for (const Friendship& link : play.Data.Friendships.All()) {
        // A request sent at 12:00 is passed over until 12:10.
        if (RoleIn(link, play.Me.Uid) != Role::Sender || play.Now < link.SentAt.AddMinutes(kNeighbourAnswerMinutes))
            continue;
        const Player* receiver = OtherOf(play, link);
        // If either friend list is full, the request stays open and is tried again on the next
        // call.
        if (receiver && receiver->NeighbourPace && CanBeFriends(play, link)) {
            play.Data.Friendships.Edit(link.Uid).Accepted = true;
        }
    }
}

std::vector<SFriendBase> Accepted(Play& play) {
    return List(play, Role::Friend);
}

std::vector<SFriendBase> Sent(Play& play) {
    return List(play, Role::Sender);
}

std::vector<SFriendBase> Received(Play& play) {
    return List(play, Role::Receiver);
}

std::vector<SFriendBase> Ask(Play& play, const std::string& playerUid) {
    const std::string& me = play.Me.Uid;
    Require(play.Data.Players.Find(playerUid) && playerUid != me, "There is no such player to befriend.");
    // The search ignores direction, so when the other player has already asked, that request has
    // to be confirmed and no second link arises.
    Require(
        !play.Data.Friendships.FindIf([&](const auto& link) { return link.Involves(me) && link.Involves(playerUid); }),
        "You are friends already, or one of you has asked.");
    // Only the numbers of open requests are limited here. Room in the friend lists is checked on
    // acceptance, since it may change in between.
    Require(HasRoom(play, me, Role::Sender, GlobalConfigType::MaxFriendRequest), "You have sent too many requests.");
    Require(HasRoom(play, playerUid, Role::Receiver, GlobalConfigType::MaxPendingRequest),
            "That player has too many requests waiting.");

    Link(play, me, playerUid, false);
    return Sent(play);
}

std::vector<SFriendBase> Confirm(Play& play, const std::string& requestUid) {
    // `Own` runs first, so a request that is not the player's to answer is refused before any room
    // is counted. With a full list the request stays open.
    Require(CanBeFriends(play, Own(play, requestUid, Role::Receiver)), "One of you has a full friend list.");
    play.Data.Friendships.Edit(requestUid).Accepted = true;
    return Accepted(play);
}

std::vector<SFriendBase> Cancel(Play& play, const std::string& requestUid) {
    return End(play, requestUid, Role::Sender);
}

std::vector<SFriendBase> Reject(Play& play, const std::string& requestUid) {
    return End(play, requestUid, Role::Receiver);
}

std::vector<SFriendBase> Remove(Play& play, const std::string& friendshipUid) {
    return End(play, friendshipUid, Role::Friend);
}

}  // namespace Zorvala::Backend::Friends
