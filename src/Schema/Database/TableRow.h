#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Schema/Database/Cell.h"

namespace Zorvala {

class Table;
class TableBinding;

/// What one column of a key is compared with: a number or a text.
struct KeyValue {
    int Number = 0;
    std::string_view Text;

    KeyValue(int number) : Number(number) {}
    KeyValue(std::string_view text) : Text(text) {}
    auto operator<=>(const KeyValue&) const = default;
};

/// A key argument for a column that holds an enumeration: its value, or the number that the server gave for it.
template <class E>
struct EnumKey : KeyValue {
    EnumKey(E value) : KeyValue(static_cast<int>(value)) {}
    EnumKey(int number) : KeyValue(number) {}
};

/// One row of a table. The database owns it until the process ends, so a pointer to it survives a reload.
class TableRow {
public:
    TableRow(const Table& table, int index, const Cell* cells) : _table(table), _index(index), _cells(cells) {}
    TableRow(const TableRow&) = delete;
    TableRow& operator=(const TableRow&) = delete;
    virtual ~TableRow() = default;

    const std::string& name() const { return TextAt(0); }
    /// The row's position in its table, from 0.
    int Index() const { return _index; }
    const Table& Meta() const { return _table; }
    /// Whether the cell holds anything. An absent text or list reads as an empty one.
    bool Has(std::string_view column) const;

protected:
    using Rows = std::span<const TableRow* const>;

    static Rows RowsOf(const Table& table);
    /// Through the key object; throws a DatabaseError when it is unbound.
    static Rows RowsOf(TableBinding& binding, int key, std::initializer_list<KeyValue> values);

    // Each throws a DatabaseError when the loaded database lacks the column.
    int IntAt(int column) const;
    float FloatAt(int column) const;
    bool BoolAt(int column) const;
    const std::string& TextAt(int column) const;
    Vec3 VectorAt(int column) const;
    Color ColorAt(int column) const;
    const std::vector<int>& IntsAt(int column) const;
    const std::vector<std::string>& TextsAt(int column) const;
    const std::vector<Color>& ColorsAt(int column) const;

private:
    template <class T>
    const T& At(int column) const;

    const Table& _table;
    int _index;
    const Cell* _cells;
};

}  // namespace Zorvala
