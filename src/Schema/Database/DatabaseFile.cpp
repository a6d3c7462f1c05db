/*
 * Turns the bytes of a database into stored tables and back, by way of a JSON document encoded as
 * CBOR behind a plain signature. Reading goes down from the document to table, column and cell,
 * and the kind of a column decides how its cells are converted. Writing builds the same shape
 * again. Errors of the JSON library are caught at the top of the read and leave it as a
 * DatabaseError.
 */
#include "Schema/Database/DatabaseFile.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

namespace Zorvala {

// A value is stored as an object with these member names as keys, and reading one that lacks a key
// throws. The functions made here must stand in the namespace of the types, where the library
// finds them by argument lookup.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Vec3, X, Y, Z)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Color, R, G, B, A)

namespace {

using Json = nlohmann::json;

constexpr std::string_view kSignature = "ZVDB1\n";
// The order is that of CellKind, because a position here is cast to the enum and back: "Vector"
// stands at 4, which is CellKind::Vector.
constexpr std::array<std::string_view, 9> kKindNames = {"Int",   "Float", "Bool",  "Text",  "Vector",
                                                        "Color", "Ints",  "Texts", "Colors"};

DatabaseError Damaged(std::string_view reason) {
    return DatabaseError(fmt::format("The game database is truncated or damaged: {}", reason));
}

CellKind ReadKind(const std::string& name) {
    const auto found = std::ranges::find(kKindNames, name);
    if (found == kKindNames.end()) throw Damaged(fmt::format("'{}' is no kind of column", name));
    return static_cast<CellKind>(found - kKindNames.begin());
}

Cell ReadCell(const Json& value, CellKind kind) {
    if (value.is_null()) return std::monostate{};
    switch (kind) {
        case CellKind::Int:
            return value.get<int>();
        case CellKind::Float:
            return value.get<float>();
        case CellKind::Bool:
            return value.get<bool>();
        case CellKind::Text:
            return value.get<std::string>();
        case CellKind::Vector:
            return value.get<Vec3>();
        case CellKind::Color:
            return value.get<Color>();
        case CellKind::Ints:
            return value.get<std::vector<int>>();
        case CellKind::Texts:
            return value.get<std::vector<std::string>>();
        case CellKind::Colors:
            return value.get<std::vector<Color>>();
    }
    return std::monostate{};
}

StoredColumn ReadColumn(const Json& json) {
    StoredColumn column{json.at("name"), ReadKind(json.at("kind")), {}};
    for (const Json& value : json.at("cells")) column.Cells.push_back(ReadCell(value, column.Kind));
    return column;
}

StoredTable ReadTable(const Json& json) {
    StoredTable table{json.at("name"), {}};
    for (const Json& column : json.at("columns")) {
        table.Columns.push_back(ReadColumn(column));
        // Table takes its row count from the first column and reads that many cells from the
        // others, so unequal lengths must end here: a column of 3 cells followed by one of 2
        // throws.
        if (table.Columns.back().Cells.size() != table.Columns.front().Cells.size()) {
            throw Damaged(fmt::format("the columns of '{}' differ in length", table.Name));
        }
    }
    return table;
}

struct CellWriter {
    Json operator()(std::monostate) const { return nullptr; }
    Json operator()(const auto& value) const { return value; }
};

Json WriteColumn(const StoredColumn& column) {
    Json cells = Json::array();
    for (const Cell& cell : column.Cells) cells.push_back(std::visit(CellWriter{}, cell));
    return {{"name", column.Name}, {"kind", kKindNames[static_cast<size_t>(column.Kind)]}, {"cells", std::move(cells)}};
}

}  // namespace

std::vector<StoredTable> DatabaseFile::Read(std::string_view bytes) {
    if (!bytes.starts_with(kSignature)) throw DatabaseError("The file is not a game database of this version.");
    try {
        const Json document = Json::from_cbor(bytes.substr(kSignature.size()));
        std::vector<StoredTable> tables;
        for (const Json& table : document.at("tables")) tables.push_back(ReadTable(table));
        return tables;
    } catch (const Json::exception& error) {
        // Damage found by ReadKind or ReadTable is a DatabaseError already and passes this handler
        // unchanged.
        throw Damaged(error.what());
    }
}

std::string DatabaseFile::Write(const std::vector<StoredTable>& tables) {
    Json list = Json::array();
    for (const StoredTable& table : tables) {
        Json columns = Json::array();
        for (const StoredColumn& column : table.Columns) columns.push_back(WriteColumn(column));
        list.push_back({{"name", table.Name}, {"columns", std::move(columns)}});
    }
    std::string bytes(kSignature);
    // The encoding is appended to the string, so the signature stays in front.
    Json::to_cbor({{"tables", std::move(list)}}, bytes);
    return bytes;
}

}  // namespace Zorvala
