#pragma once

#include <filesystem>

#include "Schema/Database/Database.h"

namespace Zorvala {

/// Loads the game's own database, from the assets beside the test program. It undoes every Database::SetValue.
inline void LoadTestDatabase() {
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    Database::LoadFile(programs.parent_path() / "assets" / Database::kAssetFile);
}

}  // namespace Zorvala
