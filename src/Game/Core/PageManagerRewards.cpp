/*
 * Presents won rewards as a chain of pages, each of which must leave before the next one opens.
 * Chests are first set apart from the other rewards. The others share the page picked by
 * OpenFirstPage; the chests are then claimed in one server call, and each chest in the answer gets
 * a page from OpenChestPage. The pause id travels in the parameters of these pages, while a guard
 * in the flow holds it until a page has transited out.
 */
#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Common/Rewards/CombineRewardDisplays.h"
#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectPetQuick.h"
#include "Game/Common/Rewards/PageCollectResource.h"
#include "Game/Common/Rewards/PageCollectResourceQuick.h"
#include "Game/Core/MainUiCanvas.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceChest.h"
#include "Game/Data/InstanceResourceFactory.h"
#include "Game/Data/Manager/NewPetCheck.h"
#include "Game/Data/Manager/ZorvalaResourceManager.h"
#include "Game/Modules/FeatureUnlock/FeatureGate.h"
#include "Game/Modules/Gachapon/PageAutoRollBlocker.h"
#include "Game/Server/APIManager.h"

namespace Zorvala {

namespace {

// Gives null for an empty list, for several rewards and for a single one that is no pet, so the
// callers can use it both as the test and as the pet.
Ref<InstancePet> SinglePet(const RewardDisplayList& rewards) {
    return rewards.size() == 1 ? rewards.front()->Resource().As<InstancePet>() : nullptr;
}

// The reward must hold a pet; both paths that lead here have tested that with SinglePet.
PageCollectPetParam PetPageOf(const PageCollectResourceParam& param, const RewardDisplay& reward, bool isNew) {
    return {.Pet = reward.Resource().As<InstancePet>(),
            .Converted = reward.ConvertedResource(),
            .GachaponBall = param.GachaponBall,
            .FakeTotalStarCountOnHud = param.FakeTotalStarCountOnHud,
            .IsNew = isNew,
            .AutoClose = param.AutoClose,
            .TopMenuUpdatePauseId = param.TopMenuUpdatePauseId};
}

// Event rewards, sprite address and quick mode are not carried over. OpenFirstPage deals with them
// itself, and chest pages do without.
PageCollectResourceParam GridPageOf(const PageCollectResourceParam& param, const RewardDisplayList& rewards) {
    return {.Resources = CombineRewardDisplays(rewards).Values(),
            .GachaponBall = param.GachaponBall,
            .TopMenuUpdatePauseId = param.TopMenuUpdatePauseId,
            .AutoClose = param.AutoClose,
            .ActionCloseClicked = param.ActionCloseClicked,
            .TitleType = param.TitleType};
}

PageHandle OpenPetPage(const PageCollectResourceParam& param, const RewardDisplay& reward) {
    PageManager& pages = PageManager::Instance();
    const int petId = reward.Resource().As<InstancePet>()->PetId();
    // A forced flag wins over the inventory's answer. The result picks the page as well as filling
    // its field: the quick page for a known pet, the full one for a new pet.
    const bool isNew = param.ForcePetIsNew || PetInventory::Instance().GetPet(petId)->IsNew();
    PageCollectPetParam page = PetPageOf(param, reward, isNew);
    if (!isNew) return pages.OpenPage<PageCollectPetQuick>(page, PageLayer::Overlay);

    // For a new pet the blocker page is closed first and the caller's AutoClose is overruled; the
    // quick page above keeps it.
    pages.ClosePage<PageAutoRollBlocker>();
    page.AutoClose = false;
    return pages.OpenPage<PageCollectPet>(page, PageLayer::Overlay);
}

PageHandle OpenFirstPage(const PageCollectResourceParam& param, const RewardDisplayList& rewards) {
    // A lone pet gets a page of its own, except under the Event title, where it goes into the grid
    // like any other reward.
    if (param.TitleType != CollectResourceTitleType::Event && SinglePet(rewards))
        return OpenPetPage(param, *rewards.front());

    PageCollectResourceParam page = GridPageOf(param, rewards);
    page.TitleSpriteAddress = param.TitleSpriteAddress;
    // Added after GridPageOf has combined the ordinary rewards, so event rewards stay entries of
    // their own at the end of the list.
    if (IsFeatureOpen(FeatureUnlockType::Event)) {
        page.Resources.insert(page.Resources.end(), param.EventRewards.begin(), param.EventRewards.end());
    }
    PageManager& pages = PageManager::Instance();
    return param.QuickMode ? pages.OpenPage<PageCollectResourceQuick>(page, PageLayer::Overlay)
                           : pages.OpenPage<PageCollectResource>(page, PageLayer::Overlay);
}

// The parameter is taken by value because the ball is replaced with this chest's icon; the
// caller's record stays as it was for the next chest. Quick mode and the forced new flag play no
// part here.
PageHandle OpenChestPage(PageCollectResourceParam param, const SChest& chest, NewPetCheck& newPets) {
    param.GachaponBall =
        GachaponBallData{.Icon340Address = InstanceResourceFactory::CreateChest(chest)->IconAddress340()};
    const RewardDisplayList rewards = RewardDisplay::FromRecords(chest.RewardDisplays);
    PageManager& pages = PageManager::Instance();
    if (const auto pet = SinglePet(rewards)) {
        const bool isNew = newPets.TakeIsNew(pet->PetId());
        return pages.OpenPage<PageCollectPet>(PetPageOf(param, *rewards.front(), isNew), PageLayer::Overlay);
    }
    return pages.OpenPage<PageCollectResource>(GridPageOf(param, rewards), PageLayer::Overlay);
}

/// None of them when the claim fails.
Task<std::vector<SChest>> ClaimChestsAsync(std::vector<int> chestIds) {
    // Held across the server call and released when the coroutine ends, also when it ends by an
    // exception.
    const ScopeGuard robot = MainCanvas()->RobotLoaderView->Hold();
    const auto answer = co_await APIManager::Instance().DoServerCall(
        [chestIds](APIManager& api) { return api.ClaimChestRewardsAsync(chestIds); }, "ShowCollectResourcesAsync");
    co_return answer.IsOk() ? *answer.Value : std::vector<SChest>();
}

}  // namespace

Task<> PageManager::ShowCollectResourcesAsync(PageCollectResourceParam param) {
    // The pages give the id back. It is this flow's to give only as long as none of them has been shown.
    TopMenuPause pause = TopMenuPause::Adopt(param.TopMenuUpdatePauseId);

    RewardDisplayList rewards;
    std::vector<int> chestIds;
    // Gold, chest 7, a pet and chest 9 become one grid of gold and pet, followed by a claim for
    // the ids 7 and 9.
    for (const auto& reward : param.Resources) {
        // Entries without a resource are dropped here, because the helpers above use Resource()
        // without asking.
        if (!reward->Resource()) continue;
        if (reward->Resource()->ResourceType() == ResourceType::Chest) {
            chestIds.push_back(reward->Resource()->TypeId());
        } else {
            rewards.push_back(reward);
        }
    }

    if (!rewards.empty()) {
        const PageHandle page = OpenFirstPage(param, rewards);
        co_await WaitUntilPageTransitedInOut(page);
        // A page that ended without transiting out, such as one that failed to load, has not taken
        // over the id, so the guard keeps it.
        if (page->HasTransitedOut()) pause.HandOver();
    }
    if (chestIds.empty()) co_return;

    // Taken ahead of the claim and shared by all chests. Chest pages ask this object whether a pet
    // is new, where OpenPetPage asks the inventory.
    NewPetCheck newPets = NewPetCheck::Take();
    const std::vector<SChest> chests = co_await ClaimChestsAsync(chestIds);
    // After a failed claim the list is empty: no page opens and the flow ends normally.
    for (const SChest& chest : chests) {
        const PageHandle page = OpenChestPage(param, chest, newPets);
        co_await WaitUntilPageTransitedInOut(page);
        if (page->HasTransitedOut()) pause.HandOver();
    }
}

}  // namespace Zorvala
