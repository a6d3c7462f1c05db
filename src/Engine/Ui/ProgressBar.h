#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Text;

/// Shows a value by stretching a fill over a part of the fill's parent, from the left.
class ProgressBar : public Component {
public:
    /// From 0 to 1 unless the range was changed.
    float Value() const { return _value; }
    /// Clamps to the range; a value that is no number counts as its minimum.
    virtual void SetValue(float value);
    void SetRange(float min, float max);
    float Fraction() const { return InverseLerp(_min, _max, _value); }

    /// Fills the bar that far and labels it "21/54". A total of 0 shows an empty bar.
    void SetProgress(int64_t current, int64_t total);
    /// Does nothing without a label.
    void SetLabel(const std::string& text);
    const Ref<Text>& Label() const { return _label; }
    const Ref<Node>& Fill() const { return _fill; }

    void DeclareFields(Fields& fields) override;

protected:
    float ValueAt(float fraction) const { return Lerp(_min, _max, fraction); }
    virtual void Show();

    void OnCreate() override { ProgressBar::SetValue(_value); }
    void OnRectChanged() override { Show(); }

private:
    Ref<Node> _fill;
    Ref<Text> _label;
    float _min = 0;
    float _max = 1;
    float _value = 0;
};

}  // namespace Zorvala
