#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Backend/Storage/Marker.h"

struct sqlite3;

namespace Zorvala::Backend {

/// Why a data file cannot be used. Its text names the file and what to do.
class DataFileError : public std::runtime_error {
public:
    enum class Cause {
        /// It is damaged, or saved writes may be lost with it.
        Refused,
        /// Its marker cannot show that no saved writes were lost. Taken as it is, it starts with what it holds.
        Unconfirmed,
        InUse,
        NoRoom,
        Failed,
    };

    DataFileError(const std::string& text, Cause cause, std::filesystem::path aside)
        : std::runtime_error(text), _cause(cause), _aside(std::move(aside)) {}

    Cause Why() const { return _cause; }
    /// What to move away so that the back end starts, afresh or with what is left; empty when that would not help.
    const std::filesystem::path& Aside() const { return _aside; }

private:
    Cause _cause;
    std::filesystem::path _aside;
};

/// The SQLite file that holds every record as a JSON text, locked for as long as it is open. Failures throw an error
/// that names the file.
class DataFile {
public:
    /// An empty path keeps the records in memory. A file that is locked, damaged or foreign is left as it was, and so
    /// is one that has gone missing, lost its data or lost saved writes since records were kept in it, which a marker
    /// beside it tells, or one that has had a marker and lacks its own. `acceptAsItIs` takes the file with what it
    /// holds all the same when only the marker speaks against it, and gives it a marker anew.
    explicit DataFile(std::filesystem::path path, bool acceptAsItIs = false);
    ~DataFile();

    /// Names the file, and the copies made of it; empty in memory.
    const std::string& Identity() const { return _identity; }

    void ForEach(std::string_view kind, const std::function<void(const std::string&, const std::string&)>& read);

    /// The writes between two commits reach the disk together or not at all.
    void Put(std::string_view kind, std::string_view key, std::string_view json);
    void Remove(std::string_view kind, std::string_view key);
    /// Returns once the writes are on disk, and counted in the marker.
    void Commit();
    void Rollback();

    /// Throws a `DataFileError`. A refused file is moved aside with its folder unless `aside` says less.
    [[noreturn]] void Fail(std::string_view problem, DataFileError::Cause cause = DataFileError::Cause::Refused,
                           std::filesystem::path aside = {}) const;

private:
    using Row = std::vector<std::string>;
    /// A state of the file: a run is every commit from one start to the next, so that two copies of one file that
    /// went on apart differ in it even where they count as many commits.
    struct State {
        uint64_t Commits = 0;
        std::string Identity;
        std::string Run;
    };
    /// What the log holds: the state that the file reaches with it, and the one that it goes on from, which a log
    /// from before logs named it lacks.
    struct Logged {
        State Reached;
        std::optional<State> From;
    };

    void RequireKeptData() const;
    void Verify();
    /// Whether the log beside the file goes on from what the file alone holds.
    void CheckLog();
    /// Whether the marker beside a file that holds data lets it start, and by which identity the file goes on.
    void CheckMarker();
    std::optional<std::string> MarkerProblem(const std::optional<Marker::Count>& count, const std::string& own,
                                             bool hasHadOne) const;
    void Prepare();
    uint64_t CommitsHeld();
    bool HasProgress() { return ValueOf("SELECT count(*) FROM sqlite_schema WHERE name = 'progress'") != "0"; }
    bool HasIdentity();
    /// Empty until the file takes one, with its first marker that names it.
    std::string IdentityHeld();
    /// What the file holds without its log, where that can be read: the commits, and the identity and run if it has
    /// them.
    std::optional<State> FileAlone() const;
    bool HasRuns();
    Logged WithLog();
    /// Why the log cannot be laid over the file alone, which it does not go on from; nothing where it can.
    std::optional<std::string> LogMismatch(const State& alone);
    void TakeIdentity();
    /// Moves what its log holds into the file itself, so that the file names itself without its log.
    void TakeInLog();
    /// Moves the log into the file between two commits, once it has grown, and goes on from the file as it is then.
    void FoldLog();
    void Begin();
    std::vector<Row> Run(const std::string& sql, std::initializer_list<std::string_view> parameters = {});
    std::string ValueOf(const std::string& sql) { return Run(sql).at(0).at(0); }
    void Check(int status) const;
    /// What a damaged file is said to be, and what to move aside: its log, which may belong to another copy.
    std::string Damage() const;
    std::filesystem::path DamagedAside() const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    Marker _marker;
    bool _acceptsAsItIs;
    std::string _identity;
    /// Those that the file holds.
    uint64_t _commits = 0;
    bool _isCounting = false;
    bool _hasRuns = false;
    /// This start's, which each commit writes.
    std::string _run;
    /// What the file alone held when its log began, which each commit writes too; nothing where it cannot be read.
    std::optional<State> _base;
    /// Those in the log since it began.
    int _logPages = 0;
};

}  // namespace Zorvala::Backend
