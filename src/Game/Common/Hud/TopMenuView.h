#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tween/Tween.h"

namespace Zorvala {

class AvatarView;
class InstanceProfile;
class InstanceResource;
class ProgressBar;
class ShieldPanelView;
class Text;
class ZorvalaButton;

/// The bar with the player's avatar, stars, gold, gems and shields. It follows the holdings unless it is paused.
class TopMenuView : public Component {
public:
    /// A quantity as a counter can show it: one beyond its range stops at the end.
    static int ToCount(int64_t quantity);

    /// Redraws from the player's holdings, counting there over `duration` seconds.
    void UpdateResource(float duration = 0, bool syncHud = true);
    void UpdateResource(int gold, int gem, int shield, int star, float duration = 0, bool syncHud = true);
    void SetAvatar();

    /// Holds the numbers still until the id is given back. TopMenuPause does both.
    int PauseUpdate();
    /// Redraws when no id is held any more. An id that is not held is ignored.
    void ResumeUpdate(int id, float duration = 0);
    bool IsPaused() const { return !_pauseUpdate.empty(); }

    void DeclareFields(Fields& fields) override;

    // The values that are shown now.
    int GoldAmount = 0;
    int GemAmount = 0;
    int StarAmount = 0;
    int ShieldAmount = 0;

private:
    using Writer = void (TopMenuView::*)(int);

    void OnCreate() override;
    void Start() override;
    void HookTapDetector();

    Tween CountTo(Writer show, int from, int to, float duration, bool syncHud);
    void ShowStar(int star);
    void ShowGold(int gold);
    void ShowGem(int gem);
    void ShowShield(int shield);
    void SyncFlyOutLayer();

    void ProfileClicked();
    void AddGoldClicked();
    void AddGemClicked();
    void OnAllTap();
    void OnResourceUpdatedEvt(const Ref<InstanceResource>& resource, int64_t quantity);
    void OnPlayerUpdatedEvt();
    void InstanceOnPlayerProfileUpdatedEvt(const Ref<InstanceProfile>& profile);

    Ref<AvatarView> _avatar, _avatar2;
    Ref<ZorvalaButton> _profileButton, _addGoldButton, _addGemButton;
    Ref<ProgressBar> _starBar;
    Ref<Text> _starLabel, _goldLabel, _gemLabel, _shieldLabel;
    Ref<ShieldPanelView> _shieldPanel;
    bool _updateOnStart = false;
    bool _disableEvt = false;
    float _minStarProgressOffset = 0.25f;

    std::vector<int> _pauseUpdate;
    Tween _goldTween, _gemTween, _starTween, _shieldTween;
};

}  // namespace Zorvala
