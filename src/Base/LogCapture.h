#pragma once

#include <string>
#include <vector>

#include "Base/Log.h"

namespace Zorvala {

/// Collects the log while it lives, so that tests and tools can tell whether anything went wrong.
class LogCapture {
public:
    /// With `echo` every line is printed as well.
    explicit LogCapture(bool echo = false)
        : _previous(Log::SetSink([this, echo](LogLevel level, std::string_view message) {
              (level == LogLevel::Error ? _errors : _otherLines).emplace_back(message);
              if (echo) Log::Print(level, message);
          })) {}
    LogCapture(const LogCapture&) = delete;
    ~LogCapture() { Log::SetSink(std::move(_previous)); }

    const std::vector<std::string>& Errors() const { return _errors; }
    /// The errors so far, which are then forgotten.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    /// The information and warning lines.
    const std::vector<std::string>& OtherLines() const { return _otherLines; }
    void ForgetOtherLines() { _otherLines.clear(); }

private:
    std::vector<std::string> _errors;
    std::vector<std::string> _otherLines;
    Log::Sink _previous;
};

}  // namespace Zorvala
