/*
 * Greys graphics through their material's blend, and swaps label colours for a grey one and back.
 */
#include "Game/Common/Views/Greyscale.h"

#include "Engine/Layout/Fields.h"
#include "Engine/Ui/Graphic.h"

namespace Zorvala {

void SetGreyscale(const Ref<Graphic>& graphic, bool grey) {
    graphic->Material().GreyscaleBlend = grey ? 1 : 0;
}

void SetGreyscale(const std::vector<Ref<Graphic>>& graphics, bool grey) {
    for (const Ref<Graphic>& graphic : graphics) SetGreyscale(graphic, grey);
}

void GreyedParts::ReadFields(Fields& fields) {
    fields.Optional("iconEffects", _iconEffects);
    fields.Optional("labelEffects", _labelEffects);
    fields.Optional("greyscaleLabelColor", _greyscaleLabelColor);
}

void GreyedParts::SetDesaturated(bool desaturated) {
    SetGreyscale(_iconEffects, desaturated);
    for (size_t i = 0; i < _labelEffects.size(); ++i) {
        // Remembers each label's colour on the first call, before it is overwritten. Later calls
        // restore that colour, even if the label was given another one since.
        if (i == _originalLabelColor.size()) _originalLabelColor.push_back(_labelEffects[i]->Color());
        _labelEffects[i]->SetColor(desaturated ? _greyscaleLabelColor : _originalLabelColor[i]);
    }
}

}  // namespace Zorvala
