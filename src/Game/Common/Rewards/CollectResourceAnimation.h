#pragma once

#include "Game/Common/Hud/TopMenuPause.h"
#include "Game/Data/RewardDisplay.h"
#include "Game/Runtime/Util/SimplePrefabPool.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

class ZorvalaResourceIconView;

/// A grid of reward icons. In, they fly to their slots; out, they are converted and flown to the HUD, and then the
/// HUD's pause is given back.
class CollectResourceAnimation : public BaseAnimation {
public:
    /// The slots of a centred grid, row by row from the top. A last row that is not full is centred on its own.
    static std::vector<Vec2> GetGridLayoutPositions(int itemCount, int maxColumns, Vec2 itemSpacing,
                                                    Vec2 centerPosition);

    void SetResources(const RewardDisplayList& resources, int topMenuUpdatePauseId);

    Task<> TransitInAsync() override;
    Task<> TransitOutAsync() override;
    /// The milliseconds for which a page stays after it has started the transit out.
    int GetOutDuration() const;
    /// The transit out still has icons to send off.
    bool IsLaunching() const { return _isLaunching; }

    /// Flies only the pets' stars and the conversions, and gives no pause back.
    Task<> BurstAsync();

    void DeclareFields(Fields& fields) override;

private:
    void OnDestroy() override { _pause.Release(); }
    int Columns() const;
    void FitIntoRoom();

    Ref<ZorvalaResourceIconView> _iconView;
    SimplePrefabPool<ZorvalaResourceIconView> _iconPool;
    Ref<Node> _startPosition;
    Ref<Node> _displayPosition;
    int _maxCol = 3;
    Vec2 _spacing;
    /// When set, the icons' holder shrinks to stay within this size, and this node takes the grid's height.
    std::optional<Vec2> _room;
    float _flyOutSpeed = 0.35f;
    float _flyOutInterval = 0.07f;
    Ref<BaseAnimation> _vfxAnimation;
    int _convertedResourceAnimationDuration = 800;

    TopMenuPause _pause;
    bool _isLaunching = false;
};

}  // namespace Zorvala
