#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class ZorvalaResourceIconView;

/// A resource's icon that can be lit up.
class LightUpResourceIconView : public Component {
public:
    void SetHighlight(bool on) { Highlight->SetActive(on); }
    void DeclareFields(Fields& fields) override;

    Ref<ZorvalaResourceIconView> ResourceIcon;
    Ref<Node> Highlight;
};

}  // namespace Zorvala
