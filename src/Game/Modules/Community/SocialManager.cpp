/*
 * Player data is held in caches keyed by the player's uid, while the friend and request lists hold
 * bare uids that are looked up in those caches when needed. Server records enter through the cache
 * and update methods, and views learn of changes through the events. Timeline records take a
 * separate path: the stored uids are loaded first, updates then raise the new-activity flag, and
 * the uids are written back once the player has viewed them.
 */
#include "Game/Modules/Community/SocialManager.h"

#include "Game/Data/InstanceFriend.h"
#include "Game/Data/InstanceMiniGame.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceProfile.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/TypedPrefs/Impl/TextPrefs.h"

namespace Zorvala {
namespace {

void InsertPlayers(OrderedSet<std::string>& set, const std::vector<SFriendBase>& records) {
    for (const SFriendBase& record : records) {
        if (record.Profile) set.insert(record.Profile->Uid);
    }
}

// The result follows the order of uids but leaves out those not cached. Asking for a, b and c with
// only a and c cached gives two entries, so positions must not be matched against uids.
template <class T>
std::vector<Ref<T>> FindCached(const OrderedMap<std::string, Ref<T>>& cache, const SocialManager::Uids& uids) {
    std::vector<Ref<T>> found;
    for (const std::string& uid : uids) {
        if (const auto* cached = cache.Find(uid)) found.push_back(*cached);
    }
    return found;
}

// The key contains the signed-in player's uid, so each account keeps its own list. A player must
// be set before this is called.
TypedPrefs::StringListPrefs StoredTimeline() {
    return {AccountManager::Instance().Player()->SGameUser().Uid + "_Timeline", {}};
}

}  // namespace

std::vector<Ref<InstanceProfile>> SocialManager::GetProfiles(const Uids& uids) const {
    return FindCached(_profiles, uids);
}

// The CacheProfile overloads all end here. A known player keeps the same object, so whoever
// already holds it sees the new data. A further record type needs its own overload in this source
// file, where the template is defined.
template <class Record>
void SocialManager::ApplyProfile(const Record& sProfile) {
    auto profile = GetProfile(sProfile.Uid);
    if (profile) {
        profile->ApplyData(sProfile);
    } else {
        profile = MakeRef<InstanceProfile>(sProfile);
        _profiles[sProfile.Uid] = profile;
    }
    if (AccountManager::Instance().IsUser(sProfile.Uid)) AccountManager::Instance().SetPlayerProfile(profile);
    ProfileUpdatedEvt(profile);
}

void SocialManager::CacheProfile(const SProfileBase& sProfile) {
    ApplyProfile(sProfile);
}

void SocialManager::CacheProfile(const SProfileBase1& sProfile) {
    ApplyProfile(sProfile);
}

void SocialManager::CacheProfile(const SProfile& sProfile) {
    ApplyProfile(sProfile);
}

void SocialManager::OverrideProfileName(const std::string& uid, const std::string& displayName) {
    const auto profile = GetProfile(uid);
    if (!profile) return;
    profile->OverrideDisplayName(displayName);
    ProfileUpdatedEvt(profile);
}

std::vector<Ref<InstanceFriend>> SocialManager::GetFriends(const Uids& uids) const {
    return FindCached(_sFriendsCache, uids);
}

void SocialManager::UpdateFriends(const std::vector<SFriendBase>& friends) {
    InsertPlayers(_friendList, friends);
    for (const SFriendBase& record : friends) {
        if (!record.Profile) continue;
        // Removing a request also erases the cached friend, so CacheFriend has to come after both
        // removals or the friend would be left without an object. Each removal raises the list
        // event too: three records with profiles raise it seven times, counting the one at the
        // end.
        RemoveOutgoingRequest(record.Profile->Uid);
        RemoveIncomingRequest(record.Profile->Uid);
        CacheFriend(record);
    }
    FriendListUpdatedEvt();
}

void SocialManager::AddRequests(UidSet& list, const std::vector<SFriendBase>& requests) {
    InsertPlayers(list, requests);
    for (const SFriendBase& record : requests) CacheFriend(record);
    FriendListUpdatedEvt();
}

void SocialManager::CacheFriend(const SFriendBase& record) {
    if (!record.Profile) return;
    if (const auto known = GetFriend(record.Profile->Uid)) return known->ApplyData(record);
    _sFriendsCache[record.Profile->Uid] = MakeRef<InstanceFriend>(record);
}

// The public callers own their copy of uid, so erasing the entry it was read from cannot leave
// this reference dangling. The event is raised even if the uid was not in the list.
void SocialManager::Remove(UidSet& list, const std::string& uid) {
    list.erase(uid);
    RemoveFriendCache(uid);
    FriendListUpdatedEvt();
}

void SocialManager::LoadTimelineCache() {
    _timelineActivity.clear();
    for (const std::string& uid : StoredTimeline().GetValue()) _timelineActivity.insert(uid);
}

void SocialManager::ResetTimelineCache() {
    StoredTimeline().DeleteKey();
}

void SocialManager::SaveTimelineCache() {
    StoredTimeline().SetValue(_timelineActivity.Values());
}

void SocialManager::UpdateTimelineActivities(const std::vector<Ref<InstanceMiniGame>>& activities) {
    Uids recordUids;
    for (const auto& activity : activities) recordUids.push_back(activity->SMiniGame().Uid);
    UpdateTimelineCache(recordUids);
}

void SocialManager::UpdateTimelineCache(const Uids& recordUids) {
    bool anyNew = false;
    // The |= still runs the insert for every uid, where a short-circuiting || would stop at the
    // first new one.
    for (const std::string& uid : recordUids) anyNew |= _timelineActivity.insert(uid);
    // The event marks only the flag going up. With a already known, a and b raise it; a later c is
    // recorded silently until the player has looked.
    if (!anyNew || _hasNewActivity) return;
    _hasNewActivity = true;
    NewActivityUpdatedEvt();
}

void SocialManager::ActivityViewed() {
    if (!_hasNewActivity) return;
    _hasNewActivity = false;
    // Saving waits until the records are viewed, so those that were never looked at count as new
    // again after the next load.
    SaveTimelineCache();
    NewActivityUpdatedEvt();
}

// Raises no event and leaves the stored timeline in place.
void SocialManager::Clear() {
    for (UidSet* set : {&_friendList, &_incomingList, &_outgoingList, &_timelineActivity}) set->clear();
    _sFriendsCache.clear();
    _profiles.clear();
    _hasNewActivity = false;
}

}  // namespace Zorvala
