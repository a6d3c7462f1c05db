#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Tween/Ease.h"

namespace Zorvala {

class FieldValue;

/// A function of time from 0 to 1: a named ease, or a smooth line through keyframes that never overshoots them.
class Curve {
public:
    struct Key {
        float Time = 0;
        float Value = 0;
    };

    Curve(Ease ease = Ease::Linear) : _ease(ease) {}
    /// A Back ease that reaches that far beyond its ends.
    Curve(Ease ease, float overshoot) : _ease(ease), _overshoot(overshoot) {}
    /// The keys' times must rise.
    explicit Curve(std::vector<Key> keys) : _keys(std::move(keys)) {}
    static Curve Constant(float value) { return Curve({Key{0, value}}); }

    /// Reads an ease ("OutBack"), evenly spaced values ("0 1.2 1") or keys with their times ("0:0 0.2:1.2 1:1").
    static std::optional<Curve> Parse(std::string_view text);

    float operator()(float time) const;

private:
    float SlopeAt(size_t index) const;

    Ease _ease = Ease::Linear;
    float _overshoot = kBackOvershoot;
    std::vector<Key> _keys;
};

void ReadField(const FieldValue& value, Curve& field);

}  // namespace Zorvala
