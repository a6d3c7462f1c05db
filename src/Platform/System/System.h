#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "Base/Format.h"

namespace Zorvala {

/// What the game asks of the machine that it runs on.
class System {
public:
    /// Opens a web address and tells whether it could.
    using Browser = std::function<bool(const std::string& url)>;

    /// Without a data directory nothing is stored, and without a browser nothing opens.
    explicit System(std::filesystem::path dataDirectory = {}, Browser browser = {});

    const std::filesystem::path& DataDirectory() const { return _dataDirectory; }
    /// A path in the data directory; empty when there is none.
    std::filesystem::path DataPath(const std::filesystem::path& name) const;
    /// Random bytes that are made once and kept, privately, in the named file of the data directory.
    std::string KeepRandomBytes(const std::string& fileName, size_t count) const;

    /// Identifies this installation, and tells nothing about the machine.
    const std::string& DeviceId();
    std::string AppVersion() const;
    std::string PlatformName() const { return "Linux"; }

    /// The short names of the days of the week, Sunday first, as the user's culture writes them. On the desktop that is
    /// the time locale of the environment (LC_ALL, LC_TIME or LANG).
    using DayNames = std::array<std::string, 7>;
    const DayNames& AbbreviatedDayNames();
    void SetAbbreviatedDayNames(DayNames names) { _abbreviatedDayNames = std::move(names); }

    /// How the user's culture writes numbers. On the desktop that is the numeric locale of the environment (LC_ALL,
    /// LC_NUMERIC or LANG); the plain C locale, or one the machine lacks, writes them as the invariant culture does.
    const Zorvala::NumberCulture& NumberCulture();
    void SetNumberCulture(Zorvala::NumberCulture culture) { _numberCulture = std::move(culture); }

    /// Shows an http or https address in the browser; anything else is refused.
    bool OpenUrl(const std::string& url) const;
    void SetBrowser(Browser browser) { _browser = std::move(browser); }

    /// Whether the device has a network to reach anything through. A desktop is taken to have one, unless a check
    /// is set.
    bool HasNetwork() const { return !_networkCheck || _networkCheck(); }
    void SetNetworkCheck(std::function<bool()> check) { _networkCheck = std::move(check); }

private:
    std::filesystem::path _dataDirectory;
    Browser _browser;
    std::function<bool()> _networkCheck;
    std::string _deviceId;
    std::optional<DayNames> _abbreviatedDayNames;
    std::optional<Zorvala::NumberCulture> _numberCulture;
};

}  // namespace Zorvala
