#pragma once

#include "Engine/Scene/Component.h"
#include "Schema/Enums.h"

namespace Zorvala {

class Image;
class VantorImage;

/// An element's icon, and any pictures that take its colour.
class ElementIconView : public Component {
public:
    void SetElement(Element element);

    void DeclareFields(Fields& fields) override;

private:
    Ref<VantorImage> _elementIcon;
    std::vector<Ref<Image>> _colorImages;
};

}  // namespace Zorvala
