#include "Dev/FullDisk.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <mutex>
#include <string>

namespace Zorvala::FullDisk {
namespace {

/// Tested first, so that the writes of a disk with room cost nothing more.
std::atomic<bool> full = false;
std::mutex folderLock;
std::string fullFolder;

bool LiesInTheFullFolder(int file) {
    char path[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t length = readlink(link.c_str(), path, sizeof path);
    const std::scoped_lock locked(folderLock);
    return length > 0 && std::string_view(path, static_cast<size_t>(length)).starts_with(fullFolder);
}

}  // namespace

void Fill(const std::filesystem::path& folder) {
    const std::scoped_lock locked(folderLock);
    fullFolder = std::filesystem::weakly_canonical(folder).string() + "/";
    full = true;
}

void Free() {
    full = false;
}

}  // namespace Zorvala::FullDisk

// Every write of the program passes here; the game's own files are written through it.
extern "C" ssize_t write(int file, const void* bytes, size_t count) {
    if (Zorvala::FullDisk::full && Zorvala::FullDisk::LiesInTheFullFolder(file)) {
        errno = ENOSPC;
        return -1;
    }
    return syscall(SYS_write, file, bytes, count);
}
