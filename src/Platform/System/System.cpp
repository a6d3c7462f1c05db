/*
 * Answers questions about the machine: number and day formats, paths in the data directory, a
 * lasting device id and the opening of web addresses. The formats and the id are worked out on the
 * first call and then kept, so a later change of the environment does not show. With an empty data
 * directory DataPath gives empty paths, and nothing is stored.
 */
#include "Platform/System/System.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdlib>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Platform/Http/HttpMessage.h"

namespace Zorvala {
namespace {

constexpr size_t kDeviceIdBytes = 16;

System::DayNames DayNamesOf(locale_t culture) {
    System::DayNames names;
    // ABDAY_1 stands for Sunday, so index 0 is Sunday.
    for (size_t day = 0; day < names.size(); ++day)
        names[day] = nl_langinfo_l(static_cast<nl_item>(ABDAY_1 + day), culture);
    return names;
}

bool IsPlain(std::string_view name) {
    return name.empty() || name == "C" || name == "POSIX" || name.starts_with("C.");
}

/// The locale that the environment names for numbers, as the C library looks it up.
std::string NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        // A variable that is set but empty counts as unset: with an empty LC_ALL and LC_NUMERIC at
        // de_DE.UTF-8, the latter is taken.
        if (const char* value = std::getenv(variable); value && *value) return value;
    }
    return "";
}

}  // namespace

const NumberCulture& System::NumberCulture() {
    if (_numberCulture) return *_numberCulture;
    // Filled with the defaults first, so that each early return below leaves a usable culture that
    // is not looked up again.
    _numberCulture.emplace();
    const std::string name = NumericLocaleName();
    if (IsPlain(name)) return *_numberCulture;
    locale_t culture = newlocale(LC_NUMERIC_MASK, name.c_str(), nullptr);
    if (!culture) return *_numberCulture;
    _numberCulture->GroupSeparator = nl_langinfo_l(THOUSEP, culture);
    _numberCulture->DecimalSeparator = nl_langinfo_l(RADIXCHAR, culture);
    freelocale(culture);
    return *_numberCulture;
}

const System::DayNames& System::AbbreviatedDayNames() {
    if (_abbreviatedDayNames) return *_abbreviatedDayNames;
    // A locale that the environment names but the machine lacks falls back to the plain one.
    locale_t culture = newlocale(LC_TIME_MASK, "", nullptr);
    if (!culture) culture = newlocale(LC_TIME_MASK, "C", nullptr);
    _abbreviatedDayNames = DayNamesOf(culture);
    freelocale(culture);
    return *_abbreviatedDayNames;
}

System::System(std::filesystem::path dataDirectory, Browser browser)
    : _dataDirectory(std::move(dataDirectory)), _browser(std::move(browser)) {}

std::filesystem::path System::DataPath(const std::filesystem::path& name) const {
    // Joining onto an empty directory would give the bare name, a path in the working directory.
    return _dataDirectory.empty() ? std::filesystem::path() : _dataDirectory / name;
}

std::string System::KeepRandomBytes(const std::string& fileName, size_t count) const {
    const auto file = DataPath(fileName);
    // A file of another length, such as one cut short, counts as missing and is replaced.
    if (const auto kept = Files::Read(file); kept && kept->size() == count) return *kept;

    const std::string bytes = Crypto::RandomBytes(count);
    try {
        if (!file.empty()) Files::WriteAtomically(file, bytes, Files::Access::OwnerOnly, Files::Durability::PowerLoss);
    } catch (const std::exception& error) {
        // The bytes are still returned, so they serve this run, but the next start may make
        // others.
        Log::Error(error.what());
    }
    return bytes;
}

const std::string& System::DeviceId() {
    // The 16 bytes become 32 hex digits.
    if (_deviceId.empty()) _deviceId = Crypto::ToHex(KeepRandomBytes("device.id", kDeviceIdBytes));
    return _deviceId;
}

std::string System::AppVersion() const {
    return ZORVALA_VERSION;
}

bool System::OpenUrl(const std::string& url) const {
    // An opener such as xdg-open also takes files and other schemes, so anything but a web address
    // is stopped here.
    if (!IsWebAddress(url)) {
        Log::Warning("Only http and https addresses are opened in the browser");
        return false;
    }
    return _browser && _browser(url);
}

}  // namespace Zorvala
