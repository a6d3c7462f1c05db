/*
 * Turns one 64-bit state into integers, floats and doubles, all through NextBits, so that a seed
 * fixes the results for a given order of calls.
 */
#include "Base/Random.h"

#include <random>

namespace Zorvala {

Random::Random() {
    std::random_device device;
    _state = static_cast<uint64_t>(device()) << 32 | device();
}

int Random::Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened first, since the span may not fit an int: from -2147483648 to 2147483647 it is
    // 4294967295.
    const auto count = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

float Random::Value() {
    constexpr int kFloatBits = 24;
    // A float holds 24 bits exactly, so the largest draw, 16777215 / 16777216, cannot round up to
    // 1.
    return static_cast<float>(NextBits() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

double Random::Fraction() {
    constexpr int kDoubleBits = 53;
    return static_cast<double>(NextBits() >> (64 - kDoubleBits)) / static_cast<double>(uint64_t{1} << kDoubleBits);
}

// SplitMix64: the standard library's distributions differ from one implementation to the next.
uint64_t Random::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

}  // namespace Zorvala
