#pragma once

#include "Game/Common/ZorvalaPage.h"
#include "Game/Data/ResourceList.h"

namespace Zorvala {

class AnimationGroup;
class BaseAnimation;
class CollectResourceAnimation;
class DailyDungeonInfoView;
class FeedbackPlayer;
class Image;
class InstanceDungeon;
class InstancePet;
struct RouletteOption;

struct PageBattleSuccessParam {
    /// The pet that was caught.
    Ref<InstancePet> Pet;
    /// What the home button does.
    Zorvala::Callback<> Callback;
    /// The ball that caught it. With one the page shows the catch, without one the rewards.
    Ref<Zorvala::RouletteOption> RouletteOption;
    ResourceList Resources;
    Ref<InstanceDungeon> Dungeon;
    Zorvala::Callback<> RetryCallback;
};

/// Celebrates a catch or a victory, and offers another go at a daily dungeon.
class PageBattleSuccess : public ZorvalaPage<ZorvalaPageParam<PageBattleSuccessParam>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void ShowCatch(const PageBattleSuccessParam& result);
    void ShowRewards(const ResourceList& resources);
    void ShowDungeon(const Ref<InstanceDungeon>& dungeon);
    void HomeClicked();
    void RetryClicked();

    Ref<ZorvalaButton> _homeButton;
    Ref<ZorvalaButton> _retryButton;
    Ref<Image> _petImage;
    Ref<Image> _ballImage;
    /// On the node that holds all of the catch.
    Ref<BaseAnimation> _ballAnimation;
    Ref<AnimationGroup> _animation;
    Ref<Node> _resourceHolder;
    Ref<CollectResourceAnimation> _resourceAnimation;
    Ref<DailyDungeonInfoView> _dailyDungeonInfoView;
    Ref<FeedbackPlayer> _sfxCheer;
    bool _homeClicked = false;
    bool _retryClicked = false;
};

}  // namespace Zorvala
