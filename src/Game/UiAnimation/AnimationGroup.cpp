#include "Game/UiAnimation/AnimationGroup.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationGroup);

void AnimationGroup::DeclareFields(Fields& fields) {
    BaseAnimation::DeclareFields(fields);
    fields.Optional("animations", _animations);
    fields.Optional("inInterval", _inInterval);
    fields.Optional("outInterval", _outInterval);
    fields.Optional("intervalWithDuration", _intervalWithDuration);
    fields.Optional("intervalOutWithDuration", _intervalOutWithDuration);
    fields.Optional("reverseOut", _reverseOut);
    _differentOutList = fields.Optional("outAnimations", _outAnimations);
    if (std::ranges::count(_animations, this, &RefBase::AsObject) > 0) fields.Fail("a group cannot play itself");
}

void AnimationGroup::OnDestroy() {
    _animations.clear();
    _outAnimations.clear();
}

void AnimationGroup::DoKill() {
    _transitionToken.CancelToken();
    for (const auto& child : _animations) {
        if (child) child->DoKill();
    }
}

Task<> AnimationGroup::TransitAsync(Direction direction) {
    const CancelToken token = _transitionToken.ResetToken();
    co_await BeginTransitAsync(direction);
    if (token.IsCancelled()) co_return RaiseEnded(direction);

    for (const auto& child : ChildrenOf(direction)) {
        if (!child) continue;
        (direction == Direction::In ? child->TransitInAsync() : child->TransitOutAsync()).Forget();
        if (const int interval = ToMilliseconds(IntervalAfter(*child, direction)); interval > 0)
            co_await Delay(interval);
        if (token.IsCancelled()) break;
    }
    co_await Delay(ToMilliseconds(DurationOf(direction)));
    co_await EndTransitAsync(direction);
}

std::vector<Ref<BaseAnimation>> AnimationGroup::ChildrenOf(Direction direction) const {
    if (direction == Direction::In) return _animations;
    auto children = _differentOutList ? _outAnimations : _animations;
    if (_reverseOut) std::ranges::reverse(children);
    return children;
}

float AnimationGroup::IntervalAfter(const BaseAnimation& child, Direction direction) const {
    if (direction == Direction::In) return _inInterval + (_intervalWithDuration ? child.TransitInDuration() : 0);
    return _outInterval + (_intervalOutWithDuration ? child.TransitOutDuration() : 0);
}

}  // namespace Zorvala
