#include "Game/UiAnimation/AnimationController.h"

#include "Base/ScopeGuard.h"

namespace Zorvala {

Task<> AnimationController::ShowAsync(Callback<> setDataCallback, Callback<> endCallback) {
    const auto setData = [setDataCallback] {
        setDataCallback();
        return Task<>();
    };
    return ShowWithAsyncDataAsync(setData, std::move(endCallback));
}

void AnimationController::Show(Callback<> setDataCallback, Callback<> endCallback) {
    ShowAsync(std::move(setDataCallback), std::move(endCallback)).Forget();
}

Task<> AnimationController::ShowWithAsyncDataAsync(Callback<Task<>()> setDataCallback, Callback<> endCallback) {
    const CancelToken token = _token.ResetToken();
    co_await WaitForTransit(token);
    co_await PlayOutIfShownAsync();
    if (token.IsCancelled()) co_return;

    co_await setDataCallback();
    {
        _currentState = State::TransitingIn;
        const ScopeGuard settle([this] { _currentState = State::Shown; });
        co_await _animation->TransitInAsync();
    }
    if (!token.IsCancelled()) endCallback();
}

Task<> AnimationController::HideAsync() {
    co_await WaitForTransit(_token.ResetToken());
    co_await PlayOutIfShownAsync();
}

Task<> AnimationController::WaitForTransit(CancelToken token) {
    return WaitUntil([this] { return _currentState == State::Hidden || _currentState == State::Shown; },
                     std::move(token));
}

Task<> AnimationController::PlayOutIfShownAsync() {
    if (_currentState != State::Shown) co_return;
    _currentState = State::TransitingOut;
    const ScopeGuard settle([this] { _currentState = State::Hidden; });
    co_await _animation->TransitOutAsync();
}

}  // namespace Zorvala
