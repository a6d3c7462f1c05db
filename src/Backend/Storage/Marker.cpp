#include "Backend/Storage/Marker.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>

#include "Base/Crypto.h"
#include "Base/Files.h"
#include "Base/Log.h"
#include "Base/Text.h"

namespace Zorvala::Backend {
namespace {

constexpr std::string_view kText =
    "The back end keeps its data in the file beside this one. It will not start while that file is missing or empty, "
    "nor while it holds fewer commits than counted below, which would mean that saved writes were lost. Delete this "
    "marker to start afresh, or with what the file holds.\n";
constexpr std::string_view kLabel = "commits ";
constexpr size_t kDigits = 20;
constexpr size_t kCheckLength = 8;
/// A count is written in place, in turns to one of two lines, so that a write cut short leaves the other one whole.
constexpr size_t kLineLength = kLabel.size() + kDigits + 1 + kCheckLength + 1;
constexpr int kLines = 2;

std::string LineOf(uint64_t commits) {
    const std::string digits = fmt::format("{:0{}}", commits, kDigits);
    return fmt::format("{}{} {}\n", kLabel, digits, Crypto::Sha256Hex(digits).substr(0, kCheckLength));
}

std::optional<uint64_t> CountOf(std::string_view line) {
    if (line.size() != kLineLength - 1 || !line.starts_with(kLabel)) return std::nullopt;
    const std::string_view digits = line.substr(kLabel.size(), kDigits);
    uint64_t commits = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), commits);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (line.substr(kLabel.size() + kDigits) != " " + Crypto::Sha256Hex(digits).substr(0, kCheckLength)) {
        return std::nullopt;
    }
    return commits;
}

}  // namespace

Marker::~Marker() {
    if (_syncer.joinable()) {
        {
            const std::scoped_lock lock(_mutex);
            _isClosing = true;
        }
        _changed.notify_one();
        _syncer.join();
    }
    if (_file >= 0) close(_file);
}

bool Marker::Exists() const {
    return std::filesystem::exists(_path);
}

uint64_t Marker::Commits() const {
    uint64_t commits = 0;
    for (const std::string& line : Split(Files::Read(_path).value_or(""), '\n')) {
        commits = std::max(commits, CountOf(line).value_or(0));
    }
    return commits;
}

// A write cut short spoils one line at most, and a marker from before commits were counted has no such lines.
bool Marker::IsDamaged() const {
    const std::string text = Files::Read(_path).value_or("");
    bool isCounting = text.starts_with(kText);
    for (const std::string& line : Split(text, '\n')) {
        if (CountOf(line)) return false;
        isCounting = isCounting || line.starts_with(kLabel);
    }
    return isCounting;
}

void Marker::Open(uint64_t commits) {
    std::string text(kText);
    for (int line = 0; line < kLines; ++line) text += LineOf(commits);
    Files::WriteAtomically(_path, text, Files::Access::OwnerOnly, Files::Durability::PowerLoss);
    _file = open(_path.c_str(), O_WRONLY | O_CLOEXEC);
    if (_file < 0) throw std::system_error(errno, std::generic_category(), "Cannot write " + _path.string());
    _written = _synced = commits;
    _syncer = std::thread([this] { SyncInTurn(); });
}

void Marker::Record(uint64_t commits) {
    const std::string line = LineOf(commits);
    const auto at = static_cast<off_t>(kText.size() + (commits % kLines) * kLineLength);
    // The data is committed already, so a count that cannot be written only makes the next start less watchful.
    if (pwrite(_file, line.data(), line.size(), at) != static_cast<ssize_t>(line.size())) {
        Log::Error(fmt::format("The marker {} cannot count the commits: {}", _path.string(), std::strerror(errno)));
        return;
    }
    {
        const std::scoped_lock lock(_mutex);
        _written = commits;
    }
    _changed.notify_one();
}

// One sync covers every count written before it, so a busy server syncs less often than it commits.
void Marker::SyncInTurn() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [this] { return _isClosing || _written != _synced; });
        if (_written == _synced) return;
        const uint64_t written = _written;
        lock.unlock();
        const int status = fdatasync(_file);
        if (status != 0) Log::Error(fmt::format("The marker {} cannot be synced: {}", _path.string(), strerror(errno)));
        lock.lock();
        _synced = written;
    }
}

}  // namespace Zorvala::Backend
