/*
 * Shows an element through its row in the icon tables, which gives both the picture and the
 * colour.
 */
#include "Game/Common/Views/ElementIconView.h"

#include "Engine/Ui/Image.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Common/Views/EnumIcon.h"

namespace Zorvala {

ZORVALA_COMPONENT(ElementIconView);

void ElementIconView::SetElement(Element element) {
    if (_elementIcon) _elementIcon->SetAddressableImage(EnumIcon::GetEnumIcon(element)).Forget();
    // An element without a row gives a clear colour, with an alpha of 0.
    for (const Ref<Image>& image : _colorImages) image->SetColor(EnumIcon::GetEnumColor(element));
}

void ElementIconView::DeclareFields(Fields& fields) {
    fields.Optional("elementIcon", _elementIcon);
    fields.Optional("colorImages", _colorImages);
}

}  // namespace Zorvala
