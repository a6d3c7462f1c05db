#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace Zorvala {

/// Chance for the game, not for secrets. A seed gives the same draws on every machine. Tests script the draws by
/// overriding Range(int, int), Value and Fraction, which all the others go through.
class Random {
public:
    /// Seeded by the system.
    Random();
    explicit Random(uint64_t seed) : _state(seed) {}
    virtual ~Random() = default;

    void Seed(uint64_t seed) { _state = seed; }

    /// From `min` up to but without `maxExclusive`; `min` when there is nothing in between.
    virtual int Range(int min, int maxExclusive);
    /// From 0 up to but without 1.
    virtual float Value();
    /// The same, to a double's precision.
    virtual double Fraction();

    float Range(float min, float max) { return min + (max - min) * Value(); }
    bool Chance(float probability) { return Value() < probability; }

    template <class List>
    void Shuffle(List& list) {
        for (int i = static_cast<int>(std::size(list)) - 1; i > 0; --i) std::swap(list[i], list[Range(0, i + 1)]);
    }

    /// Throws std::out_of_range for an empty list.
    template <class List>
    auto Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("Nothing to pick from");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    uint64_t NextBits();

    uint64_t _state;
};

}  // namespace Zorvala
