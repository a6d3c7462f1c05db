#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "Schema/Database/TableRow.h"

namespace Zorvala {

/// The design data of the process, which the client and a back end inside it share. It is read through the table
/// classes in Schema/Tables, from any thread, also while another thread loads it again.
class Database {
public:
    static constexpr std::string_view kAssetAddress = "client_db";
    /// Where the content build puts it, within the assets folder.
    static constexpr std::string_view kAssetFile = "database/client_db.bin";

    /// Makes the content of `bytes` what is read; does nothing when they are what is loaded already. What was loaded
    /// before is unloaded, running the actions that were to run then, and then every table class is bound again
    /// (CodeGenRuntimeInitializer). Rows found earlier stay valid and keep their values. Throws a DatabaseError, and
    /// keeps what it has, when the bytes are not a whole database. A table, column or key that the bytes lack, or hold
    /// as another kind, is logged as the binding asks for it, the binding going on, and throws when it is read.
    static void Load(std::string_view bytes);
    static void LoadFile(const std::filesystem::path& file);
    static bool IsLoaded();

    /// For tuning tools and tests: changes one cell in place. No other thread may be reading that column.
    static void SetValue(const TableRow* row, std::string_view column, Cell value);
    static std::string Save();

    /// The table at that position of TableSchemas() in what is loaded: none before the first load, and none for a
    /// table that the load lacks, which is logged.
    static const Table* FindTable(int position);
    /// The same, throwing a DatabaseError where that gives none.
    static const Table& TableAt(int position);
};

}  // namespace Zorvala
