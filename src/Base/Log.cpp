/*
 * Passes log messages to the current sink, or to the standard error stream when there is none. One
 * mutex guards both the sink's replacement and its calls, so sinks run one at a time.
 */
#include "Base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Zorvala {
namespace {

// Recursive because a sink runs with the lock held and may itself write to the log on the same
// thread.
std::recursive_mutex sinkMutex;
Log::Sink currentSink;

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    const std::lock_guard lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
    } else {
        Print(level, message);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    const std::lock_guard lock(sinkMutex);
    return std::exchange(currentSink, std::move(sink));
}

void Log::Print(LogLevel level, std::string_view message) {
    const std::string line = Line(level, message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

std::string Log::Line(LogLevel level, std::string_view message) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::string line = prefix;
    line.append(message);
    line += '\n';
    return line;
}

}  // namespace Zorvala
