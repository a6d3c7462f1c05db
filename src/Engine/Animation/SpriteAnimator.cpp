/*
 * Turns elapsed time into a frame of the current state's category. SetTrigger and SetBool choose
 * the state, Enter restarts the time, and Update advances it and falls back to RestingState when a
 * state that plays once is over. _looping remembers the state to rest in, and a held state takes
 * precedence over it.
 */
#include "Engine/Animation/SpriteAnimator.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Image.h"

namespace Zorvala {

ZORVALA_COMPONENT(SpriteAnimator);

void SpriteAnimator::State::DeclareFields(Fields& fields) {
    fields.Required("category", Name);
    fields.Optional("fps", FramesPerSecond);
    fields.Optional("loop", Loop);
    // Update divides by this rate.
    if (FramesPerSecond <= 0) fields.Fail("fps must be above 0");
}

void SpriteAnimator::DeclareFields(Fields& fields) {
    fields.Required("target", _target);
    fields.Optional("library", _library);
    fields.Required("states", _states);
}

void SpriteAnimator::OnCreate() {
    ShowFrame();
}

void SpriteAnimator::SetLibrary(Ref<SpriteLibrary> library) {
    _library = std::move(library);
    // ShowFrame leaves the image alone when there is no library or no frames, so the old sprite is
    // cleared first.
    _target->SetSprite(Ref<Sprite>());
    ShowFrame();
}

void SpriteAnimator::SetTrigger(std::string_view name) {
    const size_t state = IndexOf(name);
    const bool loops = _states[state].Loop;
    // A state that plays once also forgets the earlier loop, so the first state follows it unless
    // one is held.
    _looping = loops ? state : 0;
    if (!loops) {
        // This restarts the state even if it is already playing, whereas a loop that is already
        // running carries on undisturbed.
        Enter(state);
    } else if (_current != RestingState()) {
        Enter(RestingState());
    }
}

void SpriteAnimator::SetBool(std::string_view name, bool held) {
    const size_t state = IndexOf(name);
    // Repeating the same value does nothing, so a caller may set it every frame without restarting
    // the state.
    if (std::exchange(_states[state].Held, held) == held) return;
    // Releasing a state that is not showing leaves the current one to play on.
    if (held || _current == state) Enter(held ? state : RestingState());
}

void SpriteAnimator::Update() {
    if (!_library) return;
    _time += Time::Delta();
    const State& state = _states[_current];
    const float length = _library->Frames(state.Name).size() / state.FramesPerSecond;
    if (_time >= length && IsPlayingOnce()) return Enter(RestingState());
    // With 6 frames at 10 fps the length is 0.6, so a loop at 0.65 wraps to 0.05. A held state
    // that does not loop stays at its end. The check for a length above 0 keeps fmod from yielding
    // NaN.
    if (_time >= length) _time = state.Loop && length > 0 ? std::fmod(_time, length) : length;
    ShowFrame();
}

size_t SpriteAnimator::IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(_states, name, &State::Name);
    if (found == _states.end()) throw std::invalid_argument("No animation state is named " + std::string(name));
    return found - _states.begin();
}

size_t SpriteAnimator::RestingState() const {
    // When several states are held, the first in declared order wins.
    const auto held = std::ranges::find(_states, true, &State::Held);
    return held == _states.end() ? _looping : held - _states.begin();
}

void SpriteAnimator::Enter(size_t state) {
    _current = state;
    _time = 0;
    ShowFrame();
}

void SpriteAnimator::ShowFrame() {
    if (!_library) return;
    const auto& frames = _library->Frames(CurrentState());
    if (frames.empty()) return;
    const auto frame = static_cast<size_t>(_time * _states[_current].FramesPerSecond);
    // A time of exactly 0.6 gives index 6 of 6 frames, so it is limited to 5.
    _target->SetSprite(frames[std::min(frame, frames.size() - 1)]);
}

}  // namespace Zorvala
