#pragma once

#include <filesystem>

#include "Base/Crypto.h"

namespace Zorvala {

/// A new directory that is removed, with all that it holds, when the test ends.
struct ScratchDirectory {
    ScratchDirectory() { std::filesystem::create_directories(Path); }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ~ScratchDirectory() { std::filesystem::remove_all(Path); }

    const std::filesystem::path Path = std::filesystem::temp_directory_path() / ("zorvala-" + Crypto::RandomToken(8));
};

}  // namespace Zorvala
