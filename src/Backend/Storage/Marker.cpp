#include "Backend/Storage/Marker.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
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
    "The back end keeps its data in the file beside this one; the lines below name that file and count its commits. "
    "It will not start while the file is missing or empty or holds fewer commits than counted below, nor while this "
    "marker is missing, damaged or another file's, which would mean that saved writes may be lost. Its option "
    "--accept-data-file starts it once with what the file holds.\n";
/// What markers said before they named their file.
constexpr std::string_view kCountingText =
    "The back end keeps its data in the file beside this one. It will not start while that file is missing or empty, "
    "nor while it holds fewer commits than counted below";
constexpr std::string_view kLabel = "commits ";
constexpr size_t kDigits = 20;
constexpr size_t kCheckLength = 8;
/// A count is written in place, in turns to one of two lines, so that a write cut short leaves the other one whole.
constexpr int kLines = 2;

std::string CheckOf(std::string_view counted) {
    return Crypto::Sha256Hex(counted).substr(0, kCheckLength);
}

std::string LineOf(uint64_t commits, const std::string& identity) {
    const std::string counted = fmt::format("{:0{}} {}", commits, kDigits, identity);
    return fmt::format("{}{} {}\n", kLabel, counted, CheckOf(counted));
}

/// A line is "commits", the count, the file's identity and a check of both; before markers named their file, it had
/// no identity and checked the count alone.
std::optional<Marker::Count> CountOf(std::string_view line) {
    const size_t checkAt = line.rfind(' ');
    if (!line.starts_with(kLabel) || checkAt < kLabel.size() + kDigits) return std::nullopt;
    const std::string_view counted = line.substr(kLabel.size(), checkAt - kLabel.size());
    if (line.substr(checkAt + 1) != CheckOf(counted)) return std::nullopt;
    const bool isOlder = counted.size() == kDigits;
    if (!isOlder && counted[kDigits] != ' ') return std::nullopt;
    Marker::Count count;
    const std::string_view digits = counted.substr(0, kDigits);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), count.Commits);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    if (!isOlder) count.Identity = counted.substr(kDigits + 1);
    return count;
}

/// Both lines are written in place, so a marker cut short or grown has lost a line, perhaps the one with the higher
/// count; a write cut short leaves the lengths as they were.
bool HasWholeLines(std::string_view text) {
    const size_t lines = text.find('\n') + 1;
    if (lines == 0 || text.size() == lines || (text.size() - lines) % kLines != 0) return false;
    const size_t length = (text.size() - lines) / kLines;
    for (int line = 1; line <= kLines; ++line) {
        if (text[lines + (line * length) - 1] != '\n') return false;
    }
    return true;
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

bool Marker::IsEmpty() const {
    std::error_code error;
    return std::filesystem::file_size(_path, error) == 0 && !error;
}

std::optional<Marker::Count> Marker::Read() const {
    const std::string text = Files::Read(_path).value_or("");
    if (!HasWholeLines(text)) return std::nullopt;
    std::optional<Count> highest;
    for (const std::string& line : Split(text, '\n')) {
        const std::optional<Count> count = CountOf(line);
        if (count && (!highest || count->Commits > highest->Commits)) highest = count;
    }
    return highest;
}

// A write cut short spoils one line at most, and a marker from before commits were counted has no such lines.
bool Marker::IsCounting() const {
    const std::string text = Files::Read(_path).value_or("");
    if (text.starts_with(kText) || text.starts_with(kCountingText)) return true;
    return std::ranges::any_of(Split(text, '\n'), [](const std::string& line) { return line.starts_with(kLabel); });
}

void Marker::Open(uint64_t commits, const std::string& identity) {
    _identity = identity;
    std::string text(kText);
    for (int line = 0; line < kLines; ++line) text += LineOf(commits, _identity);
    Files::WriteAtomically(_path, text, Files::Access::OwnerOnly, Files::Durability::PowerLoss);
    _file = open(_path.c_str(), O_WRONLY | O_CLOEXEC);
    if (_file < 0) throw std::system_error(errno, std::generic_category(), "Cannot write " + _path.string());
    _written = _synced = commits;
    _syncer = std::thread([this] { SyncInTurn(); });
}

void Marker::Record(uint64_t commits) {
    const std::string line = LineOf(commits, _identity);
    const auto at = static_cast<off_t>(kText.size() + (commits % kLines) * line.size());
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
