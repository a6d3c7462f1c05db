/*
 * Passes a model's picture to the VantorImage obtained from the given image, with ImageType
 * choosing the call.
 */
#include "Game/Common/Lists/ImageScrollListModel.h"

#include "Engine/Ui/Image.h"
#include "Game/Common/Ui/VantorImage.h"
#include "Game/Runtime/Extensions/ComponentExtensions.h"

namespace Zorvala {

void ImageScrollListModel<>::SetImage(const Ref<Image>& image) const {
    const Ref<VantorImage> target = FGetComp<VantorImage>(*image);
    switch (ImageType) {
        case ImageType::None:
            return target->SetSprite(nullptr).Forget();
        case ImageType::Sprite:
            return target->SetSprite(ImageSprite).Forget();
        case ImageType::Addressable:
            // ImageAddress serves both this case and the next. The task is not awaited, so
            // SetImage can return before the picture is there.
            return target->SetAddressableImage(ImageAddress).Forget();
        case ImageType::Url:
            return target->SetUrlImage(ImageAddress).Forget();
    }
}

}  // namespace Zorvala
