/*
 * Loads a whole picture file into memory and has the engine's codec decode it.
 */
#include "Game/Modules/Fusion/PictureFile.h"

#include "Engine/Assets/Assets.h"
#include "Engine/Core/World.h"
#include "Engine/Render/PictureCodec.h"

#include <fstream>

namespace Zorvala {

std::optional<Picture> ReadPictureFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Tested before the buffer is made, so an oversized file costs no memory.
    if (error || size > PictureCodec::kMaxBytes) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails for a file that does not open or has become shorter since it was measured.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return World::Get<Assets>().Codec().Decode(bytes);
}

}  // namespace Zorvala
