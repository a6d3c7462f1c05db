#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Zorvala::Backend {

/// The file beside the data file that names it and counts the commits that it held when last it was used. The count
/// lets a start tell a log that lost saved writes from one that lost only a write that was cut short, which was never
/// answered; the name tells the file's own marker from another's.
class Marker {
public:
    /// What one of its lines says.
    struct Count {
        uint64_t Commits = 0;
        /// The data file's identity; empty in a marker from before markers named their file.
        std::string Identity;
    };

    explicit Marker(std::filesystem::path path) : _path(std::move(path)) {}
    ~Marker();

    const std::filesystem::path& Path() const { return _path; }
    bool Exists() const;
    bool IsEmpty() const;
    bool IsOpen() const { return _file >= 0; }
    /// The highest count that can be read in it. Nothing in a marker from before commits were counted, or one that is
    /// damaged.
    std::optional<Count> Read() const;
    /// Whether it was written to count commits, so that a count that cannot be read in it is damage.
    bool IsCounting() const;

    /// Writes the marker anew, naming the file by `identity` and counting `commits`, and keeps it open for `Record`.
    void Open(uint64_t commits, const std::string& identity);
    /// Counts `commits` after a commit. It survives the program's end once this returns, and a power loss a moment
    /// later: the count goes to the disk beside the requests, never before the data that it counts.
    void Record(uint64_t commits);

private:
    void SyncInTurn();

    std::filesystem::path _path;
    std::string _identity;
    int _file = -1;
    std::mutex _mutex;
    std::condition_variable _changed;
    uint64_t _written = 0;
    uint64_t _synced = 0;
    bool _isClosing = false;
    std::thread _syncer;
};

}  // namespace Zorvala::Backend
