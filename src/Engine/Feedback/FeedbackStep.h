#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

/// One step of a FeedbackPlayer. It begins `delay` seconds after its turn; with `wait` the later steps wait for its
/// end.
class FeedbackStep : public Component {
public:
    void DeclareFields(Fields& fields) override;

    Task<> RunAsync(CancelToken token);
    /// Cuts short whatever the step has set going.
    virtual void Stop() {}
    bool HoldsLaterSteps() const { return _wait; }

protected:
    virtual Task<> PerformAsync(CancelToken token) = 0;

    bool _wait = false;

private:
    float _delay = 0;
};

}  // namespace Zorvala
