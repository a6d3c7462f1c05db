#pragma once

#include "Game/Common/Ui/SpriteLoader.h"

namespace Zorvala {

template <class T = void>
class ImageScrollListModel;

/// What every list item with a picture has.
template <>
class ImageScrollListModel<void> : public Object {
public:
    /// Shows the model's picture on the image; a model without one clears it.
    void SetImage(const Ref<Image>& image) const;

    std::string ImageAddress;
    Ref<Sprite> ImageSprite;
    Zorvala::ImageType ImageType = ImageType::None;
    bool IsSelected = false;
    // Set by whoever builds the list.
    bool IsFirst = false;
    bool IsLast = false;
};

/// A list item with a picture, around the thing that it stands for.
template <class T>
class ImageScrollListModel : public ImageScrollListModel<> {
public:
    explicit ImageScrollListModel(T data, bool isSelected = false) : Data(std::move(data)) { IsSelected = isSelected; }

    ImageScrollListModel(T data, Ref<Sprite> imageSprite, bool isSelected)
        : ImageScrollListModel(std::move(data), isSelected) {
        ImageType = ImageType::Sprite;
        ImageSprite = std::move(imageSprite);
    }

    ImageScrollListModel(T data, std::string spriteAddress, Zorvala::ImageType imageType, bool isSelected)
        : ImageScrollListModel(std::move(data), isSelected) {
        ImageType = imageType;
        ImageAddress = std::move(spriteAddress);
    }

    T Data;
};

/// How lists hold such a model. None is an empty cell.
template <class T>
using ImageModel = Ref<ImageScrollListModel<T>>;

}  // namespace Zorvala
