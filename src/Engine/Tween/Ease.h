#pragma once

#include "Base/Enum.h"

namespace Zorvala {

ZORVALA_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
             InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
             InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
             InOutBounce);

/// How far the Back eases reach beyond their ends unless told otherwise: a tenth of the way.
inline constexpr float kBackOvershoot = 1.70158f;

/// How far along a motion is at time `t`: exactly 0 at 0 and 1 at 1, and for some eases beyond them in between. The
/// overshoot tells the Back eases how far; the others take no notice of it.
float Evaluate(Ease ease, float t, float overshoot = kBackOvershoot);

}  // namespace Zorvala
