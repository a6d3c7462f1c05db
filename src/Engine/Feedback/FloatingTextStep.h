#pragma once

#include "Engine/Feedback/FeedbackStep.h"

namespace Zorvala {

class Text;

/// Pops up a copy of a hidden text beside it, which rises and fades. Set the public fields before playing.
class FloatingTextStep : public FeedbackStep {
public:
    void DeclareFields(Fields& fields) override;

    std::string Value;
    /// From top to bottom; empty keeps the template's.
    std::vector<Color> Gradient;
    std::optional<Color> Outline;
    /// Against the template's size.
    float Scale = 1;

private:
    Task<> PerformAsync(CancelToken token) override;

    Ref<Text> _template;
    float _rise = 140;
    /// How far to either side it may drift, so that texts in quick succession do not hide each other.
    float _scatter = 50;
    float _duration = 1;
};

}  // namespace Zorvala
