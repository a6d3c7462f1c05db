#pragma once

#include <map>

#include "Base/OrderedSet.h"
#include "Engine/Core/Ref.h"
#include "Schema/Wire/Snapshot.h"

namespace Zorvala {

/// The signed-in player: the latest snapshot, and what has been merged out of all the snapshots so far.
class InstancePlayer : public Object {
public:
    /// The account manager's player; none before the first sign-in.
    static Ref<InstancePlayer> Current();
    /// The current player's stars, or 0 when there is no player.
    static int CurrentStars();

    explicit InstancePlayer(const Zorvala::SGameUser& snapshot) { ApplyData(snapshot); }

    /// Snapshots are partial: what one leaves out stays as it was, and no id ever leaves a set.
    void ApplyData(const Zorvala::SGameUser& snapshot);

    /// The latest snapshot alone, not a merge.
    const Zorvala::SGameUser& SGameUser() const { return _sGameUser; }
    const std::string& Uid() const { return _sGameUser.Uid; }
    Zorvala::AuthType AuthType() const { return _sGameUser.AuthType.value_or(AuthType::Guest); }
    void SetAuthType(Zorvala::AuthType authType) { _sGameUser.AuthType = authType; }
    void LocalSetGender(GenderType gender) { _sGameUser.Gender = gender; }

    int TotalPetStar() const { return _totalPetStar; }
    int FreeRolls() const { return _freeRolls; }
    int LifePoints() const { return _lifePoints; }
    int MiniGameAttackAdsViewedCount() const { return _attackAdsViewed; }
    int MiniGameStealAdsViewedCount() const { return _stealAdsViewed; }
    int MiniGameDiscoveryAdsViewedCount() const { return _discoveryAdsViewed; }
    bool CanViewMiniGameAds(MiniGameType gameType) const;
    float GetPetCatchPity(int petRarity) const { return _petCatchPity.GetOr(petRarity); }

    /// The albums whose reward has been claimed.
    const OrderedSet<int>& UnlockedAlbums() const { return _unlockedAlbums; }
    const OrderedSet<int>& DefeatedBosses() const { return _defeatedBosses; }
    const OrderedSet<int>& CompletedTrials() const { return _completedTrials; }
    const OrderedSet<int>& FrameIds() const { return _frameIds; }
    const OrderedSet<int>& EmblemIds() const { return _emblemIds; }
    const OrderedSet<int>& AvatarIds() const { return _avatarIds; }
    const OrderedSet<int>& BackgroundIds() const { return _backgroundIds; }
    const OrderedSet<int>& ClaimedVipLevel() const { return _claimedVipLevel; }

    const OrderedMap<std::string, std::string>& Settings() const { return _settings; }
    /// For int and double. Throws when the stored text is no such number.
    template <class T>
    T GetSetting(const std::string& key, T defaultValue) const;
    /// For work that must not stop half way: a stored text that is no number is logged, and counts as absent.
    int GetSettingOrDefault(const std::string& key, int defaultValue) const;
    void SetSetting(const std::string& key, int value, bool saveToServer);
    void SetSetting(const std::string& key, double value, bool saveToServer);
    /// Does not wait for the answer; the local value stands whatever it is.
    void ApiSaveSetting(const std::string& key);

private:
    void MergeCounts(const Zorvala::SGameUser& snapshot);
    void MergeIds(const Zorvala::SGameUser& snapshot);
    void ReplaceCatchPities(const OrderedMap<std::string, float>& pities);
    void StoreSetting(const std::string& key, std::string value, bool saveToServer);

    Zorvala::SGameUser _sGameUser;
    int _totalPetStar = 0;
    int _freeRolls = 0;
    int _lifePoints = 0;
    int _attackAdsViewed = 0;
    int _stealAdsViewed = 0;
    int _discoveryAdsViewed = 0;
    OrderedSet<int> _unlockedAlbums;
    OrderedSet<int> _defeatedBosses;
    OrderedSet<int> _completedTrials;
    OrderedSet<int> _frameIds;
    OrderedSet<int> _emblemIds;
    OrderedSet<int> _avatarIds;
    OrderedSet<int> _backgroundIds;
    OrderedSet<int> _claimedVipLevel;
    OrderedMap<int, float> _petCatchPity;
    OrderedMap<std::string, std::string> _settings;
};

}  // namespace Zorvala
