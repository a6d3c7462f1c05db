/*
 * Keeps one instance per achievement id in a shared map, fills it from server snapshots and
 * answers the queries of the pages and presentations by filtering that map by type and state. Star
 * quests form a chain through their unlock ids, and the chain queries walk it forwards or
 * backwards from the furthest quest held. Star milestones and pet albums are read from the schema
 * tables on demand instead. Claims pass through a queue of one, where each waits for the one asked
 * for before it. The cached star total is separate from the player's current stars, so that a
 * presentation can catch up step by step.
 */
#include "Game/Modules/Achievement/AchievementManager.h"

#include <limits>

#include "Base/Text.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceAchievement.h"
#include "Game/Data/InstancePetAlbum.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/InstanceStarMilestoneGroup.h"
#include "Game/Data/InstanceStarProgress.h"
#include "Game/MainApp.h"
#include "Game/Modules/Collection/PagePetCollection.h"
#include "Game/Modules/FeatureUnlock/FeatureUnlockManager.h"
#include "Game/Modules/MachineList/PageGachaponSelection.h"
#include "Game/Server/APIManager.h"
#include "Schema/Tables/DAchievement.h"
#include "Schema/Tables/DPetAlbum.h"
#include "Schema/Tables/DStarMilestone.h"

namespace Zorvala {
namespace {

AchievementCategory CategoryOf(const Ref<InstanceAchievement>& achievement) {
    return achievement->DAchievement()->IAchievementCategory();
}

AchievementList Claimable(AchievementList achievements) {
    // The list was passed by value, so the erasing touches a copy and leaves the stored map alone.
    std::erase_if(achievements, [](const auto& each) { return !each->CanClaim(); });
    return achievements;
}

/// Grows along the chain of star quests, whose last quest unlocks nothing.
int ChainPosition(const Ref<InstanceAchievement>& quest) {
    // The unlock id stands in for the position, which relies on ids rising along the chain. With
    // quests 101, 102 and 103, where 103 unlocks 0, the keys are 102, 103 and the largest int, so
    // 103 wins.
    const int successor = quest->DAchievement()->IUnlock();
    return successor == 0 ? std::numeric_limits<int>::max() : successor;
}

}  // namespace

void AchievementManager::UpdateAchievements(const OrderedMap<std::string, SUserQuest>& quests) {
    for (const auto& [key, quest] : quests) {
        // A key that is not a number becomes id 0 and then goes through the same lookups as any
        // other id.
        const int id = ParseInt(key).value_or(0);
        // A known achievement is updated in place, so views that hold its Ref see the new state.
        // Achievements absent from the snapshot keep their old data.
        if (const auto* known = _allAchievements.Find(id)) {
            (*known)->UpdateData(quest);
        } else if (DAchievement::GetEntityByKeyAchievementId(id)) {
            _allAchievements[id] = MakeRef<InstanceAchievement>(id, quest);
        } else {
            MainApp::LogError("AchievementManager", "Unknown achievement " + key);
        }
    }
    // Raised once per snapshot, after every entry is in, so listeners never read a half-applied
    // one. An empty map raises it too.
    AchievementsUpdatedEvt();
}

void AchievementManager::UpdateAchievements(const SUserQuestResult& result) {
    // Without quests in the result nothing changes and no event is raised.
    if (result.Quests) UpdateAchievements(*result.Quests);
}

void AchievementManager::Clear() {
    // The claim queue is left as it is, so a claim still running keeps later ones waiting. No
    // update event is raised here.
    _allAchievements.clear();
    _cachedStarTotal = 0;
}

AchievementList AchievementManager::OfType(AchievementType type) const {
    AchievementList achievements;
    for (const auto& [id, achievement] : _allAchievements) {
        if (achievement->DAchievement()->IAchievementType() == type) achievements.push_back(achievement);
    }
    return achievements;
}

bool AchievementManager::HasUnClaimedDailyTasks() const {
    return !Claimable(OfType(AchievementType::Daily)).empty();
}

AchievementList AchievementManager::GetDailyAchievements() const {
    const bool trialsOpen = FeatureUnlockManager::Instance().IsUnlocked(FeatureUnlockType::Trial);
    AchievementList tasks = OfType(AchievementType::Daily);
    std::erase_if(tasks, [trialsOpen](const auto& task) {
        const AchievementCategory category = CategoryOf(task);
        // The milestone has the daily type as well, so it must be taken out here or it would be
        // listed and counted as an ordinary task.
        return category == AchievementCategory::DailyMilestone ||
               (category == AchievementCategory::PlayTrial && !trialsOpen);
    });
    return tasks;
}

AchievementList AchievementManager::GetDailyMilestones() const {
    AchievementList tasks = OfType(AchievementType::Daily);
    std::erase_if(tasks, [](const auto& task) { return CategoryOf(task) != AchievementCategory::DailyMilestone; });
    return tasks;
}

AchievementList AchievementManager::GetAllTimeAchievements() const {
    return OfType(AchievementType::AllTime);
}

AchievementList AchievementManager::GetClaimableAllTimeAchievements() const {
    return Claimable(OfType(AchievementType::AllTime));
}

AchievementList AchievementManager::GetAllClaimableStarQuestAchievements() const {
    AchievementList quests = Claimable(OfType(AchievementType::StarQuest));
    // The sort is stable, so quests with equal targets stay in order of arrival.
    std::ranges::stable_sort(quests, {}, [](const auto& quest) { return quest->TotalProgress(); });
    return quests;
}

Ref<InstanceAchievement> AchievementManager::GetLatestUnlockStarQuest() const {
    const AchievementList quests = OfType(AchievementType::StarQuest);
    if (quests.empty()) return nullptr;
    return *std::ranges::max_element(quests, {}, ChainPosition);
}

bool AchievementManager::HasUnclaimedStarQuestCompletion() const {
    // Looks at the furthest quest alone. An earlier quest that is still claimable does not count
    // here, though GetAllClaimableStarQuestAchievements lists it.
    const auto latest = GetLatestUnlockStarQuest();
    return latest && latest->CanClaim();
}

AchievementList AchievementManager::GetNextUnlockStarQuest(int count) const {
    AchievementList quests;
    auto quest = GetLatestUnlockStarQuest();
    while (quest && std::ssize(quests) < count && quest->DAchievement()->IUnlock() != 0) {
        // These quests are built from their id alone and are not entered in the map, so they do
        // not count as held by the player. If the latest is 101 in a chain of 101, 102 and 103, a
        // count of 5 gives 102 and 103.
        quest = MakeRef<InstanceAchievement>(quest->DAchievement()->IUnlock());
        quests.push_back(quest);
    }
    return quests;
}

AchievementList AchievementManager::GetPrevUnlockStarQuest(int count) const {
    AchievementList quests;
    auto quest = GetLatestUnlockStarQuest();
    while (quest && std::ssize(quests) < count) {
        // The chain is linked forwards only, so the predecessor is found as the row whose unlock
        // id is this quest's id. The first quest has none, which ends the walk.
        const DAchievement* previous = DAchievement::GetEntityByKeyUnlockId(quest->DAchievement()->IAchievementId());
        if (!previous) break;
        quest = _allAchievements.GetOr(previous->IAchievementId());
        // The stored instance comes first because it carries the player's progress; a bare one
        // fills in when the map has no such quest.
        if (!quest) quest = MakeRef<InstanceAchievement>(previous->IAchievementId());
        quests.push_back(quest);
    }
    return quests;
}

std::vector<Ref<InstancePetAlbum>> AchievementManager::GetClaimablePetAlbums(PetAlbumType albumType) const {
    std::vector<Ref<InstancePetAlbum>> albums;
    for (const DPetAlbum* row : DPetAlbum::All()) {
        if (albumType != PetAlbumType::None && row->IPetAlbumType() != albumType) continue;
        const auto album = MakeRef<InstancePetAlbum>(row->IAlbumId());
        if (album->CanClaim()) albums.push_back(album);
    }
    return albums;
}

bool AchievementManager::HasUnclaimedPetAlbumCompletion(PetAlbumType albumType) const {
    return !GetClaimablePetAlbums(albumType).empty();
}

const DStarMilestone* AchievementManager::GetMilestoneByProgress(int starCount) const {
    std::vector<const DStarMilestone*> milestones = DStarMilestone::All();
    if (milestones.empty()) return nullptr;
    std::ranges::stable_sort(milestones, {}, &DStarMilestone::IStarCount);
    // The bound is strict, so a milestone that is exactly reached counts as passed. With
    // milestones at 10, 20 and 30 stars, 9 gives 10, 10 gives 20, and 30 or more stays at 30.
    const auto next = std::ranges::upper_bound(milestones, starCount, {}, &DStarMilestone::IStarCount);
    return next == milestones.end() ? milestones.back() : *next;
}

const DStarMilestone* AchievementManager::CurrentMilestone() const {
    return GetMilestoneByProgress(InstancePlayer::CurrentStars());
}

int AchievementManager::GetCurrentMilestoneTotal() const {
    const DStarMilestone* milestone = CurrentMilestone();
    return milestone ? milestone->IStarCount() : 0;
}

int AchievementManager::GetCurrentMilestoneLevell() const {
    const DStarMilestone* milestone = CurrentMilestone();
    return milestone ? milestone->IStarMilestoneLevel() : 0;
}

std::vector<Ref<InstanceStarProgress>> AchievementManager::GetAllStarProgress() const {
    OrderedMap<StarMilestoneType, std::vector<const DStarMilestone*>> groups;
    for (const DStarMilestone* row : DStarMilestone::All()) groups[row->IStarMilestoneType()].push_back(row);

    std::vector<Ref<InstanceStarProgress>> progress;
    for (const auto& [type, rows] : groups) {
        // All milestones of one type share a single entry, while each star quest below gets its
        // own.
        progress.push_back(MakeRef<InstanceStarProgress>(MakeRef<InstanceStarMilestoneGroup>(rows)));
    }
    for (const auto& quest : OfType(AchievementType::StarQuest))
        progress.push_back(MakeRef<InstanceStarProgress>(quest));
    // Milestone groups were added first, so the stable sort puts them ahead of a quest with the
    // same next target.
    std::ranges::stable_sort(progress, {}, [](const auto& each) { return each->NextTotalProgress(); });
    return progress;
}

void AchievementManager::CacheStarTotal() {
    _cachedStarTotal = InstancePlayer::CurrentStars();
}

void AchievementManager::GoTo(Ref<InstanceAchievement> achievement) {
    using enum AchievementCategory;
    const AchievementCategory category = CategoryOf(achievement);
    // These range checks depend on the order in which AchievementCategory declares its values, so
    // a value inserted between two bounds joins that branch. A category outside all the ranges
    // leads nowhere. The achievement must not be null.
    if (category >= GachaponRoll && category <= GachaponCollect) {
        PageManager::Instance().CloseAllPagesUntilLobby();
        if (category == GachaponCollect) PageManager::Instance().OpenPage<PageGachaponSelection>(PageLayer::Dialogue);
    } else if (category >= BattleCatch && category <= BattleAdventureWin) {
        MainApp::Instance().GoToDiscovery();
    } else if (category >= PetLevelUp && category <= PetCollect) {
        PageManager::Instance().CloseAllPagesUntilLobby();
        PageManager::Instance().OpenPage<PagePetCollection>(PageLayer::Dialogue);
    }
}

// A claim asked for while another is under way (the tasks tutorial leaves its claim running, and a roll's star quest
// is claimed straight after) waits for it. Otherwise the later claim could be answered first, and the earlier
// answer's snapshot, taken before the later claim, would undo that claim on screen.
Task<ApiResponse<RewardDisplayList>> AchievementManager::ApiClaimAchievement(Ref<InstanceAchievement> achievement) {
    if (!achievement->CanClaim()) co_return ApiResponseType::Error;
    const Task<> earlier = _claimsDone;
    const Completion<> done;
    // Taking the old tail and putting this claim in its place happen without a suspension between
    // them, so a third claim waits for this one and not for the first.
    _claimsDone = done.Wait();
    // Completes on every way out, including the error returns below; otherwise all later claims
    // would wait for ever.
    const ScopeGuard ended([done] { done.Complete(); });
    co_await earlier;
    // Checked again because the claim waited for may have been for this same achievement.
    if (!achievement->CanClaim()) co_return ApiResponseType::Error;

    const int id = achievement->DAchievement()->IAchievementId();
    const auto answer =
        co_await APIManager::Instance().DoServerCall([id](APIManager& api) { return api.ClaimAchievement(id); });
    if (!answer.IsOk()) co_return ApiResponseType::Error;

    RewardDisplayList rewards = RewardDisplay::FromRecords(*answer.Value);
    AchievementClaimedEvt(id);
    co_return ApiResponse(ApiResponseType::Success, std::move(rewards));
}

Task<> AchievementManager::ClaimAllClaimableStarQuest() {
    // A server that answers Ok without marking the quest as claimed must not hold the sign-in for ever.
    Ref<InstanceAchievement> claimed;
    // Instances are updated in place, so meeting the same Ref again means that the claim did not
    // move the chain on.
    while (HasUnclaimedStarQuestCompletion() && GetLatestUnlockStarQuest() != claimed) {
        claimed = GetLatestUnlockStarQuest();
        if (!(co_await ApiClaimAchievement(claimed)).IsSuccess()) break;
    }
}

}  // namespace Zorvala
