#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Feedback/FeedbackStep.h"

namespace Zorvala {

/// Fades the volume of a whole channel.
class TrackFadeStep : public FeedbackStep {
public:
    void DeclareFields(Fields& fields) override;

    float FinalVolume = 1;

private:
    Task<> PerformAsync(CancelToken token) override;

    AudioChannel _channel = AudioChannel::Music;
    float _duration = 0;
};

}  // namespace Zorvala
