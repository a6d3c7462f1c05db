/*
 * Applies the holdings of a server snapshot to the inventories. Plain quantities go through
 * TakeQuantities, which overwrites the total of each named type; machines, pets, fused pets and
 * lucky balls are matched with the held object, which is updated in place, or else created. New
 * objects and quantities pass through Store, which announces them, while an in-place update is not
 * announced from here. The item and machine intakes also compare the outcome with a highest value
 * in the player's settings, to tell a first achievement from a repeated one.
 */
#include "Base/Format.h"
#include "Base/Text.h"
#include "Engine/Core/Guard.h"
#include "Engine/Core/Wait.h"
#include "Game/Data/InstancePlayer.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/MainAppLog.h"
#include "Game/Modules/Analytics/AnalyticsManager.h"
#include "Game/Modules/IAP/VipManager.h"
#include "Schema/PetRules.h"
#include "Schema/Tables/DVipLevel.h"

namespace Zorvala {

namespace {

constexpr char kHighestVipLevelSetting[] = "highest_vip_level";
constexpr char kHighestMachineSetting[] = "highest_machine_unlocked";
constexpr int kUnlockReportDelayMs = 200;

// Without a player the highest counts as 0, so a level or machine above 0 passes as new.
int StoredHighest(const char* setting) {
    const auto player = InstancePlayer::Current();
    return player ? player->GetSettingOrDefault(setting, 0) : 0;
}

/// 0 when the points reach no level.
int CurrentVipLevel() {
    const auto* level = VipManager::Instance().GetCurrentVipLevel();
    return level ? level->ILevel() : 0;
}

// Started with Forget by the machine intake, so the delay does not hold up the snapshot.
Task<> ReportMachineUnlocked(int gachaponId) {
    co_await Delay(kUnlockReportDelayMs);
    AnalyticsManager::Instance().LogMachineUnlocked(gachaponId);
}

void LogDropped(const char* kind, const std::string& key) {
    MainAppLog::LogWarning("ZorvalaResourceManager",
                           Format("Dropped {0} {1}: the tables do not describe it", kind, key));
}

}  // namespace

template <class T>
void ZorvalaResourceManager::Store(BaseInstanceResourceInventory<T>& inventory, const Ref<T>& resource) {
    // Stored before it is announced, so subscribers read the new total. For a stackable already
    // held, they receive the passed object, not the held one.
    inventory.SetResource(resource);
    Guarded("Announcing a resource", [&] { DispatchResourceAdded(resource); });
}

template <class T, class Quantity>
void ZorvalaResourceManager::TakeQuantities(Stackables<T>& inventory,
                                            const OrderedMap<std::string, Quantity>& quantities) {
    for (const auto& [key, quantity] : quantities) {
        // A key that is not a number is skipped without a log entry. A quantity of 0 is stored
        // too, which is how a used-up stack reaches 0.
        if (const auto typeId = ParseInt(key)) Store(inventory, InstanceResourceFactory::Create<T>(*typeId, quantity));
    }
}

void ZorvalaResourceManager::UpdateItemResponse(const OrderedMap<std::string, int64_t>& items) {
    const int highestLevel = StoredHighest(kHighestVipLevelSetting);
    // Must be read before the items are stored, since the event reports the level from before the
    // intake.
    const int oldLevel = CurrentVipLevel();
    TakeQuantities(*_items, items);
    const int newLevel = CurrentVipLevel();
    // With a stored highest of 3, going from 2 to 3 is silent, while going from 2 to 4 is
    // dispatched as 2 and 4.
    if (highestLevel < newLevel) VipManager::Instance().DispatchNewVipLevelAchieved(oldLevel, newLevel);
}

void ZorvalaResourceManager::UpdateDailyDungeonKeyResponse(const QuantityMap& keys) {
    TakeQuantities(*_dungeonKeys, keys);
}

void ZorvalaResourceManager::UpdatePetShardResponse(const QuantityMap& shards) {
    TakeQuantities(*_shards, shards);
}

void ZorvalaResourceManager::UpdatePetEssencesResponse(const QuantityMap& essences) {
    TakeQuantities(*_essences, essences);
}

void ZorvalaResourceManager::UpdatePetFusionTierTokenResponse(const QuantityMap& tokens) {
    TakeQuantities(*_tierTokens, tokens);
}

void ZorvalaResourceManager::UpdatePetEvolveMaterialsResponse(const QuantityMap& materials) {
    TakeQuantities(*_evolveMaterials, materials);
}

void ZorvalaResourceManager::UpdatePetCatcherResponse(const QuantityMap& catchers) {
    TakeQuantities(*_catchers, catchers);
}

void ZorvalaResourceManager::UpdateEventMilestonePointResponse(const QuantityMap& points) {
    TakeQuantities(*_eventPoints, points);
}

void ZorvalaResourceManager::UpdateGachaponResponse(const OrderedMap<std::string, SUserGacha>& machines) {
    const int highest = StoredHighest(kHighestMachineSetting);
    int newest = 0;
    for (const auto& [key, record] : machines) {
        const auto gained = TakeMachine(key, record);
        // Compared with the highest from before the loop, not with newest: with 5 stored, new
        // machines 7 and then 6 are both reported, and 7 is saved.
        if (!gained || gained->IsHidden() || gained->GachaponId() <= highest) continue;
        ReportMachineUnlocked(gained->GachaponId()).Forget();
        newest = std::max(newest, gained->GachaponId());
    }

    const auto player = InstancePlayer::Current();
    if (player && highest < newest) player->SetSetting(kHighestMachineSetting, newest, true);
    // Runs after the whole map was taken in, and also when no machine was new.
    Guarded("Announcing the active machine", [&] { _gachapons->SetActive(); });
}

Ref<InstanceGachapon> ZorvalaResourceManager::TakeMachine(const std::string& key, const SUserGacha& record) {
    const auto id = ParseInt(key);
    if (!id) return nullptr;
    // Checked for held machines as well, so an unknown level leaves the held one as it was.
    if (!InstanceGachapon::FindLevelRow(*id, record.Level)) {
        LogDropped("machine", key);
        return nullptr;
    }
    if (const auto held = _gachapons->GetResourceByTypeId(*id)) {
        // None is returned afterwards, so the caller does not report the machine as unlocked
        // again.
        held->ApplyData(record);
        return nullptr;
    }
    const auto machine = InstanceResourceFactory::CreateGachapon(*id, record);
    Store(*_gachapons, machine);
    return machine;
}

void ZorvalaResourceManager::UpdatePetResponse(const OrderedMap<std::string, SUserPet>& pets) {
    for (const auto& [key, record] : pets) {
        const auto id = ParseInt(key);
        if (!id) continue;
        if (!PetRules::LevelRow(*id, record.Level)) {
            LogDropped("pet", key);
        } else if (const auto held = _pets->GetResourceByTypeId(*id)) {
            // Updated in place: PetInventory reads the new level from the same object after its
            // server call.
            held->ApplyData(*id, record);
        } else {
            Store(*_pets, InstanceResourceFactory::CreatePet(*id, record));
        }
    }
}

void ZorvalaResourceManager::UpdatePetFusionResponse(const OrderedMap<std::string, SUserPetFusion>& petFusions) {
    for (const auto& [key, record] : petFusions) {
        // Looked up by the uid of its parts, which is what it is held under, whatever key the server chose.
        if (!InstancePetFusion::IsComplete(record.PetFusionData)) {
            LogDropped("fused pet", key);
        } else if (const auto held = _petFusions->GetResourceByUid(record.PetFusionData.Uid())) {
            held->ApplyData(record);
        } else {
            Store(*_petFusions, InstanceResourceFactory::CreatePetFusion(record));
        }
    }
}

void ZorvalaResourceManager::UpdateLuckyBallResponse(const OrderedMap<std::string, SUserLuckyBall>& balls) {
    for (const auto& [uid, record] : balls) TakeLuckyBall(uid, record);
}

void ZorvalaResourceManager::UpdateLuckyBallResponse(const SUserLuckyBall& ball) {
    TakeLuckyBall(ball.Uid, ball);
}

// The uid serves just the lookup; a new ball is made from the record alone.
void ZorvalaResourceManager::TakeLuckyBall(const std::string& uid, const SUserLuckyBall& record) {
    if (const auto held = _luckyBalls->GetResourceByUid(uid)) {
        held->ApplyData(record);
    } else {
        Store(*_luckyBalls, InstanceResourceFactory::CreateLuckyBall(record));
    }
}

}  // namespace Zorvala
