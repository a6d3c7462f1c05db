#pragma once

#include "Game/Runtime/Util/SimpleToken.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

/// Starts its child animations one after another, without awaiting them, then waits its own duration.
class AnimationGroup : public BaseAnimation {
public:
    void DeclareFields(Fields& fields) override;

    Task<> TransitInAsync() override { return TransitAsync(Direction::In); }
    Task<> TransitOutAsync() override { return TransitAsync(Direction::Out); }
    void DoKill() override;

    void PlayIn() { TransitInAsync().Forget(); }
    void PlayOut() { TransitOutAsync().Forget(); }

    /// The list itself, for owners to add to before they play the group.
    std::vector<Ref<BaseAnimation>>& Animations() { return _animations; }

private:
    void OnDestroy() override;

    Task<> TransitAsync(Direction direction);
    std::vector<Ref<BaseAnimation>> ChildrenOf(Direction direction) const;
    float IntervalAfter(const BaseAnimation& child, Direction direction) const;

    std::vector<Ref<BaseAnimation>> _animations;
    float _inInterval = 0;
    float _outInterval = 0;
    bool _intervalWithDuration = false;
    bool _intervalOutWithDuration = false;
    bool _reverseOut = false;
    bool _differentOutList = false;
    std::vector<Ref<BaseAnimation>> _outAnimations;
    SimpleToken _transitionToken;
};

}  // namespace Zorvala
