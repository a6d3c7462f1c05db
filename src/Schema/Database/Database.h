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

    /// Binds every table to the content of `bytes`; does nothing when they are what is loaded already. Rows found
    /// earlier stay valid and keep their values. Throws a DatabaseError, and keeps what it has, when the bytes are not
    /// a whole database. A missing table or column is logged, and throws when it is read.
    static void Load(std::string_view bytes);
    static void LoadFile(const std::filesystem::path& file);
    static bool IsLoaded();

    /// For tuning tools and tests: changes one cell in place. No other thread may be reading that column.
    static void SetValue(const TableRow* row, std::string_view column, Cell value);
    static std::string Save();

    /// The table at that position of TableSchemas().
    static const Table& TableAt(int position);
};

}  // namespace Zorvala
