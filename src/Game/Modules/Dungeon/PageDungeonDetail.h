#pragma once

#include "Game/Common/Lists/LevelSelector.h"
#include "Game/Common/ZorvalaPage.h"

namespace Zorvala {

class DailyDungeonInfoView;
class InstanceDungeon;
class InstanceResourcePoolView;
class PetViewUi;
class Text;

/// One dungeon: the choice of a level, its opponent and rewards, and playing or sweeping it for a key or an ad.
class PageDungeonDetail : public ZorvalaPage<ZorvalaPageParam<Ref<InstanceDungeon>>> {
public:
    void DeclareFields(Fields& fields) override;
    void TransitInStarted() override;

private:
    void OnCreate() override;
    const Ref<InstanceDungeon>& Dungeon() { return Data().Data; }
    bool CanEnter();
    void LevelSelected(int index, int level);
    void DungeonUpdated(const Ref<InstanceDungeon>& dungeon);
    void UpdateButtonState();
    Task<> OnManualPlayClicked();
    Task<> OnSweepClicked();
    /// When the ad was not watched, offers the retry and gives false.
    Task<bool> WatchAds(Callback<> retry);

    Ref<ZorvalaButton> _closeButton, _manualButton, _sweepButton, _levelNextButton, _levelPrevButton;
    Ref<PetViewUi> _petInfoView;
    Ref<InstanceResourcePoolView> _rewardPoolView;
    Ref<Text> _levelLabel;
    Ref<DailyDungeonInfoView> _dailyDungeonInfoView;
    LevelSelector _levelSelector;
};

}  // namespace Zorvala
