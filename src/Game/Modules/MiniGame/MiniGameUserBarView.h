#pragma once

#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

/// Brings the opponent in: the avatar flies to its place, then the bar unfolds.
class MiniGameUserBarView : public BaseAnimation {
public:
    void DeclareFields(Fields& fields) override;
    Task<> TransitInAsync() override;

private:
    void OnCreate() override;

    Ref<Node> _avatarRect, _avatarShownPosition, _avatarSpawnPosition;
    float _barDelay = 0;
    Ref<BaseAnimation> _barAnimation;
};

}  // namespace Zorvala
