#pragma once

#include <deque>

#include "Base/Random.h"
#include "Engine/Core/World.h"
#include "Game/Util/ListExtensions.h"

namespace Zorvala {

/// Chance that a test dictates. Each draw is a share of its range, from 0 to 1; a draw beyond the script throws.
class ScriptedRandom : public ListRandom {
public:
    /// Serves the game and the list helpers alike, so that one script orders all of their draws.
    static ScriptedRandom& Install() {
        const auto random = std::make_shared<ScriptedRandom>();
        World::Provide<ListRandom>(random);
        return World::Provide<Random>(random);
    }

    int Range(int min, int maxExclusive) override { return min + static_cast<int>(Value() * (maxExclusive - min)); }

    float Value() override { return static_cast<float>(Fraction()); }

    double Fraction() override {
        if (Draws.empty()) throw std::runtime_error("One draw more than the script has");
        const double draw = Draws.front();
        Draws.pop_front();
        return draw;
    }

    std::deque<double> Draws;
};

}  // namespace Zorvala
