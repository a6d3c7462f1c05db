/*
 * Lines for the two standard streams pass through one bounded queue per stream, emptied by a
 * detached thread that does the writing. Callers add a line under the mutex and leave; the thread
 * takes one line at a time and writes it with the mutex released, so a stuck stream blocks the
 * thread alone. Draining waits on the same mutex until the queue is empty and no write is under
 * way.
 */
#include "Backend/Console.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <string_view>
#include <thread>

namespace Zorvala::Backend::Console {
namespace {

constexpr size_t kLinesWaiting = 256;

/// Writes past the standard library's stream, whose lock a write that waits for the reader would hold, and which the
/// program's end flushes.
void WriteAll(int stream, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(stream, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        // A failed write gives up the rest of this line; trying again could go on for ever.
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

class Writer {
public:
    explicit Writer(int stream) : _stream(stream) {
        std::thread([this] { Run(); }).detach();
    }

    void Post(std::string line) {
        {
            const std::scoped_lock lock(_mutex);
            if (_lines.size() >= kLinesWaiting) {
                ++_dropped;
                return;
            }
            // The count waits until a line fits again. With 256 waiting and 3 more posted, the
            // next line accepted is preceded by a note of 3.
            if (_dropped > 0) {
                _lines.push_back(fmt::format("({} lines were dropped here while nobody read the console)\n",
                                             std::exchange(_dropped, 0)));
            }
            _lines.push_back(std::move(line));
        }
        _ready.notify_one();
    }

    void Drain(std::chrono::steady_clock::time_point until) {
        std::unique_lock lock(_mutex);
        _written.wait_until(lock, until, [this] { return _lines.empty() && !_isWriting; });
    }

private:
    [[noreturn]] void Run() {
        for (;;) {
            std::string line;
            {
                std::unique_lock lock(_mutex);
                _ready.wait(lock, [this] { return !_lines.empty(); });
                line = std::move(_lines.front());
                _lines.pop_front();
                // Set under the lock that took the line, so that a drain cannot see an empty queue
                // and miss the line still being written.
                _isWriting = true;
            }
            WriteAll(_stream, line);
            {
                const std::scoped_lock lock(_mutex);
                _isWriting = false;
            }
            _written.notify_all();
        }
    }

    const int _stream;
    std::mutex _mutex;
    std::condition_variable _ready;
    std::condition_variable _written;
    std::deque<std::string> _lines;
    bool _isWriting = false;
    size_t _dropped = 0;
};

// Never destroyed: their threads may wait for a reader until the program ends.
Writer& Output() {
    static Writer* const writer = new Writer(STDOUT_FILENO);
    return *writer;
}

Writer& Errors() {
    static Writer* const writer = new Writer(STDERR_FILENO);
    return *writer;
}

}  // namespace

void Post(std::string line) {
    Output().Post(std::move(line));
}

void PostError(std::string line) {
    Errors().Post(std::move(line));
}

void Drain(std::chrono::milliseconds within) {
    // Both streams share one deadline, so the whole wait is bounded by `within`, not by twice
    // that.
    const auto until = std::chrono::steady_clock::now() + within;
    Output().Drain(until);
    Errors().Drain(until);
}

}  // namespace Zorvala::Backend::Console
