#pragma once

#include "Engine/Feedback/FeedbackStep.h"
#include "Engine/Tween/Tween.h"

namespace Zorvala {

class Text;

/// Types a text out letter by letter.
class TextRevealStep : public FeedbackStep {
public:
    void DeclareFields(Fields& fields) override;
    void Stop() override { _typing.Kill(true); }

private:
    Task<> PerformAsync(CancelToken token) override;

    Weak<Text> _target;
    float _secondsPerLetter = 0.03f;
    Tween _typing;
};

}  // namespace Zorvala
