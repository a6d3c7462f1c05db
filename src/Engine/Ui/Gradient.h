#pragma once

#include "Base/Math.h"

#include <span>

namespace Zorvala {

/// The colour at `t`, from 0 to 1, of evenly spaced stops. White when there are none.
inline Color SampleGradient(std::span<const Color> stops, float t) {
    if (stops.size() < 2) return stops.empty() ? Color{} : stops.front();
    const float position = Clamp01(t) * static_cast<float>(stops.size() - 1);
    const std::size_t first = std::min(static_cast<std::size_t>(position), stops.size() - 2);
    return Lerp(stops[first], stops[first + 1], position - static_cast<float>(first));
}

}  // namespace Zorvala
