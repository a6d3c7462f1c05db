/*
 * Fills one bonus line with its name and its formatted value.
 */
#include "Game/Modules/MiniGame/MultiplierPairingView.h"

#include "Base/Format.h"
#include "Engine/Ui/Text.h"

namespace Zorvala {

ZORVALA_COMPONENT(MultiplierPairingView);

void MultiplierPairingView::DeclareFields(Fields& fields) {
    fields.Required("nameLabel", _nameLabel);
    fields.Required("valueLabel", _valueLabel);
}

void MultiplierPairingView::SetUi(const MultiplierPairing& pairing) {
    _nameLabel->SetText(pairing.Name);
    // Shows one decimal at most: with the prefix "x", 1.5 becomes "x1.5" and 2 becomes "x2".
    _valueLabel->SetText(Format("{0}{1:0.#}{2}", pairing.Prefix, pairing.Value, pairing.Suffix));
}

}  // namespace Zorvala
