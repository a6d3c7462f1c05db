#pragma once

#include <string>

namespace Zorvala {

/// The log of the in-house library. Unlike MainApp's, no setting turns it off.
class Console {
public:
    static constexpr const char* LibraryName = "<color=#ffdd00>[VantorConsole]</color>";
    static constexpr const char* LabelColor = "<color=#00aaff>[{0}]</color>";

    static void Log(const std::string& message);
    static void Log(const std::string& label, const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogWarning(const std::string& label, const std::string& message);
    static void LogError(const std::string& message);
    static void LogError(const std::string& label, const std::string& message);
    static std::string LabelName(const std::string& label);
};

}  // namespace Zorvala
