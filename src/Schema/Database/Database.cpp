/*
 * Keeps the content of each load and switches readers to another by swapping one atomic pointer. A
 * load parses the bytes and binds them to the schemas before the swap, then runs the old tables'
 * unload actions, then binds the table classes again. Loading, editing and saving share one mutex,
 * while lookups read only the pointer and so go on during a load.
 */
#include "Schema/Database/Database.h"

#include <fmt/format.h>

#include <atomic>
#include <mutex>

#include "Base/Files.h"
#include "Base/Log.h"
#include "Schema/Database/CodeGenRuntimeInitializer.h"
#include "Schema/Database/Table.h"

namespace Zorvala {
namespace {

/// The tables of one load. A table that the bytes lack is null.
struct Content {
    std::vector<std::unique_ptr<Table>> Tables;
    /// What it was loaded from; none once a cell has been changed.
    std::optional<std::string> Bytes;
};

/// Every load so far. None is ever freed, because records keep pointers to its rows.
struct Loads {
    std::mutex Mutex;
    std::vector<std::unique_ptr<Content>> All;
    std::atomic<const Content*> Current = nullptr;
};

constinit Loads loads;

std::string MissingTableMessage(const TableSchema& schema) {
    return fmt::format("The game database has no table '{}'.", schema.Name);
}

std::unique_ptr<Content> Bind(std::string_view bytes) {
    auto stored = DatabaseFile::Read(bytes);
    auto content = std::make_unique<Content>();
    content->Bytes = bytes;
    for (const TableSchema& schema : TableSchemas()) {
        const auto found = std::ranges::find(stored, schema.Name, &StoredTable::Name);
        // A missing table still takes its place as null, so that a position in Tables is the
        // position in TableSchemas(). Stored tables that no schema names are dropped here, so a
        // later Save does not write them.
        content->Tables.push_back(found == stored.end() ? nullptr : std::make_unique<Table>(schema, std::move(*found)));
    }
    return content;
}

const Content& Current() {
    const Content* content = loads.Current;
    if (!content) throw DatabaseError("The game database has not been loaded.");
    return *content;
}

}  // namespace

void Database::Load(std::string_view bytes) {
    const std::scoped_lock lock(loads.Mutex);
    // Edited content has no Bytes, and an empty optional equals no bytes, so it is not mistaken
    // for the content it was loaded from.
    auto known = std::ranges::find_if(loads.All, [&](const auto& content) { return content->Bytes == bytes; });
    // Bind throws before anything is inserted or swapped, which leaves a failed load without
    // effect.
    if (known == loads.All.end()) known = loads.All.insert(known, Bind(bytes));
    const Content* unloaded = loads.Current.exchange(known->get());
    if (unloaded == known->get()) return;

    if (unloaded) {
        for (const auto& table : unloaded->Tables) {
            if (table) table->Unload();
        }
    }
    // The mutex is held here and during the unload actions and is not recursive, so neither may
    // call Load, SetValue or Save.
    CodeGenRuntimeInitializer::InitializeCodeGenRuntime();
}

void Database::LoadFile(const std::filesystem::path& file) {
    const auto bytes = Files::Read(file);
    if (!bytes) throw DatabaseError(fmt::format("The game database {} cannot be read.", file.string()));
    Load(*bytes);
}

bool Database::IsLoaded() {
    return loads.Current != nullptr;
}

void Database::SetValue(const TableRow* row, std::string_view column, Cell value) {
    const std::scoped_lock lock(loads.Mutex);
    for (const auto& content : loads.All) {
        // The row may belong to a load that has been replaced, so all are searched. The slot of a
        // missing table gives null, which matches no row's table.
        const auto owner = std::ranges::find(content->Tables, &row->Meta(), &std::unique_ptr<Table>::get);
        if (owner == content->Tables.end()) continue;
        (*owner)->SetValue(row->Index(), (*owner)->ColumnNamed(column), std::move(value));
        content->Bytes.reset();
        return;
    }
}

std::string Database::Save() {
    const std::scoped_lock lock(loads.Mutex);
    std::vector<StoredTable> stored;
    for (const auto& table : Current().Tables) {
        if (table) stored.push_back(table->Store());
    }
    return DatabaseFile::Write(stored);
}

const Table* Database::FindTable(int position) {
    const Content* content = loads.Current;
    if (!content) return nullptr;
    const Table* table = content->Tables[position].get();
    if (!table) Log::Error(MissingTableMessage(TableSchemas()[position]));
    return table;
}

const Table& Database::TableAt(int position) {
    const auto& table = Current().Tables[position];
    if (!table) throw DatabaseError(MissingTableMessage(TableSchemas()[position]));
    return *table;
}

}  // namespace Zorvala
