#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reading and writing.
namespace Zorvala::Files {

/// Who may read a written file.
enum class Access { Everyone, OwnerOnly };

/// What a replaced file must survive once the write has returned: the program's end, however sudden, or also the
/// machine's, which costs a wait for the disk.
enum class Durability { ProgramEnd, PowerLoss };

/// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// Tells one version of a file from any other: its size and the moment when its content or its entry last changed,
/// which programs cannot set back as they can the time of the last write.
struct Stamp {
    std::int64_t Size = 0;
    std::int64_t ChangedNanoseconds = 0;
    friend bool operator==(const Stamp&, const Stamp&) = default;
};
/// Nothing when the file is missing.
std::optional<Stamp> StampOf(const std::filesystem::path& path);

/// Replaces the file in one step, making its folders, so that a crash of the kind named leaves the old content or the
/// new. Throws an error that names the file when it cannot.
void WriteAtomically(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Everyone,
                     Durability durability = Durability::ProgramEnd);

/// A file written piece by piece under a name of its own, in the folder of the file that it is to replace in one step
/// once it is whole. Removed unless kept, so that nothing half-written ever stands under the file's name.
class Draft {
public:
    /// Makes the folder. Throws like `WriteAtomically`.
    explicit Draft(const std::filesystem::path& folder);
    ~Draft();
    Draft(const Draft&) = delete;
    Draft& operator=(const Draft&) = delete;

    /// Throws like `WriteAtomically`.
    void Append(std::string_view bytes);
    /// Puts the draft in the place of the file. Throws like `WriteAtomically`.
    void Keep(const std::filesystem::path& path);

private:
    std::filesystem::path _path;
    int _file = -1;
};

/// Adds to the end of the file, making it and its folders. Throws like `WriteAtomically`.
void Append(const std::filesystem::path& path, std::string_view bytes, Access access = Access::Everyone,
            Durability durability = Durability::ProgramEnd);

}  // namespace Zorvala::Files
