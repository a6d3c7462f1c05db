#include "Backend/Storage/DataFile.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "Backend/Storage/WriteAheadLog.h"
#include "Base/Crypto.h"
#include "Base/Log.h"

namespace Zorvala::Backend {
namespace {

/// Marks a file as ours: the letters "ZRVL".
constexpr int kApplicationId = 0x5A52564C;
constexpr size_t kIdentityBytes = 16;
/// The pages of log after which a commit folds the log into the file: as many as SQLite would fold it after.
constexpr int kLogPagesFolded = 1000;
/// A row of the commits that the file holds, the name that it goes by, the run that made its last commit, and the
/// state of the file alone that the log of that run goes on from.
constexpr const char* kCreateProgress =
    "CREATE TABLE IF NOT EXISTS progress (commits INTEGER NOT NULL, identity TEXT NOT NULL DEFAULT '', run TEXT NOT "
    "NULL DEFAULT '', base_run TEXT NOT NULL DEFAULT '', base_commits INTEGER)";

bool IsMissingOrEmpty(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    return error || size == 0;
}

}  // namespace

DataFile::DataFile(std::filesystem::path path, bool acceptAsItIs)
    : _path(std::move(path)),
      _connection(nullptr, sqlite3_close),
      _marker(_path.string() + ".marker"),
      _acceptsAsItIs(acceptAsItIs),
      _run(Crypto::RandomToken(kIdentityBytes)) {
    if (_path.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(_path.parent_path(), error);
        if (error) {
            Fail("cannot be made: " + error.message(),
                 error == std::errc::no_space_on_device ? DataFileError::Cause::NoRoom : DataFileError::Cause::Failed);
        }
    }
    if (!_path.empty()) RequireKeptData();
    const std::filesystem::path log = WriteAheadLog::Of(_path);
    const bool hadLog = _path.empty() || std::filesystem::exists(log);
    sqlite3* connection = nullptr;
    const int status = sqlite3_open(_path.empty() ? ":memory:" : _path.c_str(), &connection);
    _connection.reset(connection);
    try {
        Check(status);
        Verify();
    } catch (const DataFileError& error) {
        // Reading the file made an empty log beside it; a file refused is left as it was found. The connection still
        // holds the file, so no other program uses that log yet.
        std::error_code ignored;
        if (!hadLog && error.Why() != DataFileError::Cause::InUse && IsMissingOrEmpty(log)) {
            std::filesystem::remove(log, ignored);
        }
        throw;
    }
    Prepare();
    if (_path.empty()) return;
    // The marker names the file before the file takes the name, so that a start cut short in between finds a marker
    // that the file can take as its own.
    if (_identity.empty()) _identity = Crypto::RandomToken(kIdentityBytes);
    _marker.Open(_commits, _identity);
    if (IdentityHeld() != _identity) TakeIdentity();
    TakeInLog();
    _base = State{.Commits = _commits,
                  .Identity = _identity,
                  .Run = HasRuns() ? ValueOf("SELECT run FROM progress") : std::string()};
}

DataFile::~DataFile() = default;

// SQLite would start afresh on a missing file, and apply a log only up to its first damaged frame.
void DataFile::RequireKeptData() const {
    const std::filesystem::path log = WriteAheadLog::Of(_path);
    if (IsMissingOrEmpty(_path)) {
        const std::string_view state = std::filesystem::exists(_path) ? "is empty" : "is missing";
        if (_marker.Exists()) {
            Fail(fmt::format("{}, though data was kept in it. Put it back, or delete {} to start afresh", state,
                             _marker.Path().string()),
                 DataFileError::Cause::Refused, _marker.Path());
        }
        if (!IsMissingOrEmpty(log)) {
            Fail(fmt::format("{}, but its log {} is there. Put the file back, or move the log away to start afresh",
                             state, log.string()),
                 DataFileError::Cause::Refused, log);
        }
    }
    if (WriteAheadLog::LosesCommits(log)) {
        Fail(fmt::format("cannot be opened: its log {} is damaged, and saved writes in it would be lost. Move the log "
                         "away to start with what the file alone holds",
                         log.string()),
             DataFileError::Cause::Refused, log);
    }
}

void DataFile::Verify() {
    // Closing must not fold the journal into a file that turns out to be bad.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Run("PRAGMA locking_mode = EXCLUSIVE");
    if (!_path.empty()) CheckLog();
    if (ValueOf("PRAGMA quick_check") != "ok") Fail(Damage(), DataFileError::Cause::Refused, DamagedAside());
    const bool isNew = ValueOf("SELECT count(*) FROM sqlite_schema") == "0";
    if (isNew && !_path.empty() && _marker.Exists()) {
        Fail(fmt::format("holds no data, though data was kept in it. Put it back, or delete {} to start afresh",
                         _marker.Path().string()),
             DataFileError::Cause::Refused, _marker.Path());
    }
    if (!isNew && ValueOf("PRAGMA application_id") != std::to_string(kApplicationId)) {
        Fail("belongs to another program");
    }
    if (!isNew && !_path.empty()) CheckMarker();
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

    std::error_code ignored;
    if (isNew) permissions(_path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write, ignored);
}

// Each start takes the log into the file, so from then on the file alone names itself and counts what it holds, and a
// log that names another file, or counts less, was not written over this one since. Laid over a file that it does not
// go on from, a log mostly leaves the file damaged, and otherwise records that do not fit together.
void DataFile::CheckLog() {
    // Commits of this start before it takes in the log go on from what the file alone holds now.
    _base = FileAlone();
    if (!_base) return;
    const std::filesystem::path log = WriteAheadLog::Of(_path);
    if (const std::string own = IdentityHeld();
        !own.empty() && !_base->Identity.empty() && (_base->Identity != own || CommitsHeld() < _base->Commits)) {
        Fail(fmt::format("does not go with its log {}, which holds the writes of another data file or older ones of "
                         "this file. Move the log away to see what the file alone holds",
                         log.string()),
             DataFileError::Cause::Refused, log);
    }
    if (const std::optional<std::string> mismatch = LogMismatch(*_base)) {
        Fail(fmt::format("does not go with its log {}: {}", log.string(), *mismatch), DataFileError::Cause::Refused,
             log);
    }
}

// SQLite takes a log cut short, or one that is missing, as it finds it; the marker tells what it held.
void DataFile::CheckMarker() {
    const std::string own = IdentityHeld();
    // The first start commits once before it writes the first marker; a file from before markers named their file
    // that holds more has had one.
    const bool hasHadOne = !own.empty() || CommitsHeld() > 1;
    const std::optional<Marker::Count> count = _marker.Read();
    std::string refusal;
    std::string_view remedy;
    if (const std::optional<std::string> problem = MarkerProblem(count, own, hasHadOne)) {
        refusal = fmt::format("cannot be checked: its marker {} {}, so it cannot tell whether saved writes were lost",
                              _marker.Path().string(), *problem);
        remedy = "Put its own marker back";
    } else if (const uint64_t held = CommitsHeld(); count && held < count->Commits) {
        refusal = fmt::format(
            "holds {} commits, but {} counts {}: saved writes are lost, most likely with the end of "
            "its log {}",
            held, _marker.Path().string(), count->Commits, WriteAheadLog::Of(_path).string());
        remedy = "Put the log back";
    } else {
        _identity = !own.empty() ? own : count ? count->Identity : "";
        return;
    }
    if (!_acceptsAsItIs) {
        Fail(fmt::format("{}. {}, or start the back end once with --accept-data-file to go on with what the file holds",
                         refusal, remedy),
             DataFileError::Cause::Unconfirmed);
    }
    Log::Warning(
        fmt::format("The data file {} starts with what it holds, as asked, though it {}", _path.string(), refusal));
    _identity = own;
}

// SQLite lays a log over whatever file it finds beside it, such as an older copy of the file put back.
std::optional<std::string> DataFile::LogMismatch(const State& alone) {
    const auto [reached, from] = WithLog();
    if (!from || (alone.Run == from->Run && alone.Commits == from->Commits)) return std::nullopt;
    // SQLite folds the log into the file now and then, so the file alone may have gone on with the run.
    if (alone.Run == reached.Run && alone.Commits >= from->Commits && alone.Commits <= reached.Commits) {
        return std::nullopt;
    }
    std::string text = fmt::format(
        "the log goes on from another state of this file, after {} commits, and the file holds {}, as a file put back "
        "from an older copy would. Put back the file that the log goes on from, or move the log away to see what the "
        "file alone holds",
        from->Commits, alone.Commits);
    if (_acceptsAsItIs) {
        text += fmt::format(
            ". Going on would lose answered writes either way, so --accept-data-file does not go on with them: laid "
            "over this file, the log would lose {} and could leave records that do not fit together; without the "
            "log, the file holds {} of the {} commits that the log reaches",
            from->Commits > alone.Commits
                ? fmt::format("the writes of the {} commits that the file lacks", from->Commits - alone.Commits)
                : std::string("writes that the file holds"),
            alone.Commits, reached.Commits);
    }
    return text;
}

// A file takes its identity only once a marker names it: a start that ended on a full disk before the marker was
// written leaves a file without one.
std::optional<std::string> DataFile::MarkerProblem(const std::optional<Marker::Count>& count, const std::string& own,
                                                   bool hasHadOne) const {
    if (!_marker.Exists()) return hasHadOne ? std::optional<std::string>("is missing") : std::nullopt;
    if (!count) {
        if (!hasHadOne && !_marker.IsCounting()) return std::nullopt;
        return _marker.IsEmpty() ? "is empty" : "is damaged";
    }
    // A file without a name takes its marker's: the one written for it just before a start was cut short.
    if (own.empty()) return std::nullopt;
    if (count->Identity.empty()) return "names no data file, though this one has had a marker of its own";
    if (count->Identity != own) return "belongs to another data file";
    return std::nullopt;
}

void DataFile::Prepare() {
    Run("PRAGMA journal_mode = WAL");
    Run("PRAGMA synchronous = FULL");
    // In place of SQLite's own folding, so that the log after each fold names the file as the fold left it.
    if (!_path.empty()) {
        sqlite3_wal_hook(
            _connection.get(),
            [](void* self, sqlite3*, const char*, int pages) {
                static_cast<DataFile*>(self)->_logPages = pages;
                return SQLITE_OK;
            },
            this);
    }
    if (ValueOf("PRAGMA application_id") == "0") {
        Begin();
        Run(fmt::format("PRAGMA application_id = {}", kApplicationId));
        Run("CREATE TABLE records (kind TEXT NOT NULL, key TEXT NOT NULL, json TEXT NOT NULL, PRIMARY KEY (kind, "
            "key))");
    }
    _isCounting = HasProgress();
    _commits = CommitsHeld();
    Commit();
}

bool DataFile::HasRuns() {
    return HasProgress() && ValueOf("SELECT count(*) FROM pragma_table_info('progress') WHERE name = 'run'") != "0";
}

DataFile::Logged DataFile::WithLog() {
    Logged logged{.Reached = {.Commits = CommitsHeld(), .Identity = IdentityHeld()}};
    if (!HasRuns()) return logged;
    const Row row = Run("SELECT run, base_run, base_commits IS NOT NULL, base_commits FROM progress").at(0);
    logged.Reached.Run = row[0];
    if (row[2] == "1") {
        logged.From = State{.Commits = std::stoull(row[3]), .Identity = logged.Reached.Identity, .Run = row[1]};
    }
    return logged;
}

uint64_t DataFile::CommitsHeld() {
    if (!HasProgress()) return 0;
    return std::stoull(ValueOf("SELECT commits FROM progress"));
}

bool DataFile::HasIdentity() {
    return HasProgress() &&
           ValueOf("SELECT count(*) FROM pragma_table_info('progress') WHERE name = 'identity'") != "0";
}

std::string DataFile::IdentityHeld() {
    return HasIdentity() ? ValueOf("SELECT identity FROM progress") : "";
}

// SQLite reads a file opened as immutable without its log.
std::optional<DataFile::State> DataFile::FileAlone() const {
    std::string uri = "file:";
    for (const char letter : _path.string()) {
        uri +=
            letter == '%' || letter == '?' || letter == '#' ? fmt::format("%{:02X}", letter) : std::string(1, letter);
    }
    uri += "?immutable=1";
    sqlite3* opened = nullptr;
    const int status = sqlite3_open_v2(uri.c_str(), &opened, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection(opened, sqlite3_close);
    sqlite3_stmt* statement = nullptr;
    if (status != SQLITE_OK ||
        sqlite3_prepare_v2(connection.get(), "SELECT * FROM progress", -1, &statement, nullptr) != SQLITE_OK) {
        return std::nullopt;
    }
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    if (sqlite3_step(statement) != SQLITE_ROW) return std::nullopt;
    // Files from before identities or runs lack those columns.
    State state;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const std::string_view name = sqlite3_column_name(statement, column);
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        if (name == "commits") state.Commits = static_cast<uint64_t>(sqlite3_column_int64(statement, column));
        if (name == "identity") state.Identity = text ? text : "";
        if (name == "run") state.Run = text ? text : "";
    }
    return state;
}

void DataFile::TakeIdentity() {
    Begin();
    if (!_isCounting) {
        Run(kCreateProgress);
        Run("INSERT INTO progress (commits) VALUES (0)");
        _isCounting = true;
    } else if (!HasIdentity()) {
        Run("ALTER TABLE progress ADD COLUMN identity TEXT NOT NULL DEFAULT ''");
    }
    Run("UPDATE progress SET identity = ?", {_identity});
    Commit();
}

// SQLite moves the log into the file only now and then, and a first run killed before that leaves a file that holds
// nothing of its own: with the log cut short and the marker lost, it would pass for a first start cut short before
// its marker was written, and start afresh.
void DataFile::TakeInLog() {
    if (ValueOf("PRAGMA wal_checkpoint(TRUNCATE)") != "0") Fail("cannot take in its log", DataFileError::Cause::Failed);
}

void DataFile::ForEach(std::string_view kind, const std::function<void(const std::string&, const std::string&)>& read) {
    for (const Row& row : Run("SELECT key, json FROM records WHERE kind = ?", {kind})) read(row[0], row[1]);
}

void DataFile::Put(std::string_view kind, std::string_view key, std::string_view json) {
    Begin();
    Run("INSERT INTO records VALUES (?, ?, ?) ON CONFLICT DO UPDATE SET json = excluded.json", {kind, key, json});
}

void DataFile::Remove(std::string_view kind, std::string_view key) {
    Begin();
    Run("DELETE FROM records WHERE kind = ? AND key = ?", {kind, key});
}

void DataFile::Begin() {
    if (sqlite3_get_autocommit(_connection.get())) Run("BEGIN EXCLUSIVE");
}

void DataFile::Commit() {
    if (sqlite3_get_autocommit(_connection.get())) return;
    if (!_isCounting) {
        Run(kCreateProgress);
        Run("DELETE FROM progress");
        Run("INSERT INTO progress (commits) VALUES (0)");
    } else if (!_hasRuns && !HasRuns()) {
        Run("ALTER TABLE progress ADD COLUMN run TEXT NOT NULL DEFAULT ''");
        Run("ALTER TABLE progress ADD COLUMN base_run TEXT NOT NULL DEFAULT ''");
        Run("ALTER TABLE progress ADD COLUMN base_commits INTEGER");
    }
    const std::string commits = std::to_string(_commits + 1);
    if (_base) {
        Run("UPDATE progress SET commits = ?, run = ?, base_run = ?, base_commits = ?",
            {commits, _run, _base->Run, std::to_string(_base->Commits)});
    } else {
        Run("UPDATE progress SET commits = ?, run = ?, base_run = '', base_commits = NULL", {commits, _run});
    }
    Run("COMMIT");
    _isCounting = true;
    _hasRuns = true;
    ++_commits;
    if (_marker.IsOpen()) _marker.Record(_commits);
    if (_marker.IsOpen() && _logPages >= kLogPagesFolded) FoldLog();
}

// The log begins anew after a fold, and a file copied before it lacks what the fold brought: the log that begins goes
// on from the file as the fold left it, so that such a copy put back beside it is refused. A fold that fails leaves the
// log to grow, and is tried again at the next commit; the commit stands either way.
void DataFile::FoldLog() {
    if (sqlite3_wal_checkpoint_v2(_connection.get(), nullptr, SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) !=
        SQLITE_OK) {
        return;
    }
    _logPages = 0;
    _base = State{.Commits = _commits, .Identity = _identity, .Run = _run};
}

void DataFile::Rollback() {
    if (!sqlite3_get_autocommit(_connection.get())) sqlite3_exec(_connection.get(), "ROLLBACK", {}, {}, {});
}

std::vector<DataFile::Row> DataFile::Run(const std::string& sql, std::initializer_list<std::string_view> parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql.c_str(), -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const std::string_view text : parameters) {
        Check(sqlite3_bind_text(statement, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
    }
    Check(status);
    return rows;
}

void DataFile::Check(int status) const {
    if (status == SQLITE_OK || status == SQLITE_DONE) return;
    if (status == SQLITE_BUSY || status == SQLITE_LOCKED) {
        Fail("is in use by another program", DataFileError::Cause::InUse);
    }
    if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB)
        Fail(Damage(), DataFileError::Cause::Refused, DamagedAside());
    Fail(fmt::format("cannot be used: {}", sqlite3_errmsg(_connection.get())),
         status == SQLITE_FULL ? DataFileError::Cause::NoRoom : DataFileError::Cause::Failed);
}

// SQLite applies any log beside the file, even one written over another copy of it.
std::string DataFile::Damage() const {
    const std::filesystem::path log = WriteAheadLog::Of(_path);
    if (_path.empty() || IsMissingOrEmpty(log)) return "is damaged";
    return fmt::format(
        "is damaged, or its log {} belongs to another copy of it, such as the one that the file was put back from. "
        "Move the log away to see what the file alone holds",
        log.string());
}

std::filesystem::path DataFile::DamagedAside() const {
    const std::filesystem::path log = WriteAheadLog::Of(_path);
    return _path.empty() || IsMissingOrEmpty(log) ? std::filesystem::path() : log;
}

void DataFile::Fail(std::string_view problem, DataFileError::Cause cause, std::filesystem::path aside) const {
    if (aside.empty() && (cause == DataFileError::Cause::Refused || cause == DataFileError::Cause::Unconfirmed)) {
        aside = _path.parent_path();
    }
    throw DataFileError(fmt::format("The data file {} {}", _path.string(), problem), cause, std::move(aside));
}

}  // namespace Zorvala::Backend
