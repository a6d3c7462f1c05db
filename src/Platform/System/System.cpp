#include "Platform/System/System.h"

#include <langinfo.h>
#include <locale.h>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Platform/Http/HttpMessage.h"

namespace Zorvala {
namespace {

constexpr size_t kDeviceIdBytes = 16;

System::DayNames DayNamesOf(locale_t culture) {
    System::DayNames names;
    for (size_t day = 0; day < names.size(); ++day)
        names[day] = nl_langinfo_l(static_cast<nl_item>(ABDAY_1 + day), culture);
    return names;
}

}  // namespace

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
    return _dataDirectory.empty() ? std::filesystem::path() : _dataDirectory / name;
}

std::string System::KeepRandomBytes(const std::string& fileName, size_t count) const {
    const auto file = DataPath(fileName);
    if (const auto kept = Files::Read(file); kept && kept->size() == count) return *kept;

    const std::string bytes = Crypto::RandomBytes(count);
    try {
        if (!file.empty()) Files::WriteAtomically(file, bytes, Files::Access::OwnerOnly, Files::Durability::PowerLoss);
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    return bytes;
}

const std::string& System::DeviceId() {
    if (_deviceId.empty()) _deviceId = Crypto::ToHex(KeepRandomBytes("device.id", kDeviceIdBytes));
    return _deviceId;
}

std::string System::AppVersion() const {
    return ZORVALA_VERSION;
}

bool System::OpenUrl(const std::string& url) const {
    if (!IsWebAddress(url)) {
        Log::Warning("Only http and https addresses are opened in the browser");
        return false;
    }
    return _browser && _browser(url);
}

}  // namespace Zorvala
