/*
 * Hands the fade to the Audio service and then merely waits out its duration, so cancelling the
 * token ends the wait but does not call the fade back.
 */
#include "Engine/Feedback/TrackFadeStep.h"

namespace Zorvala {

ZORVALA_COMPONENT(TrackFadeStep);

void TrackFadeStep::DeclareFields(Fields& fields) {
    FeedbackStep::DeclareFields(fields);
    fields.Optional("channel", _channel);
    fields.Optional("to", FinalVolume);
    fields.Optional("duration", _duration);
}

Task<> TrackFadeStep::PerformAsync(CancelToken token) {
    World::Get<Audio>().FadeVolume(_channel, FinalVolume, _duration);
    return _duration > 0 ? DelaySeconds(_duration, token) : Task<>();
}

}  // namespace Zorvala
