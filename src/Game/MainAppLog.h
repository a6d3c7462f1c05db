#pragma once

#include <string>

namespace Zorvala {

/// The game's log, apart from the application object so that code which only logs need not know it.
/// It prints only while the configuration's EnableDebugLog is set, or there is no configuration.
class MainAppLog {
public:
    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);
    static void Log(const std::string& label, const std::string& message);
    static void LogWarning(const std::string& label, const std::string& message);
    static void LogError(const std::string& label, const std::string& message);
};

}  // namespace Zorvala
