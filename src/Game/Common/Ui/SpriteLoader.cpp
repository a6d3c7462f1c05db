/*
 * Serves picture requests for one image in turn. Enqueue chains each request onto the task of the
 * last; ServeAfter waits for that task, skips what is needless, and hands the sprite to
 * ApplySprite, straight away or by way of ShowDownload. `_imageType`, `_address` and `_sprite`
 * record what was served, for IsShown to compare.
 */
#include "Game/Common/Ui/SpriteLoader.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Ui/Image.h"
#include "Game/Core/MediaManager.h"
#include "Game/MainAppLog.h"
#include "Game/Util/MediaExtensions.h"

namespace Zorvala {

const Ref<Image>& SpriteLoader::Image() {
    if (!_image.Get()) _image = GetComponent<Zorvala::Image>();
    return _image;
}

void SpriteLoader::DeclareFields(Fields& fields) {
    if (!fields.Optional("image", _image)) Image();
    fields.Optional("hideWhileLoading", HideWhileLoading);
}

Task<> SpriteLoader::Enqueue(Request request) {
    // Each request waits for the one before it, so a slow download cannot overwrite a sprite that
    // was asked for later.
    return _lastRequest = ServeAfter(_lastRequest, std::move(request));
}

void SpriteLoader::ApplySprite(Ref<Sprite> sprite, bool overrideSprite) {
    if (Image()) {
        _image->SetEnabled(true);
        // One of the two slots is filled and the other cleared, so no sprite of an earlier request
        // stays behind in the other slot.
        _image->SetSprite(overrideSprite ? nullptr : sprite);
        _image->SetOverrideSprite(overrideSprite ? sprite : nullptr);
    }
    _sprite = std::move(sprite);
}

Task<> SpriteLoader::ServeAfter(Task<> previous, Request request) {
    co_await previous;
    // Both are tested after the wait, because the component may be destroyed, or the picture
    // changed, while earlier requests are served.
    if (IsDestroyed() || IsShown(request)) co_return;

    _imageType = request.Type;
    _address = request.Address;
    switch (request.Type) {
        case ImageType::None:
            ReleaseSprite();
            break;
        case ImageType::Sprite:
            ApplySprite(request.Direct, request.OverrideSprite);
            break;
        case ImageType::Addressable:
            ApplySprite(World::Get<Assets>().LoadSprite(request.Address), request.OverrideSprite);
            break;
        case ImageType::Url:
            co_await ShowDownload(request);
            break;
    }
}

bool SpriteLoader::IsShown(const Request& request) const {
    // A request to clear is served every time. `_imageType` starts as None, so without this the
    // first one would leave the layout's own sprite in place.
    if (request.Type != _imageType || request.Type == ImageType::None) return false;
    return request.Type == ImageType::Sprite ? request.Direct == _sprite : request.Address == _address;
}

Task<> SpriteLoader::ShowDownload(Request request) {
    if (HideWhileLoading && Image()) _image->SetEnabled(false);
    // A failure ends here as a log line, so it does not reach the caller or the requests that wait
    // for this one.
    try {
        const auto texture = co_await MediaManager::Instance().RetrieveTextureAsync(request.Address);
        if (texture && !IsDestroyed()) ApplySprite(MediaExtensions::CreateSprite(*texture), request.OverrideSprite);
    } catch (const std::exception& error) {
        MainAppLog::LogWarning("VantorImage", "No picture at " + request.Address + ": " + error.what());
    }
}

void SpriteLoader::ReleaseSprite() {
    // Clearing leaves the image switched on or off as it was, unless it hides while it has nothing.
    if (Image()) {
        _image->SetSprite(Ref<Sprite>());
        _image->SetOverrideSprite(nullptr);
        if (HideWhileLoading) _image->SetEnabled(false);
    }
    _sprite = nullptr;
}

}  // namespace Zorvala
