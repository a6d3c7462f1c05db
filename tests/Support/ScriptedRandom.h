#pragma once

#include <deque>

#include "Base/Random.h"
#include "Engine/Core/World.h"

namespace Zorvala {

/// Chance that a test dictates. Each draw is a share of its range, from 0 to 1; a draw beyond the script throws.
class ScriptedRandom : public Random {
public:
    static ScriptedRandom& Install() { return World::Provide<Random>(std::make_shared<ScriptedRandom>()); }

    int Range(int min, int maxExclusive) override { return min + static_cast<int>(Value() * (maxExclusive - min)); }

    float Value() override {
        if (Draws.empty()) throw std::runtime_error("One draw more than the script has");
        const float draw = Draws.front();
        Draws.pop_front();
        return draw;
    }

    std::deque<float> Draws;
};

}  // namespace Zorvala
