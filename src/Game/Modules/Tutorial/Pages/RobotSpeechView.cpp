/*
 * Types out a message in steps that must keep their order: SetMessage stores the text and the
 * voice's address, LoadVoice loads from that address, and SpeakAsync starts the typing. Typing
 * that runs to its end and RevealAll both finish in TextRevealed, which sets the flag and stops
 * the typing sound.
 */
#include "Game/Modules/Tutorial/Pages/RobotSpeechView.h"

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Engine/Feedback/SoundStep.h"
#include "Engine/Ui/Text.h"
#include "Game/MainApp.h"

namespace Zorvala {

namespace {
constexpr int kRevealDelayMs = 100;
}

ZORVALA_COMPONENT(RobotSpeechView);

void RobotSpeechView::DeclareFields(Fields& fields) {
    fields.Required("messageLabel", _messageLabel);
    fields.Required("messageReveal", _messageReveal);
    fields.Required("sfxReveal", _sfxReveal);
    fields.Required("sfxVoiceOver", _sfxVoiceOver);
}

void RobotSpeechView::SetMessage(const std::string& message, std::string voiceOver) {
    _messageLabel->SetText(message);
    _messageLabel->SetVisibleCharacters(0);
    _voiceOver = std::move(voiceOver);
}

void RobotSpeechView::LoadVoice() {
    if (_voiceOver.empty()) return;
    _audioClip = World::Get<Audio>().Load(_voiceOver);
    if (const auto sound = _sfxVoiceOver->GetStep<SoundStep>()) sound->SetClip(_audioClip);
}

void RobotSpeechView::OnDestroy() {
    if (MainApp::Quitting()) return;
    _audioClip = nullptr;
}

Task<> RobotSpeechView::SpeakAsync() {
    if (_voiceOver.empty() && !_isRevealed) _sfxReveal->Play();
    co_await Delay(kRevealDelayMs, Lifetime());

    // RevealAll may have run during the delay, and typing must not start over on a complete text.
    // The voice below plays even then.
    if (!_isRevealed) {
        _messageReveal->Completed.Add(this, &RobotSpeechView::TextRevealed);
        _messageReveal->Play();
    }
    if (!_voiceOver.empty()) _sfxVoiceOver->Play();
}

void RobotSpeechView::RevealAll() {
    // Stopped first, so that the typing can't go on changing the visible count set next.
    _messageReveal->Stop();
    _messageLabel->SetVisibleCharacters(Text::kAllCharacters);
    TextRevealed();
}

void RobotSpeechView::TextRevealed() {
    _isRevealed = true;
    StopTypingSound();
}

void RobotSpeechView::StopTypingSound() {
    _sfxReveal->Stop();
}

}  // namespace Zorvala
