#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <thread>

namespace Zorvala::Backend {

/// The file beside the data file that says records were kept there, and how many commits the data file held when last
/// it was used. The count lets a start tell a log that lost saved writes from one that lost only a write that was cut
/// short, which was never answered.
class Marker {
public:
    explicit Marker(std::filesystem::path path) : _path(std::move(path)) {}
    ~Marker();

    const std::filesystem::path& Path() const { return _path; }
    bool Exists() const;
    bool IsOpen() const { return _file >= 0; }
    /// The commits that the file counts; 0 when it counts none.
    uint64_t Commits() const;
    /// Whether it is meant to count commits, yet none of its counts can be read.
    bool IsDamaged() const;

    /// Writes the marker anew, counting `commits`, and keeps it open for `Record`.
    void Open(uint64_t commits);
    /// Counts `commits` after a commit. It survives the program's end once this returns, and a power loss a moment
    /// later: the count goes to the disk beside the requests, never before the data that it counts.
    void Record(uint64_t commits);

private:
    void SyncInTurn();

    std::filesystem::path _path;
    int _file = -1;
    std::mutex _mutex;
    std::condition_variable _changed;
    uint64_t _written = 0;
    uint64_t _synced = 0;
    bool _isClosing = false;
    std::thread _syncer;
};

}  // namespace Zorvala::Backend
