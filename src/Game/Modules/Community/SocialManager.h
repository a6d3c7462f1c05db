#pragma once

#include "Base/OrderedSet.h"
#include "Engine/Core/Event.h"
#include "Game/Runtime/BaseManager.h"
#include "Schema/Wire/Social.h"

namespace Zorvala {

class InstanceFriend;
class InstanceMiniGame;
class InstanceProfile;

/// What the client knows of other players: profiles, friends, requests and the timeline records already seen.
/// It calls no server itself. Every uid here is a player's, never that of a friendship record.
class SocialManager : public BaseManager<SocialManager> {
public:
    using Uids = std::vector<std::string>;

    Event<> FriendListUpdatedEvt;
    Event<Ref<InstanceProfile>> ProfileUpdatedEvt;
    Event<> NewActivityUpdatedEvt;

    /// There is one object for each player, updated in place.
    Ref<InstanceProfile> GetProfile(const std::string& uid) const { return _profiles.GetOr(uid); }
    std::vector<Ref<InstanceProfile>> GetProfiles(const Uids& uids) const;
    void CacheProfile(const SProfileBase& sProfile);
    void CacheProfile(const SProfileBase1& sProfile);
    void CacheProfile(const SProfile& sProfile);
    template <class Record>
    void CacheProfiles(const std::vector<Record>& sProfiles) {
        for (const Record& sProfile : sProfiles) CacheProfile(sProfile);
    }
    void OverrideProfileName(const std::string& uid, const std::string& displayName);

    Ref<InstanceFriend> GetFriend(const std::string& uid) const { return _sFriendsCache.GetOr(uid); }
    std::vector<Ref<InstanceFriend>> GetFriends(const Uids& uids) const;
    bool IsFriend(const std::string& uid) const { return _friendList.contains(uid); }
    bool IsIncomingRequest(const std::string& uid) const { return _incomingList.contains(uid); }
    bool IsOutgoingRequest(const std::string& uid) const { return _outgoingList.contains(uid); }
    Uids FriendListUids() const { return _friendList.Values(); }
    Uids IncomingListUids() const { return _incomingList.Values(); }
    Uids OutgoingListUids() const { return _outgoingList.Values(); }

    /// These only add: whoever a list lacks stays.
    void UpdateFriends(const std::vector<SFriendBase>& friends);
    void UpdateIncomingRequest(const std::vector<SFriendBase>& requests) { AddRequests(_incomingList, requests); }
    void UpdateOutgoingRequest(const std::vector<SFriendBase>& requests) { AddRequests(_outgoingList, requests); }
    void CacheFriend(const SFriendBase& record);
    void RemoveFriend(std::string uid) { Remove(_friendList, uid); }
    void RemoveIncomingRequest(std::string uid) { Remove(_incomingList, uid); }
    void RemoveOutgoingRequest(std::string uid) { Remove(_outgoingList, uid); }
    void RemoveFriendCache(const std::string& uid) { _sFriendsCache.erase(uid); }

    /// Whether a timeline record has arrived that the player has not viewed.
    bool HasNewActivity() const { return _hasNewActivity; }
    void LoadTimelineCache();
    void SaveTimelineCache();
    /// Deletes what is stored for the signed-in player.
    static void ResetTimelineCache();
    void UpdateTimelineActivities(const std::vector<Ref<InstanceMiniGame>>& activities);
    void UpdateTimelineCache(const Uids& recordUids);
    void ActivityViewed();

    void Clear();

private:
    using UidSet = OrderedSet<std::string>;

    template <class Record>
    void ApplyProfile(const Record& sProfile);
    void AddRequests(UidSet& list, const std::vector<SFriendBase>& requests);
    void Remove(UidSet& list, const std::string& uid);

    OrderedMap<std::string, Ref<InstanceProfile>> _profiles;
    OrderedMap<std::string, Ref<InstanceFriend>> _sFriendsCache;
    UidSet _friendList;
    UidSet _incomingList;
    UidSet _outgoingList;
    UidSet _timelineActivity;
    bool _hasNewActivity = false;
};

}  // namespace Zorvala
