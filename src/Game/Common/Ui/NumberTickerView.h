#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Runtime/Util/SimpleToken.h"

namespace Zorvala {

class ProgressBar;
class Text;

/// A label that counts its way to a new value, in real time, and can fill a bar from what it shows.
/// Durations are in seconds; with none, the value is shown at once.
class NumberTickerView : public Component {
public:
    int DisplayCount() const { return _displayCount; }
    /// Where the counter is heading.
    int ActualCount() const { return _actualCount; }

    /// Stops the running counts and counts from the value reached.
    void SetCount(int amount, float duration = 0, std::string suffix = {});
    /// These run alongside the other counts.
    void AddCount(int amount, float duration = 0, std::string suffix = {});
    void RemoveCount(int amount, float duration = 0);
    /// The counting alone: the target stays.
    Task<> AddCountAsync(int amount, float duration = 0) { return CountAsync(amount, duration, 1); }
    Task<> RemoveCountAsync(int amount, float duration = 0) { return CountAsync(amount, duration, -1); }

    /// Stops counting and shows the target.
    void Reset();
    /// Stops counting where it is.
    void StopAllAnimation() { _simpleToken.ResetToken(); }

    void DisplaySetCount(int amount);
    void DisplayAddCount(int amount) { DisplaySetCount(_displayCount + amount); }
    void DisplayRemoveCount(int amount) { DisplaySetCount(_displayCount - amount); }
    /// The bar's fill for that share of the cap.
    float DoValueOffset(float value) const { return _minStarProgressOffset + (1 - _minStarProgressOffset) * value; }
    void SetLabelComponent(Ref<Text> label) { _label = std::move(label); }

    // For trying the counter out.
    void RandomAdd(int count) { AddCount(count, RandomDuration()); }
    void RandomRemove(int count) { RemoveCount(count, RandomDuration()); }
    void RandomSet(int count) { SetCount(count, RandomDuration()); }

    void DeclareFields(Fields& fields) override;

    /// The count at which the bar is full.
    Callback<int()> CapGetter;

protected:
    void OnDestroy() override;

private:
    static float RandomDuration();
    Task<> CountAsync(int amount, float duration, int direction);

    Ref<Text> _label;
    Ref<ProgressBar> _bar;
    float _minStarProgressOffset = 0;
    std::string _suffix;
    SimpleToken _simpleToken;
    int _displayCount = 0;
    int _actualCount = 0;
};

}  // namespace Zorvala
