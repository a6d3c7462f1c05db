#pragma once

#include <optional>
#include "Engine/Core/Callback.h"
#include "Game/Common/ZorvalaPageParam.h"
#include "Game/Data/RewardDisplay.h"
#include "Game/Modules/Gachapon/GachaponBallData.h"

namespace Zorvala {

ZORVALA_ENUM(CollectResourceTitleType, None = 0, Get = 1, Inbox = 2, AlbumCompletion = 3, BossClear = 4,
             CollectionMilestone = 5, Event = 6);

/// What PageManager::ShowCollectResourcesAsync presents, and what the pages with a grid of rewards take.
struct PageCollectResourceParam : ZorvalaPageParam<> {
    RewardDisplayList Resources;
    /// Shown after the others, once events are unlocked.
    RewardDisplayList EventRewards;
    std::optional<GachaponBallData> GachaponBall;
    bool QuickMode = false;
    /// The title of the type Event.
    std::string TitleSpriteAddress;
    /// Given back when the rewards have arrived. -1 gives nothing back; 0 only refreshes the HUD.
    int TopMenuUpdatePauseId = 0;
    bool AutoClose = false;
    Callback<> ActionCloseClicked;
    CollectResourceTitleType TitleType = CollectResourceTitleType::None;
    /// What the star counter shows after a single pet's stars have flown; -1 is the player's total.
    int FakeTotalStarCountOnHud = -1;
    bool ForcePetIsNew = false;
};

}  // namespace Zorvala
