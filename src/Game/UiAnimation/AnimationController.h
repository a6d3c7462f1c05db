#pragma once

#include "Game/Runtime/Util/SimpleToken.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

/// Shows and hides a view through one animation. A request waits for the running transit, and the newest wins.
class AnimationController : public Object {
public:
    enum class State { Hidden, Shown, TransitingIn, TransitingOut };

    explicit AnimationController(Ref<BaseAnimation> animation, State state = State::Hidden)
        : _animation(std::move(animation)), _currentState(state) {}

    /// Plays out first when already shown. `setDataCallback` runs while the view is hidden; a task that it gives is
    /// awaited.
    Task<> ShowAsync(Callback<> setDataCallback = {}, Callback<> endCallback = {});
    Task<> ShowWithAsyncDataAsync(Callback<Task<>()> setDataCallback, Callback<> endCallback = {});
    void Show(Callback<> setDataCallback = {}, Callback<> endCallback = {});

    Task<> HideAsync();
    void Hide() { HideAsync().Forget(); }

    State CurrentState() const { return _currentState; }

private:
    Task<> WaitForTransit(CancelToken token);
    Task<> PlayOutIfShownAsync();

    Ref<BaseAnimation> _animation;
    SimpleToken _token;
    State _currentState;
};

}  // namespace Zorvala
