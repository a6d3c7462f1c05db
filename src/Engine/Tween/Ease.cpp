/*
 * Computes every ease from one In function per family; Evaluate picks the family and the form from
 * the position of the ease in its enumeration, so the orders of the two must agree.
 */
#include "Engine/Tween/Ease.h"

#include "Base/Math.h"

namespace Zorvala {
namespace {

constexpr float kElasticPeriod = 0.3f;

// Four pieces of parabola that meet at height 1: at t = 1 / 2.75 the first gives 1, and the second
// 0.25 + 0.75.
float OutBounce(float t) {
    const auto arc = [t](float middle, float floor) { return std::pow(2.75f * t - middle, 2.f) + floor; };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}

/// The In form of each family, in the order of the enumeration, and how far it overshoots where it does. The other two
/// forms mirror it.
constexpr float (*kFamilies[])(float, float) = {
    [](float t, float) { return 1 - std::cos(t * kPi / 2); },
    [](float t, float) { return t * t; },
    [](float t, float) { return t * t * t; },
    [](float t, float) { return t * t * t * t; },
    [](float t, float) { return t * t * t * t * t; },
    [](float t, float) { return std::exp2(10 * (t - 1)); },
    [](float t, float) { return 1 - std::sqrt(1 - t * t); },
    [](float t, float) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / kElasticPeriod); },
    [](float t, float back) { return t * t * ((back + 1) * t - back); },
    [](float t, float) { return 1 - OutBounce(1 - t); },
};

enum Form { In, Out, InOut, FormCount };

}  // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    // The ends are cut off here because some formulas miss them: the Expo one gives 2^-10 at 0,
    // not 0.
    if (ease == Ease::Linear || t <= 0 || t >= 1) return Clamp01(t);

    // OutQuad has index 4: 4 / 3 selects the second family, 4 % 3 the Out form.
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = [family = kFamilies[index / FormCount], overshoot](float x) { return family(x, overshoot); };
    switch (index % FormCount) {
        case In:
            return in(t);
        case Out:
            return 1 - in(1 - t);
        default:
            // The second half is the first turned about the middle: InOutQuad at 0.75 is 1 - 0.25
            // / 2 = 0.875.
            return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

}  // namespace Zorvala
