#pragma once

#include <vector>
#include "Base/Math.h"
#include "Engine/Core/Ref.h"

namespace Zorvala {

class Fields;
class Graphic;

void SetGreyscale(const Ref<Graphic>& graphic, bool grey);
void SetGreyscale(const std::vector<Ref<Graphic>>& graphics, bool grey);

/// The parts of a view that lose their colour while it is locked: `iconEffects` turn grey, and `labelEffects` take
/// `greyscaleLabelColor`.
class GreyedParts {
public:
    void SetDesaturated(bool desaturated);
    Color LabelColor() const { return _greyscaleLabelColor; }

    /// Takes its fields from among those of the view.
    void ReadFields(Fields& fields);

private:
    std::vector<Ref<Graphic>> _iconEffects, _labelEffects;
    Color _greyscaleLabelColor{0.8f, 0.8f, 0.85f, 1};
    std::vector<Color> _originalLabelColor;
};

}  // namespace Zorvala
