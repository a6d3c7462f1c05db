#include "Game/UiAnimation/AnimationLoop.h"

#include "Engine/Core/Time.h"

namespace Zorvala {

ZORVALA_COMPONENT(AnimationLoop);

void AnimationLoop::DeclareFields(Fields& fields) {
    fields.Required("animations", _animations);
    fields.Optional("playOnAwake", _playOnAwake);
    fields.Optional("loop", _loop);
}

void AnimationLoop::Start() {
    if (_playOnAwake) Play();
}

void AnimationLoop::Play() {
    Stop();
    RunAsync(_token.ResetToken().Or(Lifetime())).Forget();
}

void AnimationLoop::Stop() {
    _token.CancelToken();
    for (const auto& animation : _animations) animation->DoKill();
}

Task<> AnimationLoop::RunAsync(CancelToken token) {
    const int64_t firstFrame = Time::FrameCount();
    for (const auto& animation : _animations) {
        co_await animation->TransitInAsync();
        token.ThrowIfCancelled();
        co_await animation->TransitOutAsync();
        token.ThrowIfCancelled();
    }
    if (!_loop) co_return;
    // A pass that took no time would start the next in the same frame, without end.
    if (Time::FrameCount() == firstFrame) co_await NextFrame(token);
    Play();
}

}  // namespace Zorvala
