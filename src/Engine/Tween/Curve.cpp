/*
 * Reads curves from text and evaluates them. A curve without keys hands over to its ease; one with
 * keys is a cubic through them, whose slopes SlopeAt chooses from the neighbouring segments.
 */
#include "Engine/Tween/Curve.h"

#include "Base/Text.h"
#include "Engine/Layout/Fields.h"

namespace Zorvala {
namespace {

float SlopeBetween(Curve::Key from, Curve::Key to) {
    return (to.Value - from.Value) / (to.Time - from.Time);
}

}  // namespace

std::optional<Curve> Curve::Parse(std::string_view text) {
    if (const auto ease = ParseEnum<Ease>(text)) return Curve(*ease);

    auto words = Split(text, ' ');
    std::erase(words, "");
    std::vector<Key> keys;
    for (const auto& word : words) {
        const auto parts = Split(word, ':');
        // Three words without times land at 0, 0.5 and 1. The lower bound of 1 avoids dividing by
        // zero for a single word.
        const float evenTime = keys.size() / std::max(1.f, words.size() - 1.f);
        const auto time = parts.size() == 2 ? ParseFloat(parts.front()) : evenTime;
        const auto value = ParseFloat(parts.back());
        // Times must strictly rise, since evaluation divides by the span between two keys.
        if (parts.size() > 2 || !time || !value || (!keys.empty() && *time <= keys.back().Time)) return std::nullopt;
        keys.push_back({*time, *value});
    }
    return keys.empty() ? std::nullopt : std::optional(Curve(std::move(keys)));
}

float Curve::operator()(float time) const {
    if (_keys.empty()) return Evaluate(_ease, time, _overshoot);
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;

    // The checks above leave a time strictly between the first and last key, so there is a key on
    // either side.
    const size_t next = std::ranges::upper_bound(_keys, time, {}, &Key::Time) - _keys.begin();
    const Key from = _keys[next - 1], to = _keys[next];
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    // The bend is zero at both keys and only gives the line its slope there.
    const float bend = span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
    return from.Value + (to.Value - from.Value) * t * t * (3 - 2 * t) + bend;
}

float Curve::SlopeAt(size_t index) const {
    if (index == 0) return SlopeBetween(_keys[0], _keys[1]);
    const float before = SlopeBetween(_keys[index - 1], _keys[index]);
    if (index + 1 == _keys.size()) return before;

    // The harmonic mean, flat at every turning point, is what keeps the line between its keys.
    const float after = SlopeBetween(_keys[index], _keys[index + 1]);
    // For "0:0 0.2:1.2 1:1" the slopes around the middle key are 6 and -0.25; their signs differ,
    // so the line is flat there and peaks at 1.2. The test also avoids 0 / 0 between flat
    // segments.
    return before * after <= 0 ? 0 : 2 * before * after / (before + after);
}

void ReadField(const FieldValue& value, Curve& field) {
    const auto curve = Curve::Parse(value.Text());
    if (!curve) value.Fail("an ease such as OutBack, or keyframes");
    field = *curve;
}

}  // namespace Zorvala
