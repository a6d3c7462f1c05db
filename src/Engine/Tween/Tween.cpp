/*
 * Builds each tween as a shared state and hands it to the runner, which advances it from then on.
 * Copies of a handle share that state, so a setting made through one holds for all of them. The
 * setters return the handle, so calls can be chained.
 */
#include "Engine/Tween/Tween.h"

#include "Engine/Core/Wait.h"
#include "Engine/Tween/TweenRunner.h"
#include "Engine/Tween/TweenState.h"

namespace Zorvala {

Tween Tween::Start(Object* target, float seconds, Curve ease, std::function<Writer()> begin) {
    Tween tween;
    // Gives an empty handle when there is nothing to run on; `begin` is then never called.
    if (!target || target->IsDestroyed() || World::Current().IsQuitting()) return tween;

    tween._state = std::make_shared<TweenState>();
    tween._state->Target = target;
    tween._state->Begin = std::move(begin);
    tween._state->Easing = std::move(ease);
    tween._state->Duration = seconds;
    World::Get<TweenRunner>().Add(tween._state);
    return tween;
}

Tween Tween::Number(const Ref<Object>& owner, float from, float to, float seconds, std::function<void(float)> write,
                    Curve ease) {
    // The owner is neither read nor written here; it only bounds the tween's life.
    const auto get = [from](Object&) { return from; };
    const auto set = [write = std::move(write)](Object&, float value) { write(value); };
    return Property(owner, get, set, to, seconds, std::move(ease));
}

void Tween::KillAll(const Ref<Object>& target, bool complete) {
    if (auto* runner = World::Find<TweenRunner>(); runner && target) runner->KillAll(target.Get(), complete);
}

Tween Tween::Delay(float seconds) const {
    if (_state) _state->Delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, LoopType type) const {
    if (_state) {
        _state->Loops = count;
        _state->Looping = type;
    }
    return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
    // A callback given to an ended tween is dropped, not called.
    if (IsActive()) _state->OnComplete = std::move(callback);
    return *this;
}

Tween Tween::Then(Tween next) const {
    // After an empty handle there is no predecessor, so `next` does not wait.
    if (next._state) next._state->Previous = _state;
    return next;
}

bool Tween::IsActive() const {
    return _state && _state->IsActive();
}

void Tween::Kill(bool complete) const {
    // The copy keeps the state alive if a callback drops this handle meanwhile.
    if (const auto state = _state) state->Kill(complete);
}

Task<> Tween::Wait() const {
    if (!IsActive()) return {};
    return WaitWhile([state = _state] { return state->IsActive(); });
}

}  // namespace Zorvala
