/*
 * Merges partial server snapshots into one running picture of the player and keeps the settings as
 * text. ApplyData stores the snapshot whole, then folds it in: counts are overwritten when
 * present, ids are added to sets, and settings and catch pities are replaced outright. Settings
 * are parsed on each read; a write changes the local text first and goes to the server only on
 * request.
 */
#include "Game/Data/InstancePlayer.h"

#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Core/Guard.h"
#include "Game/Data/Manager/GachaponInventory.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Server/APIManager.h"
#include "Schema/GlobalConfig.h"

namespace Zorvala {

namespace {

// An absent list and an empty one have the same effect: nothing is added, and nothing is removed.
void AddIds(OrderedSet<int>& set, const std::optional<std::vector<int>>& ids) {
    if (!ids) return;
    for (const int id : *ids) set.insert(id);
}

// Tells a number that is too large from a text that is no number: "99999999999" and "-5" pass,
// while "", "-" and "1.5" do not.
bool IsWholeNumber(const std::string& text) {
    const std::string number = Trim(text);
    const size_t digits = number.starts_with('-') || number.starts_with('+') ? 1 : 0;
    return number.size() > digits && number.find_first_not_of("0123456789", digits) == std::string::npos;
}

/// Settings are read back here and by the server, so they are written as the invariant culture writes numbers, whatever
/// the culture that the screen shows them in.
std::string InvariantText(double value) {
    // The guard captures the shown culture before the switch, so it comes back even when ToString
    // throws. Under a culture with a decimal comma, 1.5 would otherwise be stored as "1,5".
    const ScopeGuard restore([shown = CurrentNumberCulture()] { SetNumberCulture(shown); });
    SetNumberCulture({});
    return ToString(value);
}

// Both exception types derive from std::logic_error, which is what GetSettingOrDefault catches; a
// type outside that family would pass through it.
[[noreturn]] void FailConversion(const std::string& text, const char* typeName) {
    if (IsWholeNumber(text)) {
        throw std::out_of_range(Format("The value '{0}' is outside the range of the {1} type.", text, typeName));
    }
    throw std::invalid_argument(
        Format("The value '{0}' is not in a correct format to convert to {1}.", text, typeName));
}

}  // namespace

Ref<InstancePlayer> InstancePlayer::Current() {
    return AccountManager::Instance().Player();
}

int InstancePlayer::CurrentStars() {
    const auto player = Current();
    return player ? player->TotalPetStar() : 0;
}

void InstancePlayer::ApplyData(const Zorvala::SGameUser& snapshot) {
    _sGameUser = snapshot;
    // Replaces the whole map: a key that was set only locally is lost when the snapshot brings
    // settings without it.
    if (snapshot.Settings) _settings = *snapshot.Settings;
    // Merged before the announcement, so that a listener that reads FreeRolls() gets the new
    // number. The id sets and pities still hold their old contents at that point.
    MergeCounts(snapshot);
    // A listener that fails leaves the rest of the snapshot to be merged all the same.
    if (snapshot.FreeRolls)
        Guarded("Announcing the free rolls", [] { GachaponInventory::Instance().FreeRollUpdated(); });
    MergeIds(snapshot);
    if (snapshot.PetCatchPities) ReplaceCatchPities(*snapshot.PetCatchPities);
    AddIds(_claimedVipLevel, snapshot.ClaimedVipLevelRewards);
}

// A count that is present wins even when it is 0: with 12 free rolls held, a snapshot with 0 gives
// 0, and one without the field leaves 12.
void InstancePlayer::MergeCounts(const Zorvala::SGameUser& snapshot) {
    _totalPetStar = snapshot.TotalPetStars.value_or(_totalPetStar);
    _freeRolls = snapshot.FreeRolls.value_or(_freeRolls);
    _lifePoints = snapshot.LifePoints.value_or(_lifePoints);
    _attackAdsViewed = snapshot.MiniGameAttackAdsViewedCount.value_or(_attackAdsViewed);
    _stealAdsViewed = snapshot.MiniGameStealAdsViewedCount.value_or(_stealAdsViewed);
    _discoveryAdsViewed = snapshot.MiniGameDiscoveryAdsViewedCount.value_or(_discoveryAdsViewed);
}

void InstancePlayer::MergeIds(const Zorvala::SGameUser& snapshot) {
    AddIds(_unlockedAlbums, snapshot.UnlockedAlbums);
    AddIds(_completedTrials, snapshot.CompletedTrials);
    AddIds(_avatarIds, snapshot.AvatarIds);
    AddIds(_backgroundIds, snapshot.BackgroundIds);
    AddIds(_frameIds, snapshot.FrameIds);
    AddIds(_emblemIds, snapshot.EmblemIds);
    if (!snapshot.DefeatedBosses) return;
    for (const auto& boss : *snapshot.DefeatedBosses) _defeatedBosses.insert(boss.PetId);
}

void InstancePlayer::ReplaceCatchPities(const OrderedMap<std::string, float>& pities) {
    // Cleared first, so a rarity that the new map leaves out loses its old pity.
    _petCatchPity.clear();
    for (const auto& [key, pity] : pities) {
        const auto rarity = ParseInt(key);
        // A key that is no integer drops that entry alone; the others are still taken.
        if (!rarity) continue;
        MainAppLog::Log(Format("Pet Catch Pity: Rarity{0} {1}", static_cast<Rarity>(*rarity), pity));
        _petCatchPity[*rarity] = pity;
    }
}

// The limit itself is excluded: with a limit of 5, a count of 4 still allows a view and 5 does
// not. A limit of 0 allows none.
bool InstancePlayer::CanViewMiniGameAds(MiniGameType gameType) const {
    switch (gameType) {
        case MiniGameType::Discovery:
            return _discoveryAdsViewed <
                   GlobalConfig::GetConfig<int>(GlobalConfigType::MiniGameDiscoveryRetryDailyAdsLimit);
        case MiniGameType::Attack:
            return _attackAdsViewed < GlobalConfig::GetConfig<int>(GlobalConfigType::MiniGameAttackDailyAdsLimit);
        case MiniGameType::Steal:
            return _stealAdsViewed < GlobalConfig::GetConfig<int>(GlobalConfigType::MiniGameStealDailyAdsLimit);
        default:
            return false;
    }
}

template <class T>
T InstancePlayer::GetSetting(const std::string& key, T defaultValue) const {
    const auto* text = _settings.Find(key);
    // The default stands in only for a missing key; a stored text that does not parse throws
    // instead.
    if (!text) return defaultValue;

    if constexpr (std::same_as<T, int>) {
        if (const auto value = ParseInt(*text)) return *value;
        FailConversion(*text, "int");
    } else {
        if (const auto value = ParseDouble(*text)) return *value;
        FailConversion(*text, "double");
    }
}

// The template's body is in this source file, so other sources can link only to the types
// instantiated here. A further type needs its own line, and its own branch above unless parsing as
// a double suits it.
template int InstancePlayer::GetSetting(const std::string&, int) const;
template double InstancePlayer::GetSetting(const std::string&, double) const;

int InstancePlayer::GetSettingOrDefault(const std::string& key, int defaultValue) const {
    try {
        return GetSetting(key, defaultValue);
    } catch (const std::logic_error& error) {
        MainAppLog::LogWarning(key, error.what());
        return defaultValue;
    }
}

void InstancePlayer::SetSetting(const std::string& key, int value, bool saveToServer) {
    StoreSetting(key, ToString(value), saveToServer);
}

void InstancePlayer::SetSetting(const std::string& key, double value, bool saveToServer) {
    StoreSetting(key, InvariantText(value), saveToServer);
}

void InstancePlayer::StoreSetting(const std::string& key, std::string value, bool saveToServer) {
    // Stored before the call below, because ApiSaveSetting reads the value back from the map.
    _settings[key] = std::move(value);
    if (saveToServer) ApiSaveSetting(key);
}

void InstancePlayer::ApiSaveSetting(const std::string& key) {
    // Throws std::out_of_range for a key that has never been stored.
    const std::string value = _settings.at(key);
    MainAppLog::Log("Save Setting " + key + ": " + value);
    APIManager::Instance()
        .DoServerCall([=](APIManager& api) { return api.SetSettingAsync(key, value); }, "ApiSaveSetting",
                      {.ShowRobot = false})
        .Forget();
}

}  // namespace Zorvala
