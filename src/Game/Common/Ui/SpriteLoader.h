#pragma once

#include "Engine/Scene/Component.h"

namespace Zorvala {

class Image;
class Sprite;

/// Where a picture comes from.
ZORVALA_ENUM(ImageType, None = 0, Sprite = 1, Addressable = 2, Url = 3);

/// Puts a sprite on an image from any source. Requests are served one at a time in the order made, at once unless a
/// download is before them, and one for what is shown already does nothing.
class SpriteLoader : public Component {
public:
    /// The one on the same node, unless the layout names another.
    const Ref<Zorvala::Image>& Image();

    void DeclareFields(Fields& fields) override;

    bool HideWhileLoading = false;

protected:
    struct Request {
        ImageType Type = ImageType::None;
        Ref<Sprite> Direct;
        std::string Address;
        bool OverrideSprite = false;
    };

    /// Ends when the request has been served, skipped or dropped; it never fails.
    Task<> Enqueue(Request request);
    const Ref<Sprite>& ShownSprite() const { return _sprite; }
    virtual void ApplySprite(Ref<Sprite> sprite, bool overrideSprite);

    void OnDestroy() override { ReleaseSprite(); }

private:
    Task<> ServeAfter(Task<> previous, Request request);
    bool IsShown(const Request& request) const;
    Task<> ShowDownload(Request request);
    void ReleaseSprite();

    Ref<Zorvala::Image> _image;
    Task<> _lastRequest;
    std::string _address;
    Ref<Sprite> _sprite;
    ImageType _imageType = ImageType::None;
};

}  // namespace Zorvala
