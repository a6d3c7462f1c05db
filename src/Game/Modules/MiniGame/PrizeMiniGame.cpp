/*
 * Turns the game's data into pool groups, and a granted item into the page that presents it.
 * RevealAsync picks between a pet page and a resource page, and hands the opened page to
 * CelebrateAsync. It is a plain function and no coroutine, so the page is requested during the
 * call itself, before the caller awaits the returned task.
 */
#include "Game/Modules/MiniGame/PrizeMiniGame.h"

#include "Game/Common/Rewards/PageCollectPet.h"
#include "Game/Common/Rewards/PageCollectResource.h"
#include "Game/Core/PageManager.h"
#include "Game/Data/InstanceGachaGroup.h"
#include "Game/Data/InstanceGachaPool.h"
#include "Game/Data/InstancePet.h"
#include "Game/Data/RewardDisplay.h"

namespace Zorvala {

std::vector<Ref<InstanceGachaGroup>> PrizeMiniGame::PoolGroups() const {
    return InstanceGachaPool::ParseGachaGroups(MiniGame()->IMiniGameData());
}

Task<> PrizeMiniGame::RevealAsync(SGachaItem item, std::optional<GachaponBallData> ball, int starsOnHud) {
    // An item without a display of its own is shown as its plain resource text.
    const auto reward = MakeRef<RewardDisplay>(item.RewardDisplay.value_or(SRewardDisplay{item.Resource}));
    if (!reward->Resource()) return {};

    PageManager& pages = PageManager::Instance();
    // The cast gives null for a resource that is no pet. That branch has no use for starsOnHud,
    // since only the pet page takes a star count.
    const Ref<InstancePet> pet = reward->Resource().As<InstancePet>();
    if (!pet) {
        return CelebrateAsync(pages.OpenPage<PageCollectResource>({.Resources = {reward},
                                                                   .GachaponBall = ball,
                                                                   .TopMenuUpdatePauseId = Data().TopMenuUpdatePauseId,
                                                                   .AutoClose = IsAutoPlay()},
                                                                  PageLayer::Overlay));
    }
    return CelebrateAsync(pages.OpenPage<PageCollectPet>({.Pet = pet,
                                                          .Converted = reward->ConvertedResource(),
                                                          .GachaponBall = ball,
                                                          .FakeTotalStarCountOnHud = starsOnHud,
                                                          .IsNew = MiniGame()->NewPets().TakeIsNew(pet->PetId()),
                                                          .AutoClose = IsAutoPlay(),
                                                          .TopMenuUpdatePauseId = Data().TopMenuUpdatePauseId},
                                                         PageLayer::Overlay));
}

}  // namespace Zorvala
