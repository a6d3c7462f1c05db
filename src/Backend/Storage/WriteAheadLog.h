#pragma once

#include <filesystem>

/// Reads the log that SQLite writes beside a database in WAL mode, before SQLite opens it.
namespace Zorvala::Backend::WriteAheadLog {

/// The log's path beside the database's.
std::filesystem::path Of(const std::filesystem::path& database);

/// Whether the log holds a committed transaction behind a damaged frame. SQLite applies a log up to its first bad
/// frame and passes over the rest without a word; a program that is killed leaves at most its last, unfinished
/// transaction cut short, so a commit that comes later was written whole and was damaged since. Also true when the
/// log's header is damaged while frames follow it.
bool LosesCommits(const std::filesystem::path& log);

}  // namespace Zorvala::Backend::WriteAheadLog
