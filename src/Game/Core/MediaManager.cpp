/*
 * Serves pictures by address from memory, then from disk, then from the network, and keeps what it
 * finds for the next request. The decoded pictures stay in memory for as long as their address has
 * a count, which RetrieveTextureAsync raises and DecreaseCount lowers.
 */
#include "Game/Core/MediaManager.h"

#include "Base/Files.h"
#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Render/PictureCodec.h"
#include "Game/MainAppLog.h"
#include "Game/Util/StringUtil.h"
#include "Platform/Http/Http.h"
#include "Platform/System/System.h"

namespace Zorvala {

Task<MediaManager::SharedPicture> MediaManager::RetrieveTextureAsync(std::string imageUrl) {
    // Counted whatever the outcome, so a request that ends with null needs its DecreaseCount too.
    IncreaseCount(imageUrl);
    while (_downloading.contains(imageUrl)) co_await NextFrame();

    const std::string name = GetFilenameFromImageUrl(imageUrl);
    // A caller that waited for another's download finds the picture here. If that download failed,
    // it goes on and tries for itself.
    if (SharedPicture known = LoadTextureFromMemory(name)) co_return known;
    if (SharedPicture stored = LoadTextureFromDisk(name)) co_return stored;
    co_return co_await DownloadTextureAsync(imageUrl);
}

void MediaManager::DecreaseCount(const std::string& imageUrl) {
    const auto count = _textureRefCount.find(imageUrl);
    // An unknown address is ignored. A count going from 2 to 1 keeps the picture; from 1 to 0
    // drops it from memory, while the file on disk stays.
    if (count == _textureRefCount.end() || --count->second > 0) return;
    _textureRefCount.erase(count);
    _texture.erase(GetFilenameFromImageUrl(imageUrl));
}

std::string MediaManager::GetFilenameFromImageUrl(const std::string& imageUrl) {
    return StringUtil::ConvertUrlToSafeFilename(imageUrl);
}

MediaManager::SharedPicture MediaManager::LoadTextureFromMemory(const std::string& filename) const {
    const auto found = _texture.find(filename);
    return found != _texture.end() ? found->second : nullptr;
}

MediaManager::SharedPicture MediaManager::LoadTextureFromDisk(const std::string& filename) {
    const std::optional<std::string> bytes = Files::Read(PathOf(filename));
    // A missing file and one that does not decode both give null, which sends the caller on to the
    // download.
    return bytes ? Decode(filename, *bytes) : nullptr;
}

Task<MediaManager::SharedPicture> MediaManager::DownloadTextureAsync(std::string imageUrl) {
    _downloading.insert(imageUrl);
    // Runs on an exception as well; a mark left behind would keep later requests for this address
    // waiting for ever.
    const ScopeGuard unmark([&] { _downloading.erase(imageUrl); });

    const HttpResponse response = co_await World::Get<Http>().Send({.Url = imageUrl});
    const SharedPicture picture =
        response.IsSuccess() ? Decode(GetFilenameFromImageUrl(imageUrl), response.Body) : nullptr;
    // Only a body that has decoded is stored, so an error page never ends up on disk as a picture.
    if (picture) SaveToDisk(imageUrl, response.Body);
    co_return picture;
}

void MediaManager::SaveToDisk(const std::string& id, std::string_view image) {
    const std::filesystem::path path = PathOf(GetFilenameFromImageUrl(id));
    try {
        if (!path.empty()) Files::WriteAtomically(path, image);
    } catch (const std::exception& error) {
        // A failed write costs only the stored copy; the picture still reaches the caller.
        MainAppLog::LogWarning("MediaManager", error.what());
    }
}

std::filesystem::path MediaManager::PathOf(const std::string& filename) {
    return World::Get<System>().DataPath(std::filesystem::path(ROOT_FOLDER) / TEXTURE_FOLDER / filename);
}

MediaManager::SharedPicture MediaManager::Decode(const std::string& filename, std::string_view bytes) {
    std::optional<Picture> decoded = World::Get<Assets>().Codec().Decode(bytes);
    if (!decoded) return nullptr;
    const SharedPicture picture = std::make_shared<const Picture>(std::move(*decoded));
    // Stored before the event is raised, so a listener that asks for the picture finds it in
    // memory.
    _texture[filename] = picture;
    OnImageLoadedEvt(filename, picture);
    return picture;
}

}  // namespace Zorvala
