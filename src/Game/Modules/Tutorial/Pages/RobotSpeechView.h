#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class FeedbackPlayer;
class SoundClip;
class Text;

/// The words in the robot's bubble: typed out letter by letter, to its voice or else to a typing sound.
class RobotSpeechView : public Component {
public:
    /// Lays the whole message out, unseen. An empty `voiceOver` is no voice.
    void SetMessage(const std::string& message, std::string voiceOver);
    /// Makes the voice ready to be played, before the words are shown.
    void LoadVoice();
    void Speak() { SpeakAsync().Forget(); }
    /// Completes the typing at once.
    void RevealAll();
    bool IsRevealed() const { return _isRevealed; }
    void StopTypingSound();

    void DeclareFields(Fields& fields) override;

private:
    void OnDestroy() override;
    Task<> SpeakAsync();
    void TextRevealed();

    Ref<Text> _messageLabel;
    Ref<FeedbackPlayer> _messageReveal, _sfxReveal, _sfxVoiceOver;
    std::string _voiceOver;
    Ref<SoundClip> _audioClip;
    bool _isRevealed = false;
};

}  // namespace Zorvala
