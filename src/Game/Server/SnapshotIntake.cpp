/*
 * Spreads one snapshot of the player over the managers that keep its parts. UpdateUserData, which
 * ApplySnapshotOf calls for an accepted answer with a player, stores the player first, then
 * updates the regeneration timers, the holdings and last the features. A snapshot may be partial:
 * a part that is absent is skipped and its manager keeps what it had.
 */
#include "Game/Data/Manager/ItemRegenerationManager.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/Account/AccountManager.h"
#include "Game/Modules/Achievement/AchievementManager.h"
#include "Game/Modules/IAP/BundleManager.h"
#include "Game/Modules/Progression/CalendarManager.h"
#include "Game/Modules/SeasonEvent/ZorvalaEventManager.h"
#include "Game/Modules/Shop/ShopExchangeManager.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {
namespace {

void UpdateHoldings(const SGameUser& snapshot) {
    ZorvalaResourceManager& resources = ZorvalaResourceManager::Instance();
    // Absent differs from empty: with no Items the counts stay untouched, while an empty Items is
    // still passed on.
    if (snapshot.Items) resources.UpdateItemResponse(*snapshot.Items);
    if (snapshot.DailyDungeonKeys) resources.UpdateDailyDungeonKeyResponse(*snapshot.DailyDungeonKeys);
    if (snapshot.PetShards) resources.UpdatePetShardResponse(*snapshot.PetShards);
    if (snapshot.PetEssences) resources.UpdatePetEssencesResponse(*snapshot.PetEssences);
    if (snapshot.PetFusionTierTokens) resources.UpdatePetFusionTierTokenResponse(*snapshot.PetFusionTierTokens);
    if (snapshot.PetEvolveMaterials) resources.UpdatePetEvolveMaterialsResponse(*snapshot.PetEvolveMaterials);
    if (snapshot.PetCatchers) resources.UpdatePetCatcherResponse(*snapshot.PetCatchers);
    if (snapshot.EventMilestonePoints) resources.UpdateEventMilestonePointResponse(*snapshot.EventMilestonePoints);
    if (snapshot.Gachas) resources.UpdateGachaponResponse(*snapshot.Gachas);
    if (snapshot.Pets) resources.UpdatePetResponse(*snapshot.Pets);
    if (snapshot.FusionPets) resources.UpdatePetFusionResponse(*snapshot.FusionPets);
}

void UpdateFeatures(const SGameUser& snapshot) {
    // GetAchievements feeds the same method, so it must cope with updates from both.
    if (snapshot.Quests) AchievementManager::Instance().UpdateAchievements(*snapshot.Quests);
    if (snapshot.Calendar) CalendarManager::Instance().OnUpdate(*snapshot.Calendar);
    if (snapshot.Events) ZorvalaEventManager::Instance().OnUpdateEvents(*snapshot.Events);
    if (snapshot.Bundles) BundleManager::Instance().OnUpdate(*snapshot.Bundles);
    if (snapshot.Shop) ShopExchangeManager::Instance().ParseShop(*snapshot.Shop);
}

}  // namespace

// The order matters: each step reads what the earlier ones stored.
void APIManager::UpdateUserData(const SGameUser& snapshot) {
    AccountManager::Instance().SetPlayer(snapshot);
    // The call passes no data, so the timers depend on what SetPlayer has just stored; run before
    // it, they would work from the previous player state.
    if (snapshot.ItemsRegens) ItemRegenerationManager::Instance().UpdateItemRegenTimers();
    UpdateHoldings(snapshot);
    // Comes last, so that quests, events, bundles and the shop find the new holdings in place.
    UpdateFeatures(snapshot);
}

}  // namespace Zorvala
