#include "Platform/System/System.h"

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Platform/Http/HttpMessage.h"

namespace Zorvala {
namespace {

constexpr size_t kDeviceIdBytes = 16;

}  // namespace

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
