#include "Base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace Zorvala {
namespace {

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
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

}  // namespace Zorvala
