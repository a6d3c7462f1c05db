#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Text;

/// One of the bonuses that make up a mini game's gold.
struct MultiplierPairing {
    std::string Name;
    float Value = 0;
    std::string Prefix, Suffix;
};

/// One bonus line of the gold result page.
class MultiplierPairingView : public Component {
public:
    void SetUi(const MultiplierPairing& pairing);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Text> _nameLabel, _valueLabel;
};

}  // namespace Zorvala
