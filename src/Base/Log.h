#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Zorvala {

enum class LogLevel { Info, Warning, Error };

/// The process's log. It goes to the standard error stream unless a sink takes it. Safe on any thread.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }
    static void Write(LogLevel level, std::string_view message);

    /// Sends every line to `sink` instead (an empty one restores the default) and returns the sink it replaces.
    static Sink SetSink(Sink sink);
    /// What the default sink does: writes `Line` to the standard error stream.
    static void Print(LogLevel level, std::string_view message);
    /// The line that the default sink writes, its level before it and its end after it.
    static std::string Line(LogLevel level, std::string_view message);
};

}  // namespace Zorvala
