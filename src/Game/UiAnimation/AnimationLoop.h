#pragma once

#include "Game/Runtime/Util/SimpleToken.h"
#include "Game/UiAnimation/BaseAnimation.h"

namespace Zorvala {

/// Plays each of its animations in and then out, once through or over and over.
class AnimationLoop : public Component {
public:
    void DeclareFields(Fields& fields) override;

    void Play();
    void Stop();

private:
    void Start() override;
    Task<> RunAsync(CancelToken token);

    std::vector<Ref<BaseAnimation>> _animations;
    bool _playOnAwake = false;
    bool _loop = false;
    SimpleToken _token;
};

}  // namespace Zorvala
