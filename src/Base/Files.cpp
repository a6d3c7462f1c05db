/*
 * Reads whole files and replaces them so that a reader of the target path sees the old or the new
 * contents, not a half-written mix. New contents go to a randomly named draft, which a rename then
 * moves into place; a draft that does not get that far is removed. The free Append is the
 * exception and writes to the file directly.
 */
#include "Base/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <system_error>
#include <utility>

#include "Base/Crypto.h"
#include "Base/ScopeGuard.h"

namespace Zorvala::Files {
namespace {

// Reads errno, so it must be called before anything else can change it.
[[noreturn]] void FailToWrite(const std::filesystem::path& path) {
    throw std::system_error(errno, std::generic_category(), "Cannot write " + path.string());
}

void SyncOrFail(int file, const std::filesystem::path& path) {
    while (fsync(file) != 0) {
        if (errno != EINTR) FailToWrite(path);
    }
}

/// Makes a rename in the folder survive a power loss.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    const int file = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) FailToWrite(folder);
    const ScopeGuard closeFile([file] { close(file); });
    SyncOrFail(file, folder);
}

void WriteAll(int file, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) FailToWrite(path);
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

/// Not named after the file, whose own name may be as long as a name can be.
std::filesystem::path DraftIn(const std::filesystem::path& folder) {
    return folder / (Crypto::RandomToken(8) + ".tmp");
}

void Write(const std::filesystem::path& path, std::string_view bytes, Access access, int flags,
           Durability durability = Durability::ProgramEnd) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // The mode counts only when open creates the file; appending to an existing one leaves its
    // permissions alone.
    const mode_t mode = access == Access::OwnerOnly ? 0600 : 0644;
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | flags, mode);
    if (file < 0) FailToWrite(path);
    const ScopeGuard closeFile([file] { close(file); });
    WriteAll(file, bytes, path);
    if (durability == Durability::PowerLoss) SyncOrFail(file, path);
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;

    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // A file that shrank since its size was taken fails here; an empty one gives an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

std::optional<Stamp> StampOf(const std::filesystem::path& path) {
    struct stat status{};
    if (stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    // Uses the change time, not the modification time, since programs can set the latter to
    // whatever they like.
    return Stamp{status.st_size, status.st_ctim.tv_sec * 1'000'000'000LL + status.st_ctim.tv_nsec};
}

void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, Access access, Durability durability) {
    const std::filesystem::path draft = DraftIn(path.parent_path());
    ScopeGuard removeDraft([&draft] { unlink(draft.c_str()); });
    // With PowerLoss the draft is synced before the rename and the folder after it; otherwise the
    // new name could survive a power loss with its contents gone.
    Write(draft, bytes, access, O_EXCL, durability);
    std::filesystem::rename(draft, path);
    removeDraft.Dismiss();
    if (durability == Durability::PowerLoss) SyncFolder(path.parent_path());
}

Draft::Draft(const std::filesystem::path& folder) : _path(DraftIn(folder)) {
    if (!folder.empty()) std::filesystem::create_directories(folder);
    _file = open(_path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (_file < 0) FailToWrite(_path);
}

Draft::~Draft() {
    if (_file >= 0) close(_file);
    if (!_path.empty()) unlink(_path.c_str());
}

void Draft::Append(std::string_view bytes) {
    WriteAll(_file, bytes, _path);
}

void Draft::Keep(const std::filesystem::path& path) {
    // Marking the file closed first keeps the destructor from closing it twice. If the rename
    // throws, `_path` is still set and the destructor removes the draft.
    close(std::exchange(_file, -1));
    std::filesystem::rename(_path, path);
    _path.clear();
}

void Append(const std::filesystem::path& path, std::string_view bytes, Access access, Durability durability) {
    Write(path, bytes, access, O_APPEND, durability);
}

}  // namespace Zorvala::Files
