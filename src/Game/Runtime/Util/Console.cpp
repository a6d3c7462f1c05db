#include "Game/Runtime/Util/Console.h"

#include "Base/Format.h"
#include "Base/Log.h"

namespace Zorvala {
namespace {

void Print(LogLevel level, const std::string& message) {
    Log::Write(level, Format("{0} {1}", Console::LibraryName, message));
}

void Print(LogLevel level, const std::string& label, const std::string& message) {
    Log::Write(level, Format("{0} {1} {2}", Console::LibraryName, Console::LabelName(label), message));
}

}  // namespace

void Console::Log(const std::string& message) {
    Print(LogLevel::Info, message);
}

void Console::Log(const std::string& label, const std::string& message) {
    Print(LogLevel::Info, label, message);
}

void Console::LogWarning(const std::string& message) {
    Print(LogLevel::Warning, message);
}

void Console::LogWarning(const std::string& label, const std::string& message) {
    Print(LogLevel::Warning, label, message);
}

void Console::LogError(const std::string& message) {
    Print(LogLevel::Error, message);
}

void Console::LogError(const std::string& label, const std::string& message) {
    Print(LogLevel::Error, label, message);
}

std::string Console::LabelName(const std::string& label) {
    return Format(LabelColor, label);
}

}  // namespace Zorvala
