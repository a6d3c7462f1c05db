/*
 * Maps a whole file into memory; the last shared owner to let go unmaps it, and views from Bytes
 * must not outlive that.
 */
#include "Base/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace Zorvala {

std::shared_ptr<const MappedFile> MappedFile::Open(const std::filesystem::path& path) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error || size == 0) return nullptr;
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return nullptr;
    void* start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
    // The mapping outlives the descriptor, so it can be closed at once, whether mmap succeeded or
    // not.
    close(file);
    if (start == MAP_FAILED) return nullptr;
    return std::make_shared<const MappedFile>(start, size);
}

MappedFile::~MappedFile() {
    munmap(const_cast<void*>(_start), _size);
}

}  // namespace Zorvala
