#pragma once

#include "Engine/Assets/SpriteLibrary.h"
#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;

/// Flips an image or a sprite renderer through the categories of a sprite library, one for each of its states.
///
/// A trigger enters a state: one that loops stays, any other plays once and returns to the first state. A state
/// switched on by SetBool is held in place of the looping ones, and those that play once return to it.
class SpriteAnimator : public Component {
public:
    void DeclareFields(Fields& fields) override;

    const Ref<SpriteLibrary>& Library() const { return _library; }
    /// None clears the image.
    void SetLibrary(Ref<SpriteLibrary> library);

    void SetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool held);
    const std::string& CurrentState() const { return _states[_current].Name; }

private:
    struct State {
        void DeclareFields(Fields& fields);

        std::string Name;
        float FramesPerSecond = 10;
        bool Loop = false;
        bool Held = false;
    };

    void OnCreate() override;
    void Update() override;

    size_t IndexOf(std::string_view name) const;
    size_t RestingState() const;
    bool IsPlayingOnce() const { return !_states[_current].Loop && !_states[_current].Held; }
    void Enter(size_t state);
    void ShowFrame();

    Ref<Image> _target;
    Ref<SpriteLibrary> _library;
    std::vector<State> _states;
    size_t _current = 0;
    size_t _looping = 0;
    float _time = 0;
};

}  // namespace Zorvala
