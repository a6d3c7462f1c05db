#pragma once

#include "Engine/Render/Picture.h"

namespace Zorvala {

/// None when the file cannot be read, is no PNG or JPEG, or is too large.
std::optional<Picture> ReadPictureFile(const std::filesystem::path& path);

}  // namespace Zorvala
