#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>

#include "Engine/Render/Picture.h"
#include "Game/Runtime/BaseManager.h"

namespace Zorvala {

/// Fetches pictures from the web, and keeps them in memory and on disk.
class MediaManager : public BaseManager<MediaManager> {
public:
    using SharedPicture = std::shared_ptr<const Picture>;

    static constexpr const char* ROOT_FOLDER = "cache";
    static constexpr const char* TEXTURE_FOLDER = "image";

    /// From memory, from disk or from the web; none when the answer is no picture. Throws HttpError without an answer.
    Task<SharedPicture> RetrieveTextureAsync(std::string imageUrl);

    void IncreaseCount(const std::string& imageUrl) { ++_textureRefCount[imageUrl]; }
    /// The last holder of an address takes its picture out of memory.
    void DecreaseCount(const std::string& imageUrl);

    static std::string GetFilenameFromImageUrl(const std::string& imageUrl);
    SharedPicture LoadTextureFromMemory(const std::string& filename) const;
    SharedPicture LoadTextureFromDisk(const std::string& filename);
    Task<SharedPicture> DownloadTextureAsync(std::string imageUrl);
    /// A picture that cannot be stored is simply fetched again in the next run.
    void SaveToDisk(const std::string& id, std::string_view image);

    /// With the file name of a picture that has entered memory.
    Event<std::string, SharedPicture> OnImageLoadedEvt;

private:
    static std::filesystem::path PathOf(const std::string& filename);
    SharedPicture Decode(const std::string& filename, std::string_view bytes);

    std::map<std::string, SharedPicture> _texture;
    std::map<std::string, int> _textureRefCount;
    std::set<std::string> _downloading;
};

}  // namespace Zorvala
