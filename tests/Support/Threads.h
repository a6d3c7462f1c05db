#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <thread>

namespace Zorvala {

/// Until the condition holds, for a minute at most, which only a fault takes; whether it held.
inline bool AwaitCondition(const std::function<bool()>& condition) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > giveUp) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

inline size_t ThreadsOfThisProcess() {
    const auto tasks = std::filesystem::directory_iterator("/proc/self/task");
    return static_cast<size_t>(std::distance(begin(tasks), end(tasks)));
}

/// Whether that thread of this process is blocked, waiting for a lock, a condition or a read, rather than running or
/// ready to run. False once it has ended.
inline bool IsAsleep(pid_t thread) {
    std::ifstream stat("/proc/self/task/" + std::to_string(thread) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The state follows the thread's name, which is in brackets and may hold any character.
    const size_t nameEnd = line.rfind(')');
    return nameEnd != std::string::npos && nameEnd + 2 < line.size() && line[nameEnd + 2] == 'S';
}

/// Until every other thread of this process is blocked: each has done what it could with the work it was handed,
/// however slowly a busy machine let it get there. Whether that came within a minute.
inline bool AwaitTheOtherThreadsAsleep() {
    return AwaitCondition([] {
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            const pid_t thread = std::stoi(task.path().filename());
            if (thread != gettid() && !IsAsleep(thread)) return false;
        }
        return true;
    });
}

}  // namespace Zorvala
