#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace Zorvala {

/// A file's bytes mapped into memory, read-only; a page is read when it is first touched, on whichever thread.
class MappedFile {
public:
    /// Null when the file cannot be read, or is empty: no bytes cannot be mapped.
    static std::shared_ptr<const MappedFile> Open(const std::filesystem::path& path);

    MappedFile(const void* start, std::size_t size) : _start(start), _size(size) {}
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    std::string_view Bytes() const { return {static_cast<const char*>(_start), _size}; }

private:
    const void* _start;
    std::size_t _size;
};

}  // namespace Zorvala
