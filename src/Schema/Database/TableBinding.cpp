/*
 * Caches, for one table class, pointers to the table, columns and keys that the loaded database
 * holds, in atomic slots that readers share without a lock. Initialize fills every slot at once;
 * Meta, ColumnAt and KeyAt fill an empty one on first use, through Keep. Both paths register a
 * callback with the table, so that unloading it empties the slots it filled.
 */
#include "Schema/Database/TableBinding.h"

#include "Schema/Database/Database.h"
#include "Schema/Database/Table.h"

namespace Zorvala {

namespace {

/// Keeps what a lazy read found in its slot, unless another read or a binding was quicker. Unloading its table empties
/// the slot only while it still holds that.
template <class T>
const T* Keep(std::atomic<const T*>& slot, const T* found, const Table& owner) {
    // Registered before the slot is filled, so a pointer is not published without the callback
    // that takes it away.
    owner.OnUnload([&slot, found] {
        // A copy, because a failed exchange writes the slot's value into its first argument.
        const T* bound = found;
        slot.compare_exchange_strong(bound, nullptr);
    });
    const T* held = nullptr;
    // On failure `held` receives what the other thread stored, so every caller gets the pointer
    // that is in the slot.
    return slot.compare_exchange_strong(held, found) ? found : held;
}

}  // namespace

// The slot counts come from the schema and stay fixed; a position passed to ColumnAt or KeyAt must
// lie below them.
TableBinding::TableBinding(int position)
    : _position(position),
      _columns(TableSchemas()[position].Columns.size()),
      _keys(TableSchemas()[position].Keys.size()) {}

const Table& TableBinding::Meta() {
    if (const Table* held = _table.load()) return *held;
    const Table* found = Database::FindTable(_position);
    // A table that is not found leaves the slot empty, so the next call looks again.
    return found ? *Keep(_table, found, *found) : Database::TableAt(_position);
}

const TableColumn* TableBinding::ColumnAt(int position) {
    if (const TableColumn* held = _columns.Items[position].load()) return held;
    // Reached even when only the column is wanted, so a missing table throws here before any
    // column is sought.
    const Table& table = Meta();
    const TableColumn* found = table.FindColumn(position);
    return found ? Keep(_columns.Items[position], found, table) : nullptr;
}

const TableKey* TableBinding::KeyAt(int position) {
    if (const TableKey* held = _keys.Items[position].load()) return held;
    const Table& table = Meta();
    const TableKey* found = table.FindKey(position);
    return found ? Keep(_keys.Items[position], found, table) : nullptr;
}

void TableBinding::Initialize() {
    const Table* table = Database::FindTable(_position);
    // Comes before the stores below, so the release is in place before the first slot points into
    // the table.
    if (table) table->OnUnload([this] { Release(); });
    _table = table;
    // Without a table this stores null throughout, which drops whatever an earlier load had left.
    for (size_t column = 0; column < _columns.Count; ++column) {
        _columns.Items[column] = table ? table->FindColumn(static_cast<int>(column)) : nullptr;
    }
    for (size_t key = 0; key < _keys.Count; ++key) {
        _keys.Items[key] = table ? table->FindKey(static_cast<int>(key)) : nullptr;
    }
}

void TableBinding::Release() {
    _table = nullptr;
    for (size_t column = 0; column < _columns.Count; ++column) _columns.Items[column] = nullptr;
    for (size_t key = 0; key < _keys.Count; ++key) _keys.Items[key] = nullptr;
}

}  // namespace Zorvala
