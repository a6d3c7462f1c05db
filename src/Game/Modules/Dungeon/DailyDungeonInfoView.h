#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class InstanceDungeon;
class Sprite;
class Text;
class VantorImage;
class ZorvalaButton;
class ZorvalaResourceIconView;

/// A dungeon's card: its banner, the progress, the lock and what an entry costs. Every part is optional.
class DailyDungeonInfoView : public Component {
public:
    void SetUi(const Ref<InstanceDungeon>& dungeon);

    void DeclareFields(Fields& fields) override;

private:
    void SetLock(const InstanceDungeon& dungeon);
    void SetCost(const InstanceDungeon& dungeon);

    Ref<Text> _nameLabel, _levelCompleteCountLabel, _lockLabel;
    Ref<VantorImage> _bannerImage, _keyIcon;
    Ref<Node> _lockedVisual;
    std::vector<Ref<Node>> _unlockedVisuals, _adsVisuals;
    std::vector<Ref<Image>> _frames;
    Ref<ZorvalaResourceIconView> _dungeonCost;
    Ref<Sprite> _adIcon;
    Ref<ZorvalaButton> _enterButton;
};

}  // namespace Zorvala
