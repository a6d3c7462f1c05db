#include "Backend/Console.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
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
void WriteAll(std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = write(STDOUT_FILENO, text.data(), text.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return;
        text.remove_prefix(static_cast<size_t>(written));
    }
}

class Writer {
public:
    Writer() {
        std::thread([this] { Run(); }).detach();
    }

    void Post(std::string line) {
        {
            const std::scoped_lock lock(_mutex);
            if (_lines.size() >= kLinesWaiting) {
                ++_dropped;
                return;
            }
            if (_dropped > 0) {
                _lines.push_back(fmt::format("({} lines were dropped here while nobody read the console)\n",
                                             std::exchange(_dropped, 0)));
            }
            _lines.push_back(std::move(line));
        }
        _ready.notify_one();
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
            }
            WriteAll(line);
        }
    }

    std::mutex _mutex;
    std::condition_variable _ready;
    std::deque<std::string> _lines;
    size_t _dropped = 0;
};

}  // namespace

void Post(std::string line) {
    // Never destroyed: its thread may wait for a reader until the program ends.
    static Writer* const writer = new Writer;
    writer->Post(std::move(line));
}

}  // namespace Zorvala::Backend::Console
