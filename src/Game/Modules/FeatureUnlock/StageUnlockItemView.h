#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class Text;
class VantorImage;

/// One stage and the feature that it brings: unlocked, next, or locked.
class StageUnlockItemView : public Component {
public:
    void SetStageInfo(FeatureUnlockType unlockType, int highestUnlockGachaponId);

    void DeclareFields(Fields& fields) override;

private:
    void SetLook(bool isUnlocked, bool isNext);

    Ref<Text> _stageNumberLabel, _unlockNameLabel;
    Ref<VantorImage> _unlockIcon;
    Ref<Node> _xFill, _pathFill, _baseActive, _baseGlow, _tick, _lock;
};

}  // namespace Zorvala
