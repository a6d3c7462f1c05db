/*
 * Counts a shown number towards a target. SetCount, AddCount and RemoveCount move `_actualCount`
 * at once, while CountAsync brings `_displayCount` along in whole steps through DisplaySetCount,
 * which writes the label and the bar. Running counts share `_simpleToken`, so a stop ends them
 * together.
 */
#include "Game/Common/Ui/NumberTickerView.h"

#include "Base/Format.h"
#include "Base/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/ProgressBar.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {
namespace {

constexpr float kShortestRandomDuration = 0.1f;
constexpr float kLongestRandomDuration = 5;

/// Whole units a second, unless that comes to none: such a count would never end.
float RateOf(int amount, float duration) {
    // Rounding changes how long a count takes: 7 in 4 seconds is 1.75, rounded to 2 a second, and
    // ends after about 3.5 seconds. 1 in 5 seconds is 0.2, which rounds to 0, so 0.2 is kept.
    const float exact = static_cast<float>(amount) / duration;
    const float whole = std::nearbyint(exact);
    return whole > 0 ? whole : exact;
}

}  // namespace

ZORVALA_COMPONENT(NumberTickerView);

void NumberTickerView::SetCount(int amount, float duration, std::string suffix) {
    _suffix = std::move(suffix);
    // Running counts must end first, or their remaining steps would land on top of the difference
    // taken from `_displayCount` below.
    StopAllAnimation();
    _actualCount = amount;
    if (amount < _displayCount) {
        RemoveCountAsync(_displayCount - amount, duration).Forget();
    } else {
        AddCountAsync(amount - _displayCount, duration).Forget();
    }
}

void NumberTickerView::AddCount(int amount, float duration, std::string suffix) {
    _suffix = std::move(suffix);
    _actualCount += amount;
    AddCountAsync(amount, duration).Forget();
}

void NumberTickerView::RemoveCount(int amount, float duration) {
    _actualCount -= amount;
    RemoveCountAsync(amount, duration).Forget();
}

void NumberTickerView::Reset() {
    StopAllAnimation();
    DisplaySetCount(_actualCount);
}

void NumberTickerView::DisplaySetCount(int amount) {
    // Without a label `_displayCount` stays as it was too.
    if (!_label) return;
    _displayCount = amount;
    _label->SetText(Format("{0:N0}{1}", amount, _suffix));
    if (!_bar || !CapGetter) return;
    const int cap = CapGetter();
    // With an offset of 0.2, 30 of 60 fills 0.2 + 0.8 * 0.5 = 0.6 of the bar. A cap of 0 or less
    // counts as a share of 0, which still fills the offset.
    _bar->SetValue(DoValueOffset(cap > 0 ? static_cast<float>(amount) / static_cast<float>(cap) : 0));
}

void NumberTickerView::DeclareFields(Fields& fields) {
    if (!fields.Optional("label", _label)) _label = GetComponent<Text>();
    fields.Optional("bar", _bar);
    fields.Optional("minStarProgressOffset", _minStarProgressOffset);
    fields.Optional("suffix", _suffix);
}

void NumberTickerView::OnDestroy() {
    StopAllAnimation();
    CapGetter = nullptr;
}

float NumberTickerView::RandomDuration() {
    return World::Get<Random>().Range(kShortestRandomDuration, kLongestRandomDuration);
}

Task<> NumberTickerView::CountAsync(int amount, float duration, int direction) {
    // This also keeps a duration of 0 out of the division in RateOf.
    if (duration <= 0) {
        DisplayAddCount(amount * direction);
        co_return;
    }
    const CancelToken token = _simpleToken.Token();
    const float rate = RateOf(amount, duration);
    float pending = 0;
    for (double last = Time::Real(); amount >= 1 && !token.IsCancelled();) {
        pending += static_cast<float>(Time::Real() - last) * rate;
        if (pending > 1) {
            // The rounding error is carried over: 1.6 pending shows a step of 2 and leaves -0.4
            // for the next frames. The minimum keeps the last step from passing the target.
            const int step = std::min(RoundToInt(pending), amount);
            DisplayAddCount(step * direction);
            amount -= step;
            pending -= static_cast<float>(step);
        }
        last = Time::Real();
        co_await NextFrame();
    }
}

}  // namespace Zorvala
