#pragma once

#include "Engine/Feedback/FeedbackStep.h"

namespace Zorvala {

class Text;

/// Pops up a copy of a hidden text beside it, which rises and fades. Set the public fields before playing.
/// A text that comes while others still rise keeps below them all the way, so that none is read through another.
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
    /// A copy on its way up: where it ends, and half its height, in its parent's space.
    struct Rising {
        Weak<Node> Copy;
        float EndY;
        float HalfHeight;
    };

    Task<> PerformAsync(CancelToken token) override;
    /// The lowest start and end that keep a copy this tall clear of those still rising.
    std::pair<float, float> Path(float startY, float endY, float halfHeight);

    Ref<Text> _template;
    float _rise = 140;
    /// How far to either side it may drift, so that texts in quick succession do not hide each other.
    float _scatter = 50;
    float _duration = 1;
    std::vector<Rising> _rising;
};

}  // namespace Zorvala
