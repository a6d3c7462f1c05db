#pragma once

#include <filesystem>

namespace Zorvala::FullDisk {

/// From now on every write into a file under the folder fails as on a device without room, until `Free`. One folder
/// at a time.
void Fill(const std::filesystem::path& folder);
void Free();

}  // namespace Zorvala::FullDisk
