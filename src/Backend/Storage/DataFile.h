#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Backend/Storage/Marker.h"

struct sqlite3;

namespace Zorvala::Backend {

/// The SQLite file that holds every record as a JSON text, locked for as long as it is open. Failures throw an error
/// that names the file.
class DataFile {
public:
    /// An empty path keeps the records in memory. A file that is locked, damaged or foreign is left as it was, and so
    /// is one that has gone missing, lost its data or lost saved writes since records were kept in it, which a marker
    /// beside it tells.
    explicit DataFile(std::filesystem::path path);
    ~DataFile();

    void ForEach(std::string_view kind, const std::function<void(const std::string&, const std::string&)>& read);

    /// The writes between two commits reach the disk together or not at all.
    void Put(std::string_view kind, std::string_view key, std::string_view json);
    void Remove(std::string_view kind, std::string_view key);
    /// Returns once the writes are on disk, and counted in the marker.
    void Commit();
    void Rollback();

    [[noreturn]] void Fail(std::string_view problem) const;

private:
    using Row = std::vector<std::string>;

    void RequireKeptData() const;
    void Verify();
    void Prepare();
    uint64_t CommitsHeld();
    void Begin();
    std::vector<Row> Run(const std::string& sql, std::initializer_list<std::string_view> parameters = {});
    std::string ValueOf(const std::string& sql) { return Run(sql).at(0).at(0); }
    void Check(int status) const;
    /// What a damaged file is said to be.
    std::string Damage() const;

    std::filesystem::path _path;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
    Marker _marker;
    /// Those that the file holds.
    uint64_t _commits = 0;
    bool _isCounting = false;
};

}  // namespace Zorvala::Backend
