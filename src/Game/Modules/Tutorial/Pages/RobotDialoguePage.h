#pragma once

#include "Engine/Feedback/FeedbackPlayer.h"
#include "Game/Common/ZorvalaPage.h"
#include "Game/Modules/Tutorial/Pages/RobotSpeechView.h"

namespace Zorvala {

struct RobotDialogueParam : ZorvalaPageParam<> {
    /// Rich text.
    std::string Message;
    /// The address of the voice clip, or empty.
    std::string VoiceOver;
};

/// What both of the robot's dialogues share: it starts to speak once the page is in. The backdrop never closes them.
template <class T>
class RobotDialoguePage : public ZorvalaPage<T> {
public:
    bool IsRevealed() const { return _speech->IsRevealed(); }
    void RevealAll() { _speech->RevealAll(); }

    void DeclareFields(Fields& fields) override {
        ZorvalaPage<T>::DeclareFields(fields);
        fields.Required("speech", _speech);
        fields.Required("sfxClick", _sfxClick);
    }
    void TransitInStarted() override { _speech->SetMessage(this->Data().Message, this->Data().VoiceOver); }
    /// The words come in once their voice is ready.
    Task<> TransitInAsync() override {
        _speech->LoadVoice();
        return ZorvalaPage<T>::TransitInAsync();
    }
    void TransitInEnded() override { _speech->Speak(); }
    void TransitOutStarted() override { _speech->StopTypingSound(); }

protected:
    Ref<FeedbackPlayer> _sfxClick;

private:
    Ref<RobotSpeechView> _speech;
};

}  // namespace Zorvala
