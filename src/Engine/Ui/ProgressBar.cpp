/*
 * Keeps a value within its range and turns its fraction into the fill's right anchor. Show also
 * runs when the rectangle changes, because the least width depends on the parent's shape.
 */
#include "Engine/Ui/ProgressBar.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(ProgressBar);

void ProgressBar::SetValue(float value) {
    _value = value > _min ? std::min(value, _max) : _min;
    Show();
}

void ProgressBar::SetRange(float min, float max) {
    _min = min;
    _max = max;
    // Clamps the old value to the new range; the qualified call bypasses a subclass's override.
    ProgressBar::SetValue(_value);
}

void ProgressBar::SetProgress(int64_t current, int64_t total) {
    SetValue(ValueAt(total > 0 ? static_cast<float>(current) / static_cast<float>(total) : 0));
    SetLabel(Format("{0}/{1}", current, total));
}

void ProgressBar::SetLabel(const std::string& text) {
    if (_label) _label->SetText(text);
}

void ProgressBar::DeclareFields(Fields& fields) {
    fields.Required("fill", _fill);
    fields.Optional("label", _label);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("value", _value);
}

void ProgressBar::Show() {
    if (!_fill) return;
    // Never narrower than it is high, so that its round ends stay round.
    const Vec2 room = _fill->Parent()->Size();
    const float least = room.X > room.Y ? room.Y / room.X : 0;
    // Hidden at 0, where the least width would still show: a 200 by 20 parent gives 0.1.
    _fill->SetActive(Fraction() > 0);
    _fill->SetAnchors({0, 0}, {std::max(Fraction(), least), 1});
}

}  // namespace Zorvala
