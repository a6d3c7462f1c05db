#pragma once

#include "Base/Random.h"

namespace Zorvala {

/// Chance for shakes and particles, apart from the game's own so that looks never change what it draws.
class CosmeticRandom : public Random {
public:
    CosmeticRandom() : Random(kSeed) {}

private:
    static constexpr uint64_t kSeed = 1;
};

}  // namespace Zorvala
